/*
 * Plays one long visit to the flower window over the sandbox server: a flower is used from the
 * bag, one is sent from the stock, another kind is bought and sent, and a link leads on to the
 * charm ranking. The steps build on each other, since each charm value includes what was sent
 * before and the gold is compared with a reading taken just before the purchase. Waits in real
 * time stand wherever a server's answer has to reach the screen.
 */
#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/other/GameOtherRolePortrait.h"
#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "social/flower/GameSendFlower.h"
#include "social/flower/GameSendFlowerExt.h"
#include "social/ranking/GameRanking.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CountPicker.h"
#include "windows/GoodsCell.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using FlowerJourney = JourneyTest;

// Zero while there is no own player, so that a wait can poll it without a check of its own.
int32_t ownGold() {
    const auto& own = GameData::getInstance().ownPlayer;
    return own ? own->gold : 0;
}

TEST_F(FlowerJourney, UsesAFlowerFromTheBagSendsItBuysAnotherKindAndTurnsToTheCharmRanking) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    tap(findNode<GameControlPanel>()->featureIcon(feature::role));
    ASSERT_TRUE(waitForWindow<GamePortrait>(WindowId::portrait));
    wait(0.5f);
    tap(findWindow<GamePortrait>(WindowId::portrait)->tabBar().item(static_cast<int>(SheetTab::equipment)));
    GameKnapsack* bag = nullptr;
    // The bag is looked up afresh on each poll, and the pointer found last serves the taps below.
    // The screenshot in the message is taken only when the wait fails, since the streamed part is
    // not evaluated otherwise.
    ASSERT_TRUE(waitInRealTime(
        [&] {
            bag = findWindow<GameKnapsack>(WindowId::knapsack);
            return bag && bag->cell(11) && showsPicture("props/3091", bag->cell(11));
        },
        5))
        << (screenshot("flower-journey-0-bag"), "the flowers in the bag");
    tap(bag->cell(11));
    ASSERT_NE(findNode<GameKnapsackExt>(), nullptr);
    tap(findNode<GameKnapsackExt>()->button(BagAction::use));

    // The window counts as open only once it has card 1, which the checks and the first sending
    // use.
    auto* flowers = waitForWindowWith<GameSendFlower>(WindowId::sendFlower,
                                                      [](GameSendFlower& flowers) { return flowers.card(1); });
    ASSERT_NE(flowers, nullptr);
    EXPECT_TRUE(showsText("流浪剑客", flowers));
    EXPECT_TRUE(showsText("他的魅力值：520", flowers));
    EXPECT_TRUE(showsText("剩余：5", flowers->card(1)));
    wait(0.5f);
    screenshot("flower-journey-1-window");

    tap(flowers->sendButton(1));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture("pic/pic_6394", &flowers->flowerStage()); }));
    ASSERT_TRUE(waitInRealTime([&] { return showsText("剩余：4", flowers->card(1)); }));
    // One flower adds 99 to the 520 shown before.
    EXPECT_TRUE(showsText("他的魅力值：619", flowers));
    wait(0.3f);
    screenshot("flower-journey-2-sent");

    const int32_t goldBefore = ownGold();
    tap(flowers->sendButton(0));
    auto* dialog = findNode<GameSendFlowerExt>(flowers);
    ASSERT_NE(dialog, nullptr);
    tap(&dialog->picker().field());
    // The backspace clears a digit before 85 is typed; one step of ten then makes 95, where the
    // picker refuses another ten.
    type("\b85\n");
    wait(0.5f);
    tap(dialog->picker().stepper(10));
    EXPECT_EQ(dialog->picker().count(), 95);
    EXPECT_TRUE(dialog->picker().stepper(10)->disabled());
    screenshot("flower-journey-3-buy");
    tap(&dialog->buyButton());
    ASSERT_TRUE(waitInRealTime([&] { return ownGold() == goldBefore - 190; })) << "the gold falls";
    // Each of the 95 flowers costs 2 gold, 190 in all, and adds 9 charm: 619 + 855 = 1474.
    ASSERT_TRUE(waitInRealTime([&] { return showsText("他的魅力值：1474", flowers); }));

    // The character sheet beneath the flowers hears another player's sheet first, while it is open.
    exitPortrait();
    wait(2);
    tapText("小法师");
    ASSERT_TRUE(waitInRealTime([] {
        const auto* sheet = findNode<GameOtherRolePortrait>();
        return sheet && sheet->sheet();
    }));
    wait(0.5f);
    screenshot("flower-journey-4-sheet");
    tap(findNode<GameOtherRolePortrait>()->frame().closeButton());
    step();

    tap(&flowers->rankingLink());
    auto* ranking = waitForWindowWith<GameRanking>(
        WindowId::ranking, [](GameRanking& ranking) { return !ranking.list(5).entries.empty(); });
    ASSERT_NE(ranking, nullptr);
    // The ranking has taken the flower window's place, so the pointer to that window must not be
    // used from here on.
    EXPECT_EQ(findWindow(WindowId::sendFlower), nullptr);
    wait(0.5f);
    screenshot("flower-journey-5-charm-ranking");
}

}  // namespace
}  // namespace nimbo
