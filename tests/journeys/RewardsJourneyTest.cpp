#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "rewards/RewardParts.h"
#include "rewards/recieve/CheckinTab.h"
#include "rewards/recieve/GameRewardRecieve.h"
#include "rewards/recieve/LevelGiftsTab.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "windows/CellGrid.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

class RewardsJourney : public JourneyTest {};

TEST_F(RewardsJourney, SignsInForTheDayAndTakesALevelGift) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    ASSERT_TRUE(waitInRealTime([] { return gameWorld() && gameWorld()->features().haveCheckInOk != 0; }));

    Node* icon = findNode<GameControlPanel>()->featureIcon(feature::welfare);
    ASSERT_NE(icon, nullptr);
    tap(icon);
    auto* rewards = findWindow<GameRewardRecieve>(WindowId::rewardRecieve);
    ASSERT_NE(rewards, nullptr);
    CheckinTab& checkin = *rewards->tabAs<CheckinTab>(RewardsTab::checkin);
    LevelGiftsTab& gifts = *rewards->tabAs<LevelGiftsTab>(RewardsTab::levelGifts);
    ASSERT_TRUE(waitInRealTime([&] { return checkin.info().has_value(); }));
    const int day = checkin.info()->SignedDays;
    wait(0.5f);
    screenshot("rewards-journey-1-month");

    tap(checkin.grid()->cell(day));
    ASSERT_TRUE(waitInRealTime([&] { return checkin.info()->SignedDays == day + 1; }));
    wait(0.5f);
    EXPECT_TRUE(isStamped(*checkin.grid()->cell(day)));
    ASSERT_TRUE(waitInRealTime([] { return gameWorld()->features().haveCheckInOk == 0; }));
    screenshot("rewards-journey-2-signed");

    wait(0.5f);
    tap(rewards->tabBar()->item(static_cast<int>(RewardsTab::levelGifts)));
    ASSERT_TRUE(waitInRealTime([&] { return !gifts.GiftLevelVtr().empty(); }));
    wait(0.5f);
    const size_t giftCount = gifts.GiftLevelVtr().size();
    SkButton* take = gifts.levelButton(0);
    ASSERT_NE(take, nullptr);
    ASSERT_FALSE(take->disabled()) << "the level-10 gift is open to the player";
    screenshot("rewards-journey-3-level-gifts");
    tap(take);
    ASSERT_TRUE(waitInRealTime([&] { return gifts.GiftLevelVtr().size() == giftCount - 1; }));
    wait(0.5f);
    EXPECT_NE(gifts.GiftLevelVtr().front().Level, 10);
    screenshot("rewards-journey-4-gift-taken");

    // Opened again, the month remembers the day and the gift stays taken.
    tap(findNode<WindowFrame>(rewards)->closeButton());
    wait(0.5f);
    ASSERT_EQ(findWindow(WindowId::rewardRecieve), nullptr);
    auto* again = dynamic_cast<GameRewardRecieve*>(gotoRewardRecieve(1));
    ASSERT_NE(again, nullptr);
    const LevelGiftsTab& giftsAgain = *again->tabAs<LevelGiftsTab>(RewardsTab::levelGifts);
    ASSERT_TRUE(waitInRealTime([&] { return !giftsAgain.GiftLevelVtr().empty(); }));
    EXPECT_EQ(giftsAgain.GiftLevelVtr().size(), giftCount - 1);
}

}  // namespace
}  // namespace nimbo
