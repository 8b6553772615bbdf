/*
 * Drives the VIP window through its two pages, the privilege cards and the recharge offers, by
 * pushing the server's messages and reading back what the window shows, sends and pays. Most
 * recharge tests start from openRecharge(), which leaves the offers on show and the log of sent
 * requests empty. An order then passes from a tap on an offer to a request, from the pushed reply
 * to the payment, and payments() reads the result from the SDK's record of calls. The last tests
 * put the window inside a Host instead of opening it by its id.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "platform/NimboGameSdk.h"
#include "shops/vip/GameVIP.h"
#include "support/game/WindowTest.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/FeatureSeams.h"
#include "windows/PagedGrid.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes the count and then that many offers, so offers(3) gives 100元宝 for 10, 200元宝 for 20 and
// 300元宝 for 30. With a count of 0 it is the count alone.
Fields offers(int count) {
    Fields fields = Fields().i8(count);
    for (int index = 0; index < count; ++index) {
        fields.i8(index + 1).str(fmt::format("{}元宝", (index + 1) * 100)).i16(420).i32((index + 1) * 10).i32(0);
        // Two offers stand out: the first is the one with 1 in the first flag, the second the one
        // with 0 in the second flag. The recharge page test finds 已购买 on that second cell.
        fields.i8(index == 0 ? 1 : 0).i8(index == 1 ? 0 : 1).i8(0).i32(0).str("到账即时");
    }
    return fields;
}

/// What the channel's payment was asked, oldest first.
std::vector<std::string> payments() {
    // The SDK object is a singleton and its record may hold calls from before the test, so callers
    // compare with the count they took at the start. Calls other than pay are skipped.
    std::vector<std::string> paid;
    for (const std::string& call : nimbogamesdk::CNimboGameSdk::getInstance().calls()) {
        if (call.starts_with("pay(")) paid.push_back(call);
    }
    return paid;
}

// The JSON travels as one string behind three leading values; the tests vary the string and keep
// those values.
Fields order(std::string_view json) {
    return Fields().i8(0).i8(1).i16(0).str(json);
}

class VipTest : public WindowTest<GameVIP> {
protected:
    VipTest() : WindowTest({.id = WindowId::vip}) {}

    // The offers are pushed after the progress, and takeSent() then drops what the opening asked
    // for, so that a test sees just the requests of its own taps. The reference is good only while
    // the window is open.
    GameVIP& openRecharge(int count = 3) {
        GameVIP& vip = open({.tab = 1});
        push(msg::vipView, Fields().i8(2).i32(300).i32(1000).i32(40).i32(120));
        push(msg::rechargeView, offers(count));
        takeSent();
        return vip;
    }
};

TEST_F(VipTest, ShowsTheProgressAndOpensOnTheNextLevelsCard) {
    auto* vip = openWindowAs<GameVIP>(WindowId::vip, {.tab = 0});
    ASSERT_NE(vip, nullptr);
    // The texts below are differences: 1000 - 300 leaves 700 to top up, and 120 - 40 leaves 80
    // minutes online. Level 2 opens on card 3, the next one, while level 10 further down has no
    // next card and stays on 10.
    push(msg::vipView, Fields().i8(2).i32(300).i32(1000).i32(40).i32(120));
    EXPECT_TRUE(showsText("再充值700", vip->titleStrip()));
    EXPECT_TRUE(showsText("再在线80分钟", vip->titleStrip()));
    ASSERT_NE(vip->cards(), nullptr);
    EXPECT_EQ(vip->cards()->page(), 3);
    EXPECT_TRUE(showsPicture("pic/pic_1077", vip->cards()->cell(2)));
    EXPECT_TRUE(showsPicture("pic/pic_1078", vip->cards()->cell(3)));
    screenshot("vip-privileges");

    push(msg::vipView, Fields().i8(10).i32(9000).i32(0).i32(0).i32(0));
    EXPECT_TRUE(showsText("vip已达最高等级", vip->titleStrip()));
    EXPECT_EQ(vip->cards()->page(), 10);
}

TEST_F(VipTest, TheToggleAsksForTheOtherPageAndARepliesForAPageNotShownOnlyStore) {
    auto* vip = openWindowAs<GameVIP>(WindowId::vip, {.tab = 0});
    push(msg::rechargeView, offers(2));
    EXPECT_EQ(vip->RechargeViewVtr().size(), 2u);
    // The two offers are stored, yet no cell exists because the privilege page is on show. The tap
    // still asks again, and the five offers of that reply replace the two.
    EXPECT_EQ(vip->offerCell(0), nullptr);
    takeSent();
    tap(vip->toggleButton());
    EXPECT_EQ(lastSent().id, msg::rechargeView);
    EXPECT_EQ(awaitedReply(), msg::rechargeView);
    push(msg::rechargeView, offers(5));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_NE(vip->offerCell(4), nullptr);
    EXPECT_TRUE(showsText("已购买", vip->offerCell(1)));
    EXPECT_TRUE(showsText("10元", vip->offerCell(0)));
    screenshot("vip-recharge");
}

TEST_F(VipTest, AnOrderWithAnAmountAndAnIdGoesToTheChannelsPaymentAndClosesTheWindow) {
    const size_t before = payments().size();
    GameVIP& vip = openRecharge();
    // Paying closes the window, after which the reference dangles; the weak pointer is what can
    // still be asked.
    Weak<GameVIP> window(&vip);
    tap(vip.offerCell(1));
    EXPECT_TRUE(vip.IsSending());
    EXPECT_EQ(awaitedReply(), msg::recharge);
    EXPECT_THAT(sentIds(), ElementsAre(msg::recharge));
    push(msg::recharge, order(R"({"amount":"20","serverId":3,"orderId":"A-77","roleId":7,"uid":"u1"})"));
    step();
    ASSERT_EQ(payments().size(), before + 1);
    // The amount, server, role and order number come from the JSON, but the role's name does not:
    // the window adds it.
    EXPECT_EQ(payments().back(), "pay(false, 20, 3, 7, 云游, , A-77, , )");
    EXPECT_EQ(window.get(), nullptr);
}

TEST_F(VipTest, AnOrderWithoutAnAmountOrIdPaysNothingAndStaysOpen) {
    const size_t before = payments().size();
    GameVIP& vip = openRecharge();
    // In turn: text that is no JSON, an amount given as a number instead of a string, an amount of
    // zero, and an order without its id.
    for (const char* json :
         {"not json", R"({"amount":20,"orderId":"A-1"})", R"({"amount":"0","orderId":"A-1"})", R"({"amount":"20"})"}) {
        tap(vip.offerCell(0));
        wait(0.4f);
        push(msg::recharge, order(json));
        EXPECT_FALSE(vip.IsSending()) << json;
        EXPECT_FALSE(GameGc::isShow()) << json;
        EXPECT_TRUE(isWindowOpen(WindowId::vip)) << json;
    }
    EXPECT_EQ(payments().size(), before);
}

TEST_F(VipTest, TheSameOfferAgainAsksAnewOnlyWhileTheOrderIsAwaited) {
    GameVIP& vip = openRecharge();
    tap(vip.offerCell(0));
    // No order came, and the overlay has given up waiting.
    wait(10.5f);
    ASSERT_FALSE(GameGc::isShow());
    // The first request is still in the log, so the count of 2 shows that this tap asked again.
    // Once an order has come, even the empty one pushed next, a third tap on the same offer sends
    // nothing.
    tap(vip.offerCell(0));
    EXPECT_EQ(sent(msg::recharge).size(), 2u);
    push(msg::recharge, order("{}"));
    takeSent();
    wait(0.4f);
    tap(vip.offerCell(0));
    EXPECT_THAT(sent(msg::recharge), IsEmpty());
}

/// A window that holds the VIP window, as the gift windows do.
class Host : public Window {
public:
    Host() {
        button = add(getButton({.normal = npic(1145), .onClick = [this] { ++taps; }}), {.at = {240, 100}});
    }
    SkButton* button;
    int taps = 0;
};

TEST_F(VipTest, NestedItShieldsItsHostAndClosesOnlyItself) {
    auto* host = scene().add(make<Host>());
    GameVIP* vip = host->add(GameVIP::create(priority::window), {.z = 2, .tag = 2});
    // The window is created directly here, so the test calls gameInit() itself before the first
    // step.
    vip->gameInit();
    step();
    tap(host->button);
    EXPECT_EQ(host->taps, 0);
    tap(findNode<WindowFrame>(vip)->closeButton());
    step();
    // The tag given to add() is how the host finds the window; a null child means that it is gone,
    // and the pointer vip with it.
    EXPECT_EQ(host->child(2), nullptr);
    EXPECT_NE(host->parent(), nullptr);
    tap(host->button);
    EXPECT_EQ(host->taps, 1);
}

TEST_F(VipTest, NestedItOpensOnThePageItsHostNamesAndAsksForWhatItShows) {
    auto* host = scene().add(make<Host>());
    WorldWindow* opened = openNestedVip(*host, VipPage::recharge);
    auto* vip = dynamic_cast<GameVIP*>(opened);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->CurType(), VipPage::recharge);
    EXPECT_NE(vip->cards(), nullptr) << "its privileges show until the offers come";
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::vipView), request(msg::rechargeView)));
    EXPECT_EQ(awaitedReply(), msg::rechargeView);
    push(msg::vipView, Fields().i8(2).i32(300).i32(1000).i32(40).i32(120));
    push(msg::rechargeView, offers(3));
    EXPECT_NE(vip->offerCell(2), nullptr);
    EXPECT_EQ(vip->cards(), nullptr);
    screenshot("vip-nested-recharge");

    // Its controls come before the host's.
    tap(host->button);
    EXPECT_EQ(host->taps, 0);
    // With the window already nested, a second call hands back the same one and asks the server
    // for nothing, although it names the other page.
    EXPECT_EQ(openNestedVip(*host, VipPage::privileges), opened);
    EXPECT_THAT(takeSent(), IsEmpty());
}

}  // namespace
}  // namespace nimbo
