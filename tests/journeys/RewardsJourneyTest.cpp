/*
 * Plays the reward features through the game's own windows: the sign-in and a level gift, a top-up
 * and the growth fund, the online gift, a gift box used from the bag, and the seven days' gift.
 * Each test logs in, settles in the world and then repeats one pattern: open a window, wait in
 * real time until the answer has filled it, tap, and compare the bag or the purse with what was
 * read before the tap. The order matters, because a figure read after the tap may already hold the
 * reward, and a tab read before its answer is still empty.
 */
#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/PortraitFrame.h"
#include "rewards/RewardParts.h"
#include "rewards/giftbox/GameGiftBox.h"
#include "rewards/multigift/GameMultiGiftBox.h"
#include "rewards/receive/CheckinTab.h"
#include "rewards/receive/GameRewardRecieve.h"
#include "rewards/receive/GrowthFundTab.h"
#include "rewards/receive/LevelGiftsTab.h"
#include "rewards/sevenday/GameSevenDayGiftBox.h"
#include "shops/vip/GameVIP.h"
#include "support/game/JourneyTest.h"
#include "support/game/OpenWindow.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/CellGrid.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/Countdowns.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/WorldLayers.h"

namespace nimbo {
namespace {

class RewardsJourney : public JourneyTest {
protected:
    // Adds up the counts of the slots whose item name contains the text, so goods spread over
    // slots count together: stacks of 3 and 2 give 5. The match is by part of a name, so a longer
    // name that contains the text counts too. Nothing found gives 0. It reads the client's own
    // data, so a reward shows here only after the client has taken in the server's message;
    // callers therefore poll it.
    static int bagCount(std::string_view name) {
        int count = 0;
        for (const auto& [slot, item] : GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
            if (item.name.find(name) != std::string::npos) count += item.count;
        }
        return count;
    }
};

TEST_F(RewardsJourney, SignsInForTheDayAndTakesALevelGift) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // The flag is nonzero while the day's sign-in is still open; the test waits further down for
    // it to fall to 0.
    ASSERT_TRUE(waitInRealTime([] { return gameWorld() && gameWorld()->features().haveCheckInOk != 0; }));

    Node* icon = findNode<GameControlPanel>()->featureIcon(feature::welfare);
    ASSERT_NE(icon, nullptr);
    tap(icon);
    auto* rewards = findWindow<GameRewardRecieve>(WindowId::rewardRecieve);
    ASSERT_NE(rewards, nullptr);
    CheckinTab& checkin = *rewards->tabAs<CheckinTab>(RewardsTab::checkin);
    LevelGiftsTab& gifts = *rewards->tabAs<LevelGiftsTab>(RewardsTab::levelGifts);
    // The info is an optional that stays empty until the answer comes, and SignedDays must not be
    // read before that.
    ASSERT_TRUE(waitInRealTime([&] { return checkin.info().has_value(); }));
    // The number of signed days is also the index of the next cell, as cells count from 0: with 3
    // days signed, cells 0 to 2 are done, cell 3 is tapped, and SignedDays then reads 4.
    const int day = checkin.info()->SignedDays;
    wait(0.5f);
    screenshot("rewards-journey-1-month");

    tap(checkin.grid()->cell(day));
    ASSERT_TRUE(waitInRealTime([&] { return checkin.info()->SignedDays == day + 1; }));
    wait(0.5f);
    EXPECT_TRUE(isStamped(*checkin.grid()->cell(day)));
    // The tab's info and the world's flag are separate records, so the flag gets a wait of its
    // own.
    ASSERT_TRUE(waitInRealTime([] { return gameWorld()->features().haveCheckInOk == 0; }));
    screenshot("rewards-journey-2-signed");

    wait(0.5f);
    tap(rewards->tabBar()->item(static_cast<int>(RewardsTab::levelGifts)));
    ASSERT_TRUE(waitInRealTime([&] { return !gifts.GiftLevelVtr().empty(); }));
    wait(0.5f);
    // Taken only once the list is filled. The count is unsigned, so an empty list would make
    // giftCount - 1 wrap to a huge number.
    const size_t giftCount = gifts.GiftLevelVtr().size();
    SkButton* take = gifts.levelButton(0);
    ASSERT_NE(take, nullptr);
    ASSERT_FALSE(take->disabled()) << "the level-10 gift is open to the player";
    screenshot("rewards-journey-3-level-gifts");
    const int potions = bagCount("回春丹");
    tap(take);
    ASSERT_TRUE(appears("领取成功，等级礼包已放入背包")) << "the claim says what came of it";
    ASSERT_TRUE(waitInRealTime([&] { return gifts.GiftLevelVtr().size() == giftCount - 1; }));
    wait(0.5f);
    // A claimed gift leaves the list instead of staying as a disabled row, so the front is now the
    // next gift. This needs at least two gifts at the start, as front() must not be called on an
    // empty list.
    EXPECT_NE(gifts.GiftLevelVtr().front().Level, 10);
    EXPECT_EQ(bagCount("回春丹"), potions + 5) << "the gift's goods reach the bag";
    screenshot("rewards-journey-4-gift-taken");

    // Opened again, the month remembers the day and the gift stays taken.
    tap(findNode<WindowFrame>(rewards)->closeButton());
    wait(0.5f);
    ASSERT_EQ(findWindow(WindowId::rewardRecieve), nullptr);
    auto* again = openWindowAs<GameRewardRecieve>(WindowId::rewardRecieve, {.tab = 1});
    ASSERT_NE(again, nullptr);
    // The earlier tab reference belongs to the window that was closed, so the tab is fetched from
    // the new one, whose list has to be filled again.
    const LevelGiftsTab& giftsAgain = *again->tabAs<LevelGiftsTab>(RewardsTab::levelGifts);
    ASSERT_TRUE(waitInRealTime([&] { return !giftsAgain.GiftLevelVtr().empty(); }));
    EXPECT_EQ(giftsAgain.GiftLevelVtr().size(), giftCount - 1);
}

TEST_F(RewardsJourney, TopsUpBuysTheGrowthFundAndTakesWhatItReturns) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // The starting balance, from which both later sums are reckoned, so the test does not depend
    // on how much gold a new role has.
    const int64_t gold = lookInTheBag({}).gold;

    // A top-up from the VIP window's amounts: the window closes, and the purse says what came.
    tap(findNode<PortraitFrame>(findNode<GameControlPanel>())->vipButton());
    // The toggle once nothing is awaited: the wait overlay would take the tap.
    auto* vip = waitForWindowWith<GameVIP>(WindowId::vip,
                                           [](GameVIP& vip) { return vip.cards() != nullptr && !GameGc::isShow(); });
    ASSERT_NE(vip, nullptr);
    wait(0.5f);
    tap(vip->toggleButton());
    ASSERT_TRUE(waitInRealTime([&] { return vip->offerCell(3) != nullptr; }));
    wait(0.5f);
    tap(vip->offerCell(3));
    ASSERT_TRUE(appears("充值成功，获得1980金币，首充礼包已发放，请查看背包"));
    screenshot("fund-journey-1-topped-up");
    ASSERT_EQ(findWindow(WindowId::vip), nullptr);
    // The first top-up brings the gifts of its window too, the 188 gold among them.
    constexpr int64_t firstTopUpGold = 188;
    const BagSight topped = lookInTheBag({"props/441"});
    // The notice names only the 1980 bought, while the purse also gains the 188: a start of 100
    // gives 2268.
    EXPECT_EQ(topped.gold, gold + 1980 + firstTopUpGold);
    EXPECT_EQ(topped.count("props/441"), 5) << "the first top-up's great enhancement stones";

    // The growth fund is bought for 1000 and pays its first row, which the role has long reached.
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::welfare));
    auto* rewards = findWindow<GameRewardRecieve>(WindowId::rewardRecieve);
    ASSERT_NE(rewards, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return rewards->tabAs<CheckinTab>(RewardsTab::checkin)->info().has_value(); }));
    wait(0.5f);
    tap(rewards->tabBar()->item(static_cast<int>(RewardsTab::growthFund)));
    GrowthFundTab& fund = *rewards->tabAs<GrowthFundTab>(RewardsTab::growthFund);
    ASSERT_TRUE(waitInRealTime([&] { return fund.info().has_value() && fund.buyButton(); }));
    wait(0.5f);
    ASSERT_NE(fund.fundButton(0), nullptr);
    // The row's button is there before the purchase but disabled. It turns enabled when the fund
    // is bought and disabled again when the row is taken, so the later waits follow those changes
    // in order.
    EXPECT_TRUE(fund.fundButton(0)->disabled()) << "nothing to take before the fund is bought";
    tap(fund.buyButton());
    ASSERT_TRUE(appears("购买成功，花费1000金币"));
    // The button is looked up again in each poll and checked for null, so the wait holds even if
    // the rows are built anew.
    ASSERT_TRUE(waitInRealTime([&] { return fund.fundButton(0) && !fund.fundButton(0)->disabled(); }));
    wait(0.5f);
    screenshot("fund-journey-2-bought");
    tap(fund.fundButton(0));
    ASSERT_TRUE(appears("领取成功，获得500金币"));
    ASSERT_TRUE(waitInRealTime([&] { return fund.fundButton(0)->disabled(); }));
    screenshot("fund-journey-3-taken");
    tap(findNode<WindowFrame>(rewards)->closeButton());
    wait(0.5f);
    // Over the whole test the purse gains 1980 + 188 - 1000 + 500 = 1668, so a start of 100 ends
    // at 1768.
    EXPECT_EQ(lookInTheBag({}).gold, gold + 1980 + firstTopUpGold - 1000 + 500);
}

TEST_F(RewardsJourney, TakesTheOnlineGiftOnceItsCountdownIsOver) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // Reads the record afresh on each call, which lets the waits below follow the countdown as it
    // runs.
    const auto secondsLeft = [] { return gameWorld()->countdowns().record(Countdowns::onlineGift).seconds; };
    ASSERT_GT(secondsLeft(), 0) << "the countdown runs from the entry";
    screenshot("gift-journey-1-countdown");

    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::giftBox));
    auto* box = findWindow<GameGiftBox>(WindowId::giftBox);
    ASSERT_NE(box, nullptr);
    // One button serves both states: it closes the window while counting and claims the gift in
    // the take state. The state is therefore checked before the button is tapped.
    EXPECT_EQ(box->state(), GameGiftBox::State::counting);
    ASSERT_TRUE(waitInRealTime([&] { return !box->gifts().empty(); }));
    wait(0.5f);
    screenshot("gift-journey-2-counting");
    tap(box->button());
    wait(0.5f);
    ASSERT_EQ(findWindow(WindowId::giftBox), nullptr) << "while it counts the button only closes";

    // The countdown runs in real time, so this wait has a longer limit than the others.
    ASSERT_TRUE(waitInRealTime([&] { return secondsLeft() == 0; }, 40));
    const int before = bagCount("大还丹");
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::giftBox));
    // The first window is gone, so its pointer must be replaced before use. The lambdas below
    // capture the variable by reference and so see the new window.
    box = findWindow<GameGiftBox>(WindowId::giftBox);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->state(), GameGiftBox::State::take);
    ASSERT_TRUE(waitInRealTime([&] { return !box->gifts().empty(); }));
    wait(0.5f);
    screenshot("gift-journey-3-ready");
    tap(box->button());
    ASSERT_TRUE(appears("领取成功，在线礼包已放入背包", 3)) << "the gift says that it came";
    ASSERT_TRUE(waitInRealTime([&] { return bagCount("大还丹") > before; })) << "the goods reach the bag";
    ASSERT_TRUE(waitInRealTime([&] { return !box->gifts().empty(); })) << "the next gift";
    // Unlike the gift box from the bag, this window stays open after the claim and goes on to the
    // next gift, back in the counting state.
    EXPECT_EQ(box->state(), GameGiftBox::State::counting);
    ASSERT_TRUE(waitInRealTime([&] { return secondsLeft() > 0; }));
    wait(0.5f);
    screenshot("gift-journey-4-next");
    tap(box->button());
    wait(0.5f);
    EXPECT_EQ(findWindow(WindowId::giftBox), nullptr);
}

TEST_F(RewardsJourney, OpensTheGiftBoxInTheBagAndTakesAPack) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // The bag opens beside the sheet's equipment.
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::role));
    auto* sheet = waitForWindow<GamePortrait>(WindowId::portrait, Shown::answered);
    ASSERT_NE(sheet, nullptr);
    wait(0.5f);
    tap(sheet->tabBar().item(1));
    auto* bag = waitForWindow<GameKnapsack>(WindowId::knapsack);
    ASSERT_NE(bag, nullptr);
    // The cell must exist before its picture is looked for, and the wait overlay must be gone,
    // since it would take the tap on the cell.
    ASSERT_TRUE(
        waitInRealTime([&] { return bag->cell(9) && showsPicture("props/501", bag->cell(9)) && !GameGc::isShow(); }));
    wait(0.5f);
    tap(bag->cell(9));
    ASSERT_NE(findNode<GameKnapsackExt>(), nullptr);
    tap(findNode<GameKnapsackExt>()->button(BagAction::use));

    auto* box = waitForWindowWith<GameMultiGiftBox>(WindowId::multiGiftBox,
                                                    [](GameMultiGiftBox& box) { return box.view().packs.size() == 3; });
    ASSERT_NE(box, nullptr);
    wait(0.5f);
    screenshot("gift-journey-5-packs");

    tap(box->goodsButton(1, 0));
    ASSERT_TRUE(waitForWindow(WindowId::articleInfo)) << "its details";
    wait(0.5f);
    screenshot("gift-journey-6-goods-details");
    closeWindow(WindowId::articleInfo);
    wait(0.5f);

    tap(box->rechargeButton());
    // over() is not null while something lies on top of the box. It is closed again before the
    // pack is taken.
    ASSERT_TRUE(waitInRealTime([&] { return box->over() != nullptr; }));
    wait(1);
    screenshot("gift-journey-7-vip-inside");
    box->closeOver();
    wait(0.5f);

    const int before = bagCount("紫水晶");
    // Packs count from 0, so this takes the second of the three.
    tap(box->takeButton(1));
    ASSERT_TRUE(waitForWindowGone(WindowId::multiGiftBox)) << "taken, it closes";
    ASSERT_TRUE(waitInRealTime([&] { return bagCount("紫水晶") == before + 2; })) << "the goods are in the bag";
    ASSERT_TRUE(waitInRealTime([] { return bagCount("豪华礼盒") == 0; })) << "and the box is gone";
    wait(0.5f);
    screenshot("gift-journey-8-pack-taken");
}

TEST_F(RewardsJourney, TakesTheSevenDaysGiftFromTheHealer) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    // Looks the box up on each call and gives null when the holder or the box is missing. No
    // pointer outlives a closed box, and closing can be awaited as box() == nullptr.
    const auto box = [] {
        Node* holder = worldChild(WorldChild::sevenDayGift);
        return holder ? findNode<GameSevenDayGiftBox>(holder) : nullptr;
    };
    // What the healer's answer sends: the server opens the box, and sends its view.
    const auto askHealer = [&] {
        // A failed ASSERT in here leaves only the lambda, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        GameApp::sendCommand(msg::sevenDayGiftView);
        ASSERT_TRUE(waitInRealTime([&] { return box() && box()->summary().has_value(); }));
        wait(0.5f);
    };
    ASSERT_NO_FATAL_FAILURE(askHealer());
    EXPECT_EQ(box()->shownDay(), box()->summary()->Today);
    EXPECT_FALSE(box()->receiveButton()->disabled());
    screenshot("gift-journey-9-seven-days");
    // Only today's gift can be taken, so showing another day disables the button. This relies on
    // today not being day 5.
    tap(box()->dayCell(5));
    wait(0.3f);
    EXPECT_TRUE(box()->receiveButton()->disabled());
    screenshot("gift-journey-10-another-day");
    tap(box()->dayCell(box()->summary()->Today));
    wait(0.4f);

    const int before = bagCount("经验书");
    // Kept in a variable because the box closes with the claim, and the reopened one is checked
    // for the stamp on this same day.
    const int today = box()->summary()->Today;
    tap(box()->receiveButton());
    ASSERT_TRUE(appears("领取成功，七日礼包已放入背包", 3)) << "the gift says that it came";
    ASSERT_TRUE(waitInRealTime([&] { return box() == nullptr; }));
    ASSERT_TRUE(waitInRealTime([&] { return bagCount("经验书") > before; })) << "today's gift is in the bag";
    wait(0.5f);

    // Once it is taken, the box opens with nothing to take and today stamped, and a tap beside it or its cross lets
    // the player go.
    ASSERT_NO_FATAL_FAILURE(askHealer());
    EXPECT_TRUE(box()->receiveButton()->disabled());
    EXPECT_TRUE(showsPicture("npic/npic_1839", box()->dayCell(today))) << "today's card is stamped as taken";
    screenshot("gift-journey-11-taken");
    // A point close to the screen's left edge, beside the box. This tap closes it, so the box is
    // asked for once more before the cross is tried.
    tap(Point{2, 160});
    ASSERT_TRUE(waitInRealTime([&] { return box() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(askHealer());
    tap(box()->closeButton());
    ASSERT_TRUE(waitInRealTime([&] { return box() == nullptr; }));
}

}  // namespace
}  // namespace nimbo
