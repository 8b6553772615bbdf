/*
 * Drives the rewards window as a player and a server would: a test pushes a reply built by one of
 * the Fields builders, taps a node, then checks both the messages sent and what the tab draws. The
 * builders write in wire order, so the tests depend on their byte layout. RewardsTest opens the
 * window alone on a chosen tab, while RewardsInWorldTest enters a town first, because signing a
 * day depends on a flag that the world receives. The record of sent messages runs through a whole
 * test, so takeSent clears it before a step whose own messages are to be checked.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "rewards/GiftCodeTip.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/CheckinTab.h"
#include "rewards/receive/GameRewardRecieve.h"
#include "rewards/receive/GiftCodeTab.h"
#include "rewards/receive/GrowthFundTab.h"
#include "rewards/receive/LevelGiftsTab.h"
#include "rewards/receive/OfflineExpTab.h"
#include "rewards/receive/VipGiftsTab.h"
#include "shops/vip/GameVIP.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/WorldFixture.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// offlineView is awaited after the text command S:11481, and offlineClaim carries the result of
// S:11482. checkInReady goes to the world and not to the window: 1 says that today's sign-in
// waits, 0 that it is done.
constexpr int offlineView = 1481, offlineClaim = 1482, checkInReady = 1245;

Fields& item(Fields& fields, int id, std::string_view name) {
    return writeGoods(fields, {.id = id, .name = name, .count = 3}, goodsLayouts::kindedWithCount);
}

/// Silver on every day but the eighth, which gives an item.
Fields month(int days, int signedDays) {
    // The header is the month's number, the count of signed days and the count of days. With no
    // days the header stands alone, which the layout test uses for an empty month.
    Fields fields = Fields().i8(7).i8(signedDays).i8(days);
    for (int day = 1; day <= days; ++day) {
        fields.i8(day).i8(0);
        if (day == 8) {
            item(fields, 501, "回春丹");
        } else {
            fields.i8(0).i32(100 * day);
        }
    }
    return fields;
}

struct Gift {
    int id;
    int level;
    int goods = 1;
};

// Goods ids follow from the gift's: 500 + id * 10 + place. Gift 3 therefore starts at 530 and gift
// 200 at 2500, so a test can tell from a details command which gift a row stands for.
Fields levelGifts(std::vector<Gift> gifts) {
    Fields fields = Fields().i8(static_cast<int64_t>(gifts.size()));
    for (const Gift& gift : gifts) {
        fields.i8(gift.id).i8(gift.level).i8(gift.goods);
        for (int goods = 0; goods < gift.goods; ++goods) item(fields, 500 + gift.id * 10 + goods, "礼");
    }
    return fields;
}

// Writes the records without a count; the caller puts the count in front, since the view reply and
// the draw reply have different bytes around it. Ids run from 600, so the second cell is goods
// 601.
Fields vipGoods(int count) {
    Fields fields;
    for (int goods = 0; goods < count; ++goods) {
        writeGoods(fields, {.id = 600 + goods, .name = "宝", .quality = 1});
    }
    return fields;
}

// The header is the fund's id 3, its price 1000 and the row count. Rows stand for levels 10, 20,
// 30 and so on, each with 500 and a state: 0 cannot be taken, 1 can be taken, 2 has been taken.
Fields fund(std::vector<int> states) {
    Fields fields = Fields().i16(3).i16(1000).i8(static_cast<int64_t>(states.size()));
    for (size_t row = 0; row < states.size(); ++row) fields.i8(10 * (row + 1)).i16(500).i8(states[row]);
    return fields;
}

// The player's numbers decide what the tests expect: level 29 lies between the gifts for 20 and
// 30, and VIP level 3 lets the draw button draw instead of leading to the VIP window.
class RewardsTest : public WindowTest<GameRewardRecieve> {
protected:
    RewardsTest()
        : WindowTest({.id = WindowId::rewardRecieve,
                      .own = {.playerId = 7, .nickname = "云游", .level = 29, .vipLevel = 3}}) {}

    GameRewardRecieve& open(RewardsTab tab) { return WindowTest::open({.tab = static_cast<int>(tab)}); }
};

template <class T>
T& tabOf(const GameRewardRecieve& window, RewardsTab id) {
    T* tab = window.tabAs<T>(id);
    EXPECT_NE(tab, nullptr);
    return *tab;
}

CheckinTab& checkin(const GameRewardRecieve& window) {
    return tabOf<CheckinTab>(window, RewardsTab::checkin);
}
LevelGiftsTab& levelGifts(const GameRewardRecieve& window) {
    return tabOf<LevelGiftsTab>(window, RewardsTab::levelGifts);
}
OfflineExpTab& offline(const GameRewardRecieve& window) {
    return tabOf<OfflineExpTab>(window, RewardsTab::offlineExp);
}
GrowthFundTab& fundTab(const GameRewardRecieve& window) {
    return tabOf<GrowthFundTab>(window, RewardsTab::growthFund);
}
VipGiftsTab& vip(const GameRewardRecieve& window) {
    return tabOf<VipGiftsTab>(window, RewardsTab::vipGifts);
}

TEST_F(RewardsTest, EachTabAsksForItsViewAsItIsShown) {
    // Kept in tab order, since the tab's number indexes it. The second value is the reply that
    // should be awaited after the request; a tab past the end of the list must send nothing.
    const std::vector<std::pair<Sent, std::optional<int>>> asks{{request(msg::signInView), msg::signInView},
                                                                {request(msg::levelGiftList), msg::levelGiftList},
                                                                {command("S:11481"), offlineView},
                                                                {request(msg::levelFundView), msg::levelFundView},
                                                                {request(msg::vipGiftView), msg::vipGiftView}};
    GameRewardRecieve& window = open(RewardsTab::offlineExp);
    EXPECT_EQ(window.tabBar()->selected(), 2);
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11481")));
    GameGc::disappear();
    for (int tab = 0; tab < rewardsTabCount; ++tab) {
        tap(window.tabBar()->item(tab));
        EXPECT_EQ(window.CurSelType(), static_cast<RewardsTab>(tab));
        if (tab < static_cast<int>(asks.size())) {
            EXPECT_THAT(takeSent(), ElementsAre(asks[static_cast<size_t>(tab)].first)) << tab;
            EXPECT_EQ(awaitedReply(), asks[static_cast<size_t>(tab)].second) << tab;
            GameGc::disappear();
        } else {
            EXPECT_THAT(takeSent(), IsEmpty());
        }
    }
}

TEST_F(RewardsTest, TheMonthFillsRowsOfFiveAndStampsTheSignedDays) {
    GameRewardRecieve& window = open(RewardsTab::checkin);
    EXPECT_EQ(checkin(window).grid()->cellCount(), 20);
    // A row is 55 high and holds five days: 31 days need seven rows, 385, and 30 need six, 330. No
    // days still give 220, the height of four rows, rather than a table of no height.
    for (const auto& [days, height] : std::vector<std::pair<int, float>>{{31, 7 * 55.f}, {30, 6 * 55.f}, {0, 220}}) {
        push(msg::signInView, month(days, 5));
        EXPECT_EQ(checkin(window).grid()->cellCount(), days);
        EXPECT_EQ(checkin(window).grid()->table().height(), height) << days;
    }
    push(msg::signInView, month(31, 5));
    EXPECT_TRUE(showsText("7月签到奖励", checkin(window).title()));
    for (int cell = 0; cell < 7; ++cell) EXPECT_EQ(isStamped(*checkin(window).grid()->cell(cell)), cell < 5) << cell;
    // y grows upwards and the last row lies at 0: cell 30 stands alone in the seventh row, below
    // cell 5, which begins the second.
    EXPECT_EQ(checkin(window).grid()->cell(30)->position().y, 0);
    EXPECT_GT(checkin(window).grid()->cell(5)->position().y, checkin(window).grid()->cell(30)->position().y);
    screenshot("rewards-checkin");

    // Without the world's word that today's sign-in waits, the day only shows what it gives.
    takeSent();
    // Cell 7 is the eighth day, the one with an item, so the tap asks about goods 501. Cell 5,
    // tapped later, is the day after the signed ones, yet it gives silver and has nothing to ask.
    tap(checkin(window).grid()->cell(7));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&501&0"));
    takeSent();
    GameGc::disappear();
    wait(0.4f);
    tap(checkin(window).grid()->cell(5));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(RewardsTest, ACellScrolledOutOfViewTakesNoTap) {
    GameRewardRecieve& window = open(RewardsTab::checkin);
    push(msg::signInView, month(31, 5));
    takeSent();
    tap(checkin(window).grid()->cell(7));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&501&0"));
    takeSent();
    GameGc::disappear();
    checkin(window).grid()->view().setOffset(checkin(window).grid()->view().maxOffset());
    step();
    wait(0.4f);
    // The first day that has scrolled out of view where a finger can still land on it, over the window's top.
    Node* hidden = firstHiddenInReach(0, 30, [&](int day) { return checkin(window).grid()->cell(day); });
    ASSERT_NE(hidden, nullptr);
    tap(hidden);
    EXPECT_THAT(sent(), IsEmpty()) << "a day scrolled out of view";
}

TEST_F(RewardsTest, LevelGiftsStandInOrderAndOpenByLevel) {
    GameRewardRecieve& window = open(RewardsTab::levelGifts);
    EXPECT_EQ(levelGifts(window).list()->items().size(), 6u);
    push(msg::levelGiftList, levelGifts({{1, 20}, {2, 30}, {200, 10, 2}}));
    ASSERT_EQ(levelGifts(window).list()->items().size(), 3u);
    // Handed to the list from the last gift to the first, each known by its place.
    EXPECT_EQ(levelGifts(window).list()->item(0)->tag(), 2);
    EXPECT_EQ(levelGifts(window).list()->item(2)->tag(), 0);
    // levelRow counts by the gift's place in the reply, not by the list's own item order, so row 0
    // is the level-20 gift although item 0 carries tag 2.
    EXPECT_TRUE(showsText("达到20级", levelGifts(window).levelRow(0)));
    EXPECT_FALSE(levelGifts(window).levelButton(0)->disabled());
    EXPECT_TRUE(levelGifts(window).levelButton(1)->disabled()) << "a level-29 player waits for the level-30 gift";
    screenshot("rewards-level-gifts");

    takeSent();
    // Row 2 is gift 200, and the request carries the id and not the row: C8 is 200 in hex.
    tap(levelGifts(window).levelButton(2));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::levelGiftGet, "C8")));
    EXPECT_EQ(awaitedReply(), msg::levelGiftGet);
}

TEST_F(RewardsTest, ACurrencyInALevelGiftIsNamedByItsCurrency) {
    GameRewardRecieve& window = open(RewardsTab::levelGifts);
    // One gift with id 1 for level 10 and three goods: an item, 2000 of kind 0 and 50 of kind 1.
    // The currencies carry no name in the reply, so the row has to name them by their kind.
    Fields gift = Fields().i8(1).i8(1).i8(10).i8(3);
    item(gift, 501, "回春丹").i8(0).i32(2000).i8(1).i32(50);
    push(msg::levelGiftList, gift);
    Node* row = levelGifts(window).levelRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(showsText("回春丹", row));
    EXPECT_TRUE(showsText("银币", row));
    EXPECT_TRUE(showsText("金币", row));
    EXPECT_FALSE(showsText("goods", row));
}

TEST_F(RewardsTest, ATakenGiftLeavesAndTheOtherRowsStillNameTheirOwn) {
    GameRewardRecieve& window = open(RewardsTab::levelGifts);
    push(msg::levelGiftList, levelGifts({{1, 20}, {200, 10, 2}, {3, 5}}));
    push(msg::levelGiftGet, Fields().i8(99));
    EXPECT_EQ(levelGifts(window).GiftLevelVtr().size(), 3u);
    // An id from 128 up comes as a negative byte.
    push(msg::levelGiftGet, Fields().i8(-56));
    // -56 read as an unsigned byte is 256 - 56 = 200, the id of the second gift.
    ASSERT_EQ(levelGifts(window).GiftLevelVtr().size(), 2u);
    EXPECT_EQ(levelGifts(window).list()->items().size(), 2u);
    EXPECT_EQ(levelGifts(window).GiftLevelVtr()[1].GiftID, 3);
    takeSent();
    // With gift 200 gone, gift 3 has moved from place 2 to place 1. Both taps go through the new
    // place and must still name gift 3: goods 530 here, and 03 in the request below.
    tap(levelGifts(window).levelGoods(1)->child(0));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&530&0"));
    GameGc::disappear();
    wait(0.4f);
    tap(levelGifts(window).levelButton(1));
    EXPECT_THAT(sent(msg::levelGiftGet), ElementsAre(request(msg::levelGiftGet, "03")));
}

TEST_F(RewardsTest, AReplyForATabNotShownIsKeptAndDrawsNothing) {
    GameRewardRecieve& window = open(RewardsTab::checkin);
    push(msg::signInView, month(10, 2));
    for (const auto& [id, fields] :
         std::vector<std::pair<int, Fields>>{{msg::levelGiftList, levelGifts({{1, 10}})},
                                             {offlineView, Fields().i8(0).i32(5).i32(300)},
                                             {msg::levelFundView, fund({1})},
                                             {msg::vipGiftView, Fields().i8(0).i8(1).add(vipGoods(1))}}) {
        // Raises the overlay for this reply by hand, as no tab asked for it, so that the check
        // below can see the reply take it down although its tab is not shown.
        GameGc::show(id);
        push(id, fields);
        EXPECT_EQ(awaitedReply(), std::nullopt) << id;
    }
    EXPECT_EQ(levelGifts(window).GiftLevelVtr().size(), 1u);
    EXPECT_EQ(offline(window).info()->Exp, 300);
    EXPECT_EQ(fundTab(window).info()->Levels.size(), 1u);
    EXPECT_EQ(vip(window).VipGiftViewVtr().size(), 1u);
    EXPECT_EQ(levelGifts(window).list(), nullptr);
    EXPECT_EQ(fundTab(window).list(), nullptr);
    EXPECT_EQ(checkin(window).grid()->cellCount(), 10);
    EXPECT_TRUE(checkin(window).info().has_value()) << "the check-in shown still signs";

    // Chosen, a tab draws what it kept while it asks again.
    tap(window.tabBar()->item(static_cast<int>(RewardsTab::growthFund)));
    ASSERT_NE(fundTab(window).list(), nullptr);
    EXPECT_EQ(fundTab(window).list()->rowCount(), 1);
    EXPECT_TRUE(showsText("达到10级", fundTab(window).list()));
}

TEST_F(RewardsTest, OfflineExperienceOffersOneTwoAndFourTimes) {
    GameRewardRecieve& window = open(RewardsTab::offlineExp);
    EXPECT_TRUE(showsText("1.3倍", offline(window).panel()));
    EXPECT_TRUE(offline(window).offlineButton(0)->disabled());
    push(offlineView, Fields().i8(0).i32(120).i32(300));
    EXPECT_TRUE(showsText("120", offline(window).panel()));
    for (const char* amount : {"300", "600", "1200"}) EXPECT_TRUE(showsText(amount, offline(window).panel())) << amount;
    for (int option = 0; option < 3; ++option) EXPECT_FALSE(offline(window).offlineButton(option)->disabled());
    // Each figure and the red note read on the dark sheet.
    expectReadable(*this, window, "rewards-offline", screenshot("rewards-offline"),
                   [](const SightFigure& figure) { return figure.rule != SightRule::contrast; });

    takeSent();
    // The command carries the multiple and not the button's index: options 0, 1 and 2 offer 1, 2
    // and 4 times, so option 2 sends 4.
    tap(offline(window).offlineButton(2));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11482&0&4"));
    push(offlineClaim, Fields().i8(1));
    // One claim uses up the whole record, so all three buttons close, not just the one tapped.
    for (int option = 0; option < 3; ++option) {
        EXPECT_TRUE(offline(window).offlineButton(option)->disabled());
        EXPECT_TRUE(showsPicture("npic/npic_1656",
                                 offline(window).offlineButton(option)->imageForState(ButtonState::disabled)));
    }

    // Four times the most that the reply can carry, computed wide.
    push(offlineView, Fields().i8(0).i32(0).i32(2147483647));
    // 4 * 2147483647 = 8589934588 does not fit in 32 bits, so the product has to be taken in a
    // wider type to show this figure.
    EXPECT_TRUE(showsText("8589934588", offline(window).panel()));
    push(offlineView, Fields().i8(0).i32(0).i32(0));
    EXPECT_TRUE(offline(window).offlineButton(1)->disabled());
}

TEST_F(RewardsTest, AnOfflineResultWithoutARecordOrOfZeroOnlyTakesTheOverlayDown) {
    GameRewardRecieve& window = open(RewardsTab::offlineExp);
    // The overlay is raised first so that its end can be seen; the claim arrives with no record to
    // mark and must not create one.
    GameGc::show(offlineClaim);
    push(offlineClaim, Fields().i8(1));
    EXPECT_FALSE(offline(window).info().has_value());
    EXPECT_EQ(awaitedReply(), std::nullopt);
    push(offlineView, Fields().i8(0).i32(1).i32(10));
    push(offlineClaim, Fields().i8(0));
    EXPECT_FALSE(offline(window).offlineButton(0)->disabled());
}

TEST_F(RewardsTest, TheFundPaysEachReachedLevelOnce) {
    GameRewardRecieve& window = open(RewardsTab::growthFund);
    takeSent();
    tap(fundTab(window).buyButton());
    tap(fundTab(window).fundButton(0));
    EXPECT_THAT(sent(), IsEmpty()) << "nothing before the fund is known";
    EXPECT_EQ(fundTab(window).list()->rowCount(), 3);

    // Levels 10 to 40 in the states taken, closed, open and open. The two open rows let the test
    // take one and see that the other stays as it was.
    push(msg::levelFundView, fund({2, 0, 1, 1}));
    // The third row lies half out of the view, and its button with it.
    tap(fundTab(window).fundButton(2));
    EXPECT_THAT(sent(), IsEmpty());
    fundTab(window).list()->view().setOffset(fundTab(window).list()->view().maxOffset());
    step();
    ASSERT_EQ(fundTab(window).list()->rowCount(), 4);
    EXPECT_EQ(fundTab(window).list()->table().height(), 256);
    EXPECT_LT(fundTab(window).list()->view().minOffset().y, 0) << "four rows scroll in a view of 150";
    EXPECT_TRUE(fundTab(window).fundButton(0)->disabled());
    EXPECT_TRUE(showsPicture("npic/npic_1656", fundTab(window).fundButton(0)->imageForState(ButtonState::disabled)));
    EXPECT_TRUE(fundTab(window).fundButton(1)->disabled());
    EXPECT_TRUE(showsPicture("npic/npic_1654", fundTab(window).fundButton(1)->imageForState(ButtonState::disabled)));
    EXPECT_FALSE(fundTab(window).fundButton(2)->disabled());
    EXPECT_TRUE(showsText("1000", fundTab(window).buyButton()->parent()));
    screenshot("rewards-fund");

    tap(fundTab(window).fundButton(2));
    // 0003 is the fund's id in 16 bits and 02 the row's index from 0, not its level of 30. The
    // result names the row by the same index.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::levelFundGet, "0003 02")));
    push(msg::levelFundGet, Fields().i8(2));
    EXPECT_TRUE(fundTab(window).fundButton(2)->disabled());
    EXPECT_TRUE(showsPicture("npic/npic_1656", fundTab(window).fundButton(2)->imageForState(ButtonState::disabled)));
    // Neither 9 nor -1 is one of the four rows, so both results must change nothing; row 3 is
    // still open.
    push(msg::levelFundGet, Fields().i8(9));
    push(msg::levelFundGet, Fields().i8(-1));
    EXPECT_FALSE(fundTab(window).fundButton(3)->disabled());

    wait(0.4f);
    tap(fundTab(window).buyButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11621&3&0"));
}

TEST_F(RewardsTest, VipGiftsDrawForAVipAndScrollPastTwoRows) {
    GameRewardRecieve& window = open(RewardsTab::vipGifts);
    EXPECT_EQ(vip(window).giftGrid()->cellCount(), 10);
    EXPECT_FALSE(vip(window).rewardGrid()->visible());
    push(msg::vipGiftView, Fields().i8(0).i8(12).add(vipGoods(12)));
    EXPECT_EQ(vip(window).giftGrid()->cellCount(), 12);
    EXPECT_LT(vip(window).giftGrid()->view().minOffset().y, 0) << "the third row scrolls into the view";
    EXPECT_TRUE(showsPicture("npic/npic_1632", vip(window).drawButton()));

    takeSent();
    tap(vip(window).drawButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::vipGiftList)));
    push(msg::vipGiftList, Fields().i8(5).add(vipGoods(5)).i8(1));
    EXPECT_TRUE(vip(window).rewardGrid()->visible());
    EXPECT_EQ(vip(window).rewardGrid()->cellCount(), 5);
    EXPECT_NE(vip(window).rewardGrid()->cell(4)->position().y, vip(window).rewardGrid()->cell(0)->position().y)
        << "the fifth goods stands in a row of its own, not on the first";
    EXPECT_TRUE(vip(window).drawButton()->disabled());
    screenshot("rewards-vip");

    // One selection over both tables.
    tap(vip(window).giftGrid()->cell(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&601&0"));
    GameGc::disappear();
    wait(0.4f);
    tap(vip(window).rewardGrid()->cell(0));
    EXPECT_TRUE(dynamic_cast<GoodsCell*>(vip(window).rewardGrid()->cell(0))->selected());
    EXPECT_FALSE(dynamic_cast<GoodsCell*>(vip(window).giftGrid()->cell(1))->selected());

    push(msg::vipGiftView, Fields().i8(1).i8(0));
    EXPECT_EQ(vip(window).giftGrid()->cellCount(), 0);
    EXPECT_TRUE(vip(window).drawButton()->disabled());
}

TEST_F(RewardsTest, APlayerWithoutVipIsShownTheVipWindow) {
    // Replaces the fixture's player of VIP level 3 before the window opens; the draw button then
    // has another picture and another task.
    showStandInWorld({.playerId = 7, .nickname = "云游", .level = 29, .vipLevel = 0});
    GameRewardRecieve& window = open(RewardsTab::vipGifts);
    push(msg::vipGiftView, Fields().i8(0).i8(1).add(vipGoods(1)));
    EXPECT_TRUE(showsPicture("npic/npic_1250", vip(window).drawButton()));
    takeSent();
    tap(vip(window).drawButton());
    EXPECT_NE(findNode<GameVIP>(&window), nullptr);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::vipView), request(msg::rechargeView)));
    EXPECT_EQ(awaitedReply(), msg::rechargeView);
}

TEST_F(RewardsTest, AGiftCodeIsSentOnlyWhenItFitsAndAddsNoArgument) {
    GameRewardRecieve& window = open(RewardsTab::giftCode);
    EXPECT_THAT(takeSent(), IsEmpty());
    // The command's front part, S:11490&0&, is 10 characters long, so 117 letters make 127 in all
    // and are sent, while 118 make 128 and are refused. AB&1 is short enough, but & parts the
    // arguments, so it would add one.
    for (const auto& [code, sends] : std::vector<std::pair<std::string, bool>>{
             {std::string(117, 'A'), true}, {std::string(118, 'A'), false}, {"AB&1", false}, {"VIP2024", true}}) {
        tabOf<GiftCodeTab>(window, RewardsTab::giftCode).field()->setTextFieldString(code);
        wait(0.4f);
        tap(tabOf<GiftCodeTab>(window, RewardsTab::giftCode).button());
        if (sends) {
            EXPECT_THAT(takeSent(), ElementsAre(command("S:11490&0&" + code))) << code;
        } else {
            EXPECT_THAT(takeSent(), IsEmpty()) << code;
            EXPECT_THAT(popUps(), testing::Contains(testing::HasSubstr("兑换码无效"))) << code;
        }
    }
    screenshot("rewards-gift-code");
}

TEST_F(RewardsTest, TheGiftCodesTipStandsClearOfItsBannerOnOneLine) {
    GameRewardRecieve& window = open(RewardsTab::giftCode);
    Node* tip = tabOf<GiftCodeTab>(window, RewardsTab::giftCode).tip();
    expectGiftCodeTipClearOfItsBanner(tip);
}

// Needs a world around the window: checkInReady is heard there, and without it a tap on a day does
// not sign.
class RewardsInWorldTest : public WorldTest {};

TEST_F(RewardsInWorldTest, TheDayAfterTheSignedOnesSignsWhileTodaysSignInWaits) {
    enterTown();
    push(checkInReady, Fields().i8(1));
    auto* window = openWindowAs<GameRewardRecieve>(WindowId::rewardRecieve, {.tab = 0});
    ASSERT_NE(window, nullptr);
    // Five of the 30 days are signed, so today is day 6, in cell 5.
    push(msg::signInView, month(30, 5));
    takeSent();
    const auto marked = [&](int cell) {
        return dynamic_cast<GoodsCell*>(checkin(*window).grid()->cell(cell))->selected();
    };
    EXPECT_TRUE(marked(5)) << "today's cell shows where to tap";
    EXPECT_FALSE(marked(4));
    EXPECT_FALSE(marked(6));
    screenshot("rewards-check-in-today");
    tap(checkin(*window).grid()->cell(5));
    // The request ends in the day, 6, where the cell's index is 5.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::signInGet, "01 06")));
    EXPECT_EQ(awaitedReply(), msg::signInGet);
    // The result carries the new count of signed days; 6 stamps cell 5 and takes the mark from it.
    push(msg::signInGet, Fields().i8(6));
    EXPECT_TRUE(isStamped(*checkin(*window).grid()->cell(5)));
    EXPECT_FALSE(marked(5)) << "a signed day is no longer to tap";
    EXPECT_FALSE(isStamped(*checkin(*window).grid()->cell(6)));
    // A count past the month, or of none, stamps nothing.
    for (int days : {99, 0, -5}) push(msg::signInGet, Fields().i8(days));
    EXPECT_FALSE(isStamped(*checkin(*window).grid()->cell(6)));
    push(msg::signInGet, Fields().i8(6));
    // The world hears that it is done; the next day no longer signs.
    push(checkInReady, Fields().i8(0));
    wait(0.4f);
    // Cell 6 is now the day after the signed ones, the place that signed a moment ago, but with
    // the world's flag at 0 the tap must send no sign-in.
    tap(checkin(*window).grid()->cell(6));
    EXPECT_THAT(sent(msg::signInGet), IsEmpty());
}

TEST_F(RewardsInWorldTest, ASignInBeforeTheMonthOnlyTakesTheOverlayDown) {
    enterTown();
    // Tab 1 is not the check-in, so no month has been received when the result comes.
    auto* window = openWindowAs<GameRewardRecieve>(WindowId::rewardRecieve, {.tab = 1});
    ASSERT_NE(window, nullptr);
    GameGc::show(msg::signInGet);
    push(msg::signInGet, Fields().i8(6));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_FALSE(checkin(*window).info().has_value());
}

}  // namespace
}  // namespace nimbo
