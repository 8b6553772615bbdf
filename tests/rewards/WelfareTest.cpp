/*
 * Drives the welfare window of a running town through pushed replies and taps, and checks both
 * what it shows and which commands it sends. The helpers at the top build the payloads field by
 * field, and the fixture's open() sets the player's VIP level and then opens the window. The tests
 * then push a view, tap, and read the sent commands. Those accumulate until takeSent() empties
 * them, so it is called before a tap whose commands are to be compared exactly. The pages covered
 * are the offline experience with its goods, the gift code and the newest events.
 */
#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "rewards/GiftCodeTip.h"
#include "rewards/welfare/GameWelfare.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "widgets/SkButton.h"
#include "widgets/lists/CTPageScrollView.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CellGrid.h"
#include "windows/TabBar.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void goods(Fields& fields, int32_t id, int count) {
    writeGoods(fields, {.id = id, .goodsType = 4, .count = count, .icon = 380});
}

/// The welfare page's view: 120 minutes offline worth 300 experience, and the day's goods.
Fields welfareView(bool received, int32_t exp = 300, int goodsCount = 7) {
    // The order is the wire order: the received flag, a zero byte, the minutes, the experience,
    // then the number of goods and the goods themselves. The number goes out as one signed byte,
    // so goodsCount must stay within 127.
    Fields fields = Fields().i8(received ? 1 : 0).i8(0).i32(120).i32(exp).i8(goodsCount);
    // Ids run on from 501 and counts from 1, so a cell can be told by its id: cell 2 holds goods
    // 503, three of them.
    for (int index = 0; index < goodsCount; ++index) goods(fields, 501 + index, index + 1);
    return fields;
}

Fields newestEvents(int count) {
    Fields fields = Fields().i8(count);
    for (int index = 0; index < count; ++index) {
        const std::string n = std::to_string(index + 1);
        // Each text carries its event's number, counted from one, so that a check can tell whose
        // details are shown.
        fields.str("活动" + n).i16(381 + index).str("奖励" + n).str("时间" + n).str("详情" + n);
    }
    return fields;
}

class WelfareTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
    }

    // The level is set before the window opens, so that the window finds it from its first frame
    // on.
    GameWelfare& open(int8_t vipLevel = 0) {
        GameData::getInstance().ownPlayer->vipLevel = vipLevel;
        askOnOpening(gotoWelfare());
        auto* window = findWindow<GameWelfare>(WindowId::welfare);
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

TEST_F(WelfareTest, OffersTheOfflineExperienceInThreeSizesAndTakesOne) {
    GameWelfare& window = open();
    EXPECT_THAT(sentCommands(), ElementsAre("S:11481"));
    // Until the view has come there is nothing to claim, so the buttons must not be usable yet.
    for (int option = 0; option < 3; ++option) EXPECT_TRUE(window.offlineButton(option)->disabled()) << option;
    takeSent();

    push(msg::offlineView, welfareView(false));
    EXPECT_TRUE(showsText("120", window.minutesText()));
    // The three sizes are one, two and four times the view's 300.
    for (const auto& [option, amount] : std::vector<std::pair<int, std::string>>{{0, "300"}, {1, "600"}, {2, "1200"}}) {
        EXPECT_TRUE(showsText(amount, window.experienceText(option))) << option;
        EXPECT_FALSE(window.offlineButton(option)->disabled()) << option;
    }
    EXPECT_EQ(window.welfareTable()->cellCount(), 7);
    EXPECT_TRUE(showsText("1.0", window.offlineButton(0)->parent())) << "no VIP, no more experience";
    screenshot("welfare-offline");

    tap(window.offlineButton(1));
    // The button of index 1 puts 2 in the last field, not its own index.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11482&0&2"));
    push(msg::offlineClaim, Fields().i8(1));
    // One claim uses up all three choices: the buttons not tapped are disabled and get the same
    // picture as the tapped one.
    for (int option = 0; option < 3; ++option) {
        EXPECT_TRUE(window.offlineButton(option)->disabled()) << option;
        EXPECT_TRUE(showsPicture("npic_1656", window.offlineButton(option))) << option;
    }
    screenshot("welfare-offline-taken");

    // The goods ask for their details, each tap again.
    takeSent();
    tap(window.welfareTable()->cell(2));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&4&503&0"));
    EXPECT_EQ(window.welfareTable()->selected(), 2);
}

TEST_F(WelfareTest, NothingToTakeLeavesTheButtonsDisabledAndASecondViewReplacesTheFirst) {
    GameWelfare& window = open();
    // The same view comes twice; appending instead of replacing would leave 14 goods and not 7.
    push(msg::offlineView, welfareView(false, 0));
    push(msg::offlineView, welfareView(false, 0));
    EXPECT_EQ(window.welfareGoods().size(), 7u);
    for (int option = 0; option < 3; ++option) {
        EXPECT_TRUE(window.offlineButton(option)->disabled()) << option;
        // Zero experience disables the buttons just as a claim does, but without the claim's
        // picture, so the two states stay distinguishable.
        EXPECT_FALSE(showsPicture("npic_1656", window.offlineButton(option))) << option;
    }
    // Gives the window a known 500, against which the cut view below is checked.
    push(msg::offlineView, welfareView(true, 500, 0));
    EXPECT_EQ(window.welfareTable()->cellCount(), 0);
    EXPECT_TRUE(window.offlineButton(0)->disabled());
    // The payload ends after the minutes, before the experience and the goods. The handler has to
    // read the whole view before it replaces the stored one.
    Fields cut = Fields().i8(0).i8(0).i32(10);
    push(msg::offlineView, cut);
    EXPECT_EQ(window.receiveInfo()->offlineExp, 500) << "a view cut short changes nothing";
}

TEST_F(WelfareTest, AVipDrawsTheDaysExtraRewardAndAnotherPlayerIsShownTheVipWindow) {
    GameWelfare& window = open(3);
    push(msg::offlineView, welfareView(false));
    // Level 3 shows 1.3 where level 0 shows 1.0.
    EXPECT_TRUE(showsText("1.3", window.offlineButton(0)->parent()));
    takeSent();
    tap(window.vipButton());
    EXPECT_THAT(sentIds(), ElementsAre(msg::vipGiftList));
    // The reply is the number of goods, the goods, and one closing byte that is added at the push.
    Fields draw = Fields().i8(2);
    goods(draw, 601, 1);
    goods(draw, 602, 3);
    push(msg::vipGiftList, draw.i8(1));
    ASSERT_EQ(window.vipGiftTable()->cellCount(), 2);
    EXPECT_TRUE(window.vipButton()->disabled());
    screenshot("welfare-vip-reward");
    // One choice between the two tables.
    tap(window.welfareTable()->cell(0));
    GameGc::disappear();
    tap(window.vipGiftTable()->cell(1));
    EXPECT_EQ(window.vipGiftTable()->selected(), 1);
    EXPECT_EQ(window.welfareTable()->selected(), -1);
    // open() looks the window up by its id, so the first one is closed and given a frame to go
    // before the second is opened.
    window.close();
    step();

    GameWelfare& other = open(0);
    push(msg::offlineView, welfareView(false));
    takeSent();
    // The same button that asked for the day's reward at level 3 leads to the VIP window at level
    // 0.
    tap(other.vipButton());
    EXPECT_NE(other.over(), nullptr) << "the VIP window opens inside";
    EXPECT_THAT(sentIds(), ElementsAre(msg::vipView, msg::rechargeView));
    wait(0.3f);
    screenshot("welfare-vip-window");
}

TEST_F(WelfareTest, TheGiftCodesTipStandsClearOfItsBannerOnOneLine) {
    GameWelfare& window = open();
    push(msg::offlineView, welfareView(false));
    tap(window.tabBar()->item(1));
    Node* tip = window.codeTip();
    expectGiftCodeTipClearOfItsBanner(tip);
}

TEST_F(WelfareTest, TheGiftCodePageSendsTheCodeAsTypedOnlyWhenItFits) {
    GameWelfare& window = open();
    push(msg::offlineView, welfareView(false));
    tap(window.tabBar()->item(1));
    ASSERT_NE(window.codeField(), nullptr);
    takeSent();
    // A view that comes late is kept and not drawn.
    push(msg::offlineView, welfareView(false));
    EXPECT_EQ(window.receiveInfo()->offlineExp, 300);
    // The buttons exist only while their page is shown, so offlineButton() gives null here
    // although the data has arrived.
    EXPECT_EQ(window.offlineButton(0), nullptr);
    window.codeField()->setTextFieldString("CODE");
    tap(window.codeButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11490&0&CODE"));
    takeSent();
    // The ampersand separates the fields of a command, so a code that contains one would be read
    // as two fields; nothing may be sent for it.
    window.codeField()->setTextFieldString("A&B");
    wait(0.4f);
    tap(window.codeButton());
    EXPECT_THAT(sentCommands(), IsEmpty());
    screenshot("welfare-gift-code");

    wait(0.4f);
    tap(window.tabBar()->item(0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11481"));
    // Returning to the first tab drops the view that was kept above, so old figures are not shown
    // while the new answer is awaited.
    EXPECT_FALSE(window.receiveInfo().has_value()) << "the page asks anew";
}

TEST_F(WelfareTest, TheNewestEventsListFourAPageAndShowTheChosenOnesTexts) {
    GameWelfare& window = open();
    takeSent();
    window.showPage(2);
    EXPECT_THAT(sentIds(), ElementsAre(msg::latestActivities));
    WelfareNewestEvents& events = window.newestEvents();

    push(msg::latestActivities, newestEvents(4));
    // Four events fill exactly one page, so there is nothing to scroll and the track is hidden.
    EXPECT_EQ(events.pages(), 1);
    ASSERT_NE(events.sliderTrack(), nullptr);
    EXPECT_FALSE(events.sliderTrack()->visible());
    EXPECT_FLOAT_EQ(events.sliderThumb()->height(), events.sliderTrack()->height() + 2);

    // The fifth event needs a second page, which brings the slider back.
    push(msg::latestActivities, newestEvents(5));
    EXPECT_EQ(events.events().size(), 5u) << "a second list replaces the first";
    EXPECT_EQ(events.pages(), 2);
    EXPECT_TRUE(events.sliderTrack()->visible());
    // Pages are numbered from the bottom up: with two pages, the first event is on page 2.
    EXPECT_EQ(events.pager()->currentPage(), 2) << "the top page, where the first event is";
    // The first event is chosen without a tap. Details 0 to 2 follow the order of the texts in the
    // reply after the event's name and icon.
    EXPECT_TRUE(showsText("奖励1", events.detail(0)));
    EXPECT_TRUE(showsText("时间1", events.detail(1)));
    EXPECT_TRUE(showsText("详情1", events.detail(2)));
    screenshot("welfare-newest-events");

    tap(events.eventTable()->child(1));
    EXPECT_TRUE(showsText("奖励2", events.detail(0)));
    EXPECT_TRUE(showsText("详情2", events.detail(2)));
    screenshot("welfare-newest-events-second");

    // An empty list has to take away the table and also the details of the second event, which was
    // chosen just before.
    push(msg::latestActivities, newestEvents(0));
    EXPECT_EQ(events.eventTable(), nullptr);
    EXPECT_FALSE(showsText("奖励", events.detail(0)));
}

}  // namespace
}  // namespace nimbo
