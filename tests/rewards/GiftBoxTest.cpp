/*
 * Drives the online gift window through the world: a pushed countdown sets its state, pushed views
 * fill its goods, and taps are judged by the messages they send. With time left, the button just
 * closes the window. At zero it takes the gift, asks for the next one and goes back to counting.
 * Each check on sent messages needs the earlier ones cleared first.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "rewards/giftbox/GameGiftBox.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Goods count up from id 501, count 1 and icon 381, so gift(2) holds ids 501 and 502 with counts 1
// and 2. Two zero ints close the packet after the goods.
Fields gift(int goods) {
    Fields fields = Fields().i8(goods);
    for (int at = 0; at < goods; ++at) {
        writeGoods(fields, {.id = 501 + at, .goodsType = 7, .count = at + 1, .icon = 381 + at},
                   goodsLayouts::fullFrameFirstSignedCount);
    }
    return fields.i32(0).i32(0);
}

class GiftBoxTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
    }

    // The countdown is pushed before the window opens: 0 seconds gives the take state, 90 gives
    // counting. What opening sent is dropped, so a test sees just its own messages.
    GameGiftBox& open(int secondsLeft) {
        push(1603, Fields().i8(3).i16(0).i32(secondsLeft));
        auto* box = openWindowAs<GameGiftBox>(WindowId::giftBox);
        EXPECT_NE(box, nullptr);
        step();
        takeSent();
        return *box;
    }
};

TEST_F(GiftBoxTest, WhileTheCountdownRunsTheButtonOnlyCloses) {
    GameGiftBox& box = open(90);
    EXPECT_EQ(box.state(), GameGiftBox::State::counting);
    push(msg::onlineGiftView, gift(2));
    EXPECT_EQ(box.cells()->children().size(), 2u);
    screenshot("gift-box-counting");
    tap(box.button());
    wait(0.3f);
    EXPECT_FALSE(isWindowOpen(WindowId::giftBox));
    EXPECT_THAT(sent(msg::onlineGiftGet), IsEmpty());
    EXPECT_THAT(sent(msg::onlineGiftView), IsEmpty());
}

TEST_F(GiftBoxTest, TakingTheGiftAsksForTheNextAndTurnsToCounting) {
    GameGiftBox& box = open(0);
    ASSERT_EQ(box.state(), GameGiftBox::State::take);
    push(msg::onlineGiftView, gift(4));
    // Three to a row; the fourth goes above the row that shows.
    ASSERT_EQ(box.gifts().size(), 4u);
    for (const auto& [cell, x, y] : std::vector<std::tuple<int, float, float>>{
             {0, 27.5f, 27.5f}, {1, 82.5f, 27.5f}, {2, 137.5f, 27.5f}, {3, 27.5f, 82.5f}}) {
        Node* node = box.cells()->child(cell);
        ASSERT_NE(node, nullptr) << cell;
        EXPECT_FLOAT_EQ(node->bounds().center().x, x) << cell;
        EXPECT_FLOAT_EQ(node->bounds().center().y, y) << cell;
    }
    expectReadable(*this, box, "gift-box", screenshot("gift-box-ready"));

    // The second cell holds id 501 + 1 = 502, the id in the command.
    tap(box.cells()->child(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&7&502&0"));
    takeSent();
    GameGc::disappear();

    // The state turns and the goods go at the tap itself, before a reply comes.
    tap(box.button());
    EXPECT_THAT(sentIds(), ElementsAre(msg::onlineGiftGet, msg::onlineGiftView));
    EXPECT_EQ(box.state(), GameGiftBox::State::counting);
    EXPECT_TRUE(box.gifts().empty());
    // The next gift replaces the one taken.
    push(msg::onlineGiftView, gift(1));
    EXPECT_EQ(box.gifts().size(), 1u);
    EXPECT_EQ(box.cells()->children().size(), 1u);
    // Clears the get and view of the first tap, which would otherwise fail the IsEmpty checks
    // below.
    takeSent();
    tap(box.button());
    wait(0.3f);
    EXPECT_FALSE(isWindowOpen(WindowId::giftBox));
    EXPECT_THAT(sent(msg::onlineGiftGet), IsEmpty());
    EXPECT_THAT(sent(msg::onlineGiftView), IsEmpty());
}

TEST_F(GiftBoxTest, AReadyGiftCanBeLeftForLaterByTheCloseButton) {
    GameGiftBox& box = open(0);
    push(msg::onlineGiftView, gift(2));
    ASSERT_NE(box.closeButton(), nullptr);
    screenshot("gift-box-ready-close");
    tap(box.closeButton());
    wait(0.3f);
    EXPECT_FALSE(isWindowOpen(WindowId::giftBox));
    EXPECT_THAT(sent(msg::onlineGiftGet), IsEmpty()) << "the gift waits";
}

TEST_F(GiftBoxTest, AGiftCutShortIsNotShown) {
    GameGiftBox& box = open(0);
    push(msg::onlineGiftView, gift(2));
    // Promises two goods but ends inside the first, after its name. The whole packet is dropped
    // and the two goods of the view before it stay.
    Fields cut = Fields().i8(2).i32(501).str("回春丹");
    push(msg::onlineGiftView, cut);
    EXPECT_EQ(box.gifts().size(), 2u);
}

}  // namespace
}  // namespace nimbo
