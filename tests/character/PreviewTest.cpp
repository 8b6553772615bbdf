/*
 * Feeds hand-written fitting replies to the preview and checks the form it takes, its prices, its
 * buttons and the requests they send. No sandbox is set up, so the replies come from fitting() and
 * are handed straight to the window. Requests are checked as exact lists, which works because
 * SetUp clears what entering the town has sent.
 */
#include "character/preview/GameEquipmentPreview.h"
#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "support/game/GameTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "world/WorldFixture.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Eight bytes for the parts of the figure, then the two prices, the item 903, its slot 4 and the
// shop 77. The tests find these numbers again in the requests.
Fields fitting(int32_t listPrice, int32_t salePrice) {
    return Fields().i8(3).i8(2).i8(0).i8(1).i8(0).i8(0).i8(0).i8(0).i32(listPrice).i32(salePrice).i32(903).i16(4).i16(
        77);
}

class PreviewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        takeSent();
    }

    /// As the bag's pop-up and the world do it.
    GameEquipmentPreview* tryOn(const Fields& reply) {
        auto* preview = openWindowAs<GameEquipmentPreview>(WindowId::equipPreview, {.at = {120, 60}, .priority = -134});
        EXPECT_NE(preview, nullptr);
        if (!preview) return nullptr;
        GameGc::show(msg::fittingRoom);
        // The bytes live in a named value until the reply has been read, so the packet has them
        // for as long as it needs them.
        const std::string& bytes = reply.bytes();
        BuffPacket packet(msg::fittingRoom, bytesOf(bytes));
        preview->receiveForwarded(packet);
        step();
        return preview;
    }
};

TEST_F(PreviewTest, AnItemOfTheBagIsWornOnTheFigureAndCanBePutOn) {
    GameEquipmentPreview* preview = tryOn(fitting(0, 0));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_EQ(preview->form(), GameEquipmentPreview::Form::bag);
    EXPECT_EQ(preview->data().parts[0], 3);
    EXPECT_EQ(preview->button(GameEquipmentPreview::buy), nullptr);
    // The figure stands once its model has loaded.
    wait(1.2f);
    screenshot("fitting");
    // A touch on the panel off its buttons keeps it.
    tap(preview->panel().toWorld({110, 150}));
    ASSERT_EQ(findWindow(WindowId::equipPreview), preview);

    tap(preview->button(GameEquipmentPreview::equip));
    // 903 is 387 in hexadecimal, followed by slot 4; both come from the reply.
    EXPECT_THAT(sent(msg::itemEquip), ElementsAre(request(msg::itemEquip, "00000387 0004")));
    EXPECT_EQ(findWindow(WindowId::equipPreview), nullptr);
}

TEST_F(PreviewTest, WhileTheMallIsOpenThePricesShowWithABuyButton) {
    GameEquipmentPreview* preview = tryOn(fitting(0, 0));
    // The form is chosen as a reply arrives. The first one came before this flag and gave the
    // bag's form, so a second reply is needed to see the mall's.
    windowContainer()->openFlags.insert(WindowId::shoppingMall);
    const std::string bytes = fitting(0, 880).bytes();
    BuffPacket packet(msg::fittingRoom, bytesOf(bytes));
    preview->receiveForwarded(packet);
    step();
    EXPECT_EQ(preview->form(), GameEquipmentPreview::Form::mall);
    EXPECT_TRUE(showsText("现价: 880金币"));
    // A list price of 0 leaves the line of the original price out.
    EXPECT_FALSE(showsText("原价"));
    tap(preview->button(GameEquipmentPreview::buy));
    EXPECT_THAT(sent(msg::uiCommand), ElementsAre(command("S:11351&77&903&1")));
    // Nothing answers in this fixture, so the purchase stays awaited.
    EXPECT_EQ(awaitedReply(), msg::shopBuy);
}

TEST_F(PreviewTest, ATouchOutsideThePanelClosesIt) {
    tryOn(fitting(1200, 880));
    tap(Point{5, 300});
    EXPECT_EQ(findWindow(WindowId::equipPreview), nullptr);
    // The container goes away with its last window.
    EXPECT_EQ(windowContainer(), nullptr);
    // Closing by a touch outside must neither buy nor equip.
    EXPECT_THAT(sent(msg::uiCommand), IsEmpty());
    EXPECT_THAT(sent(msg::itemEquip), IsEmpty());
}

}  // namespace
}  // namespace nimbo
