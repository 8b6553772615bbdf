/*
 * Tries equipment on against the sandbox server, once from the bag and once from a shop, and
 * follows the shop's goods through to the purchase. Both tests go through tryOn, which opens the
 * window first and then sends the request, so that the reply finds a preview to fill. The results
 * are compared with the sandbox's own state, read through the session.
 */
#include "character/preview/GameEquipmentPreview.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "world/WorldFixture.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// The fitting against the sandbox, opened as the bag's pop-up and a shop open it.
class FittingPlayTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        useSandbox();
        enterTown();
    }

    // A `shop` of 0 stands for the bag. A window that fails to open is only recorded as a failure
    // here, so the callers assert on the returned pointer before they use it.
    GameEquipmentPreview* tryOn(int32_t goods, int32_t formerPrice, int32_t price, int16_t slot, int16_t shop) {
        auto* preview = openWindowAs<GameEquipmentPreview>(WindowId::equipPreview, {.at = {120, 60}, .priority = -134});
        EXPECT_NE(preview, nullptr);
        // A shop's goods are tried on while the mall is open.
        if (shop != 0) windowContainer()->openFlags.insert(WindowId::shoppingMall);
        // Marks the reply as awaited before the request goes out. The wait below ends as soon as
        // nothing is awaited, so without the mark it could end before the answer came.
        GameGc::show(msg::fittingRoom);
        GameApp::send_Fitting_Room(0, goods, formerPrice, price, slot, shop);
        EXPECT_TRUE(waitUntil([this] { return !awaitedReply(); }, 3)) << "the fitting is answered";
        step();
        return preview;
    }
};

TEST_F(FittingPlayTest, AWeaponOfTheBagIsWornOnTheFigure) {
    const auto& bag = session().state<sandbox::Inventory>().bag;
    // Found by its kind, so the test doesn't depend on the slot in which the sandbox keeps the
    // weapon.
    const auto weapon = std::ranges::find_if(bag, [](const auto& cell) { return cell.second.kind == 11; });
    ASSERT_NE(weapon, bag.end());
    GameEquipmentPreview* preview = tryOn(weapon->second.id, 0, 0, weapon->first, 0);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->form(), GameEquipmentPreview::Form::bag);
    // The expected model comes from the sandbox's own rule for the item and the career, not from a
    // fixed number.
    EXPECT_EQ(preview->data().parts[0], sandbox::weaponModel(weapon->second, session().state<sandbox::Role>().career));
    EXPECT_EQ(preview->data().itemId, weapon->second.id);
    EXPECT_EQ(preview->data().slot, weapon->first);
}

TEST_F(FittingPlayTest, GoodsTriedOnInAShopAreBoughtFromTheFitting) {
    // The healer's shop, and its first goods.
    constexpr int16_t healersShop = 5;
    constexpr int32_t pill = 9001;
    const int32_t money = session().state<sandbox::Character>().money;
    GameEquipmentPreview* preview = tryOn(pill, 0, 30, 0, healersShop);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->form(), GameEquipmentPreview::Form::mall);
    EXPECT_TRUE(showsText("现价: 30金币"));
    screenshot("fitting-shop");

    tap(preview->button(GameEquipmentPreview::buy));
    // The shop 5 and the goods 9001 are the values given to tryOn. What was sent earlier has not
    // been cleared, so the command only has to be among the others.
    EXPECT_THAT(sent(msg::uiCommand), testing::Contains(command("S:11351&5&9001&1")));
    ASSERT_TRUE(waitUntil([this] { return !awaitedReply(); }, 3)) << "the purchase is answered";
    step(2);
    EXPECT_EQ(session().state<sandbox::Character>().money, money - 30);
    bool bought = false;
    // The money above is the sandbox's figure, while this reads the client's goods. The slot that
    // the purchase fills is not fixed, so the name is looked for in all of them.
    for (const auto& [slot, item] : GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
        bought |= item.name == "回春丹";
    }
    EXPECT_TRUE(bought);
}

}  // namespace
}  // namespace nimbo
