/*
 * Checks the window of first top-up gifts, GameRechargeGift, and the window of top-up amounts,
 * GameVipRecharge, along with the way each leads to GameVIP. The gift tests open their window
 * through WindowTest and push firstTopUpView replies built by gifts, while VipRechargeTest adds
 * its window to the world by hand. The gift window keeps the VIP page in over() and stays beneath
 * it, whereas the amounts window goes away and leaves a VIP window in the world.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "platform/NimboGameSdk.h"
#include "shops/rechargegift/GameRechargeGift.h"
#include "shops/vip/GameVIP.h"
#include "shops/viprecharge/GameVipRecharge.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Gifts of the first top-up; the second of each pair comes twice.
Fields gifts(int count) {
    Fields fields = Fields().i8(count);
    // Gift n has id 6100 + n and icon 400 + n, and the counts run 1, 2, 1, 2, so neighbouring
    // cells show both a single gift and a pair.
    for (int index = 0; index < count; ++index) {
        const std::string name = fmt::format("礼物{}", index), des = fmt::format("礼物{}的说明", index);
        writeGoods(fields,
                   {.id = 6100 + index,
                    .name = name,
                    .goodsType = 2,
                    .count = index % 2 + 1,
                    .icon = 400 + index,
                    .quality = index % 4,
                    .des = des},
                   goodsLayouts::fullFrameFirst);
    }
    return fields;
}

class RechargeGiftTest : public WindowTest<GameRechargeGift> {
protected:
    RechargeGiftTest() : WindowTest({.id = WindowId::rechargeGift, .opening = Opening::asPlayer}) {}

    GameRechargeGift& open() {
        GameRechargeGift& window = WindowTest::open();
        // Opening must send this one request and nothing else. Taking it here leaves each test
        // with an empty record of its own.
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::firstTopUpView)));
        return window;
    }

    static GoodsCell* cell(GameRechargeGift& window, int index) {
        return dynamic_cast<GoodsCell*>(window.grid()->cell(index));
    }
};

TEST_F(RechargeGiftTest, ShowsTheGiftsFiveToARowWithTheirCounts) {
    GameRechargeGift& window = open();
    // Until the reply comes the grid stands filled with placeholders; the reply's own number of
    // gifts then replaces them.
    EXPECT_EQ(window.grid()->cellCount(), GameRechargeGift::placeholderCells);
    push(msg::firstTopUpView, gifts(6));
    ASSERT_EQ(window.grid()->cellCount(), 6);
    // The sixth starts the second row on the left, a cell's height lower.
    const Rect first = cell(window, 0)->worldBounds(), sixth = cell(window, 5)->worldBounds();
    EXPECT_FLOAT_EQ(sixth.left(), first.left());
    // World y grows upwards, so the lower row has the smaller bottom and the difference is
    // positive.
    EXPECT_FLOAT_EQ(first.bottom() - sixth.bottom(), GoodsCell::side);
    EXPECT_TRUE(showsPicture("props/400", cell(window, 0)));
    // A single gift carries no number; counts are drawn from 2 up.
    EXPECT_FALSE(showsText("1", cell(window, 0)));
    EXPECT_TRUE(showsText("2", cell(window, 1)));
    screenshot("first-top-up");

    // A second view is the gifts anew.
    push(msg::firstTopUpView, gifts(3));
    EXPECT_EQ(window.grid()->cellCount(), 3);
    // One cut short is not taken.
    push(msg::firstTopUpView, Fields().i8(2).add(gifts(1)).i32(6101));
    EXPECT_EQ(window.grid()->cellCount(), 3);
}

TEST_F(RechargeGiftTest, TheSandboxsGoldGiftShowsItsAmountOnItsPurse) {
    // The sandbox has to be in place before the window opens, because it answers the request sent
    // on opening. No reply is pushed by hand here.
    useSandbox();
    GameRechargeGift& window = open();
    settle();
    // Read as a signed byte, 188 would come out as 188 - 256 = -68.
    ASSERT_GT(window.grid()->cellCount(), 0);
    // A count above a signed byte's reach, as the wire's unsigned byte carries it.
    EXPECT_TRUE(showsText("188", cell(window, 0)));
}

TEST_F(RechargeGiftTest, AGiftShowsItsTipOnTheFirstTapAndItsDetailsOnTheSecond) {
    GameRechargeGift& window = open();
    push(msg::firstTopUpView, gifts(6));
    tap(cell(window, 0));
    EXPECT_TRUE(showsText("礼物0的说明", window.synopsis()));
    tap(cell(window, 1));
    EXPECT_FALSE(cell(window, 0)->selected());
    EXPECT_TRUE(cell(window, 1)->selected());
    EXPECT_TRUE(showsText("礼物1", window.synopsis()));
    // The tip stands on the tapped cell, its bottom edge on the cell's top.
    EXPECT_FLOAT_EQ(window.synopsis()->worldBounds().bottom(), cell(window, 1)->worldBounds().top());
    screenshot("first-top-up-synopsis");
    EXPECT_THAT(sentCommands(), IsEmpty());
    // Only a second tap on the same cell asks for details: the tap that moved the selection from
    // cell 0 sent nothing. Cell 1 holds id 6100 + 1 = 6101.
    tap(cell(window, 1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&2&6101&0"));
}

TEST_F(RechargeGiftTest, TheRechargeButtonOpensTheTopUpPageInsideAndClosingItReturnsToTheGifts) {
    GameRechargeGift& window = open();
    push(msg::firstTopUpView, gifts(4));
    tap(window.rechargeButton());
    auto* vip = dynamic_cast<GameVIP*>(window.over());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->CurType(), VipPage::recharge);
    // Opened on its recharge page, GameVIP asks for the VIP state and the top-up list, and the
    // wait is for the second of the two.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::vipView), request(msg::rechargeView)));
    EXPECT_EQ(awaitedReply(), msg::rechargeView);

    push(msg::vipView, Fields().i8(2).i32(300).i32(1000).i32(40).i32(120));
    push(msg::rechargeView,
         Fields().i8(1).i8(1).str("100元宝").i16(420).i32(10).i32(0).i8(0).i8(1).i8(0).i32(0).str(""));
    screenshot("first-top-up-vip");
    // This is the cross of the VIP page's own frame. It takes away that page alone, while the
    // cross of window.frame() closes the gift window.
    tap(findNode<WindowFrame>(vip)->closeButton());
    step();
    EXPECT_EQ(window.over(), nullptr);
    EXPECT_EQ(findWindow(WindowId::rechargeGift), &window);
    EXPECT_EQ(window.grid()->cellCount(), 4);

    tap(window.frame()->closeButton());
    step();
    EXPECT_EQ(findWindow(WindowId::rechargeGift), nullptr);
}

class VipRechargeTest : public StandInWorldTest {
protected:
    GameVipRecharge& open() {
        auto* window = world().add(make<GameVipRecharge>(), {.z = 20});
        // The window is added directly to the world here, so its set-up has to be called by hand
        // before the test uses it.
        window->gameInit();
        return *window;
    }
};

TEST_F(VipRechargeTest, AnAmountAsksForAnOrderOnceAndIsMarked) {
    GameVipRecharge& window = open();
    screenshot("recharge-amounts");
    tap(window.amount(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::recharge, Fields().i8(0).i8(10).str("android"))));
    EXPECT_TRUE(showsPicture("pic/pic_1069", window.amount(0)));
    push(msg::recharge, Fields().i8(0).i8(1).i16(0).str(R"({"orderId":"ORDER-4711","roleId":7})"));
    // The order names the account: nothing of it reaches the log.
    EXPECT_FALSE(logged("ORDER-4711"));
    // The order's arrival ends the wait that the tap began.
    EXPECT_EQ(awaitedReply(), std::nullopt);

    // The amount is marked already, so a further tap orders nothing. Tapping another one orders
    // again and moves the mark: pic_1069 is the marked picture, pic_1068 the plain one.
    tap(window.amount(0));
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(window.amount(4));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::recharge, Fields().i8(0).i8(10).str("android"))));
    EXPECT_TRUE(showsPicture("pic/pic_1068", window.amount(0)));
    EXPECT_TRUE(showsPicture("pic/pic_1069", window.amount(4)));
}

TEST_F(VipRechargeTest, TheVipButtonOpensTheVipWindowInItsPlace) {
    // The bank is opened first to show that the VIP button closes it together with the amounts
    // window.
    ASSERT_NE(gotoBank(), nullptr);
    GameVipRecharge& window = open();
    // The window is gone after the tap, so the test asks a weak handle and leaves the reference
    // alone.
    Weak<GameVipRecharge> alive(&window);
    tap(window.vipButton());
    step();
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(findWindow(WindowId::bank), nullptr);
    EXPECT_NE(findWindow(WindowId::vip), nullptr);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::vipView)));

    // With the VIP window open already it only closes itself.
    push(msg::vipView, Fields().i8(2).i32(300).i32(1000).i32(40).i32(120));
    GameVipRecharge& again = open();
    // The pointer is kept for comparison: finding the same one afterwards shows that the VIP
    // window was not replaced, and the empty record that it was not asked to load again.
    WorldWindow* vip = findWindow(WindowId::vip);
    tap(again.vipButton());
    step();
    EXPECT_EQ(findWindow(WindowId::vip), vip);
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(VipRechargeTest, TheCloseButtonTakesItAway) {
    GameVipRecharge& window = open();
    Weak<GameVipRecharge> alive(&window);
    tap(window.closeButton());
    step();
    EXPECT_EQ(alive.get(), nullptr);
}

}  // namespace
}  // namespace nimbo
