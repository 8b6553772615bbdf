#include <algorithm>

#include "core/data/GameData.h"
#include "engine/text/TextLabel.h"
#include "equipment/common/WorkCell.h"
#include "equipment/enhancement/CompoundTab.h"
#include "equipment/enhancement/InheritTab.h"
#include "equipment/enhancement/IntensifyTab.h"
#include "equipment/enhancement/RefineTab.h"
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/enhancement/ReinforcementExt.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/World.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/CurrencyStrip.h"
#include "windows/OptionColumn.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/WorldLayers.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// A player of some standing at the smith's: the enhancement window over the sandbox that keeps his equipment.
using EnhancementJourney = JourneyTest;

/// The refine level as the stars show it: a lit star plays its sparkle over the star's picture.
int litStars(Node* window) {
    return static_cast<int>(std::ranges::count_if(findSprites("npic/npic_5076", window), [](Sprite* star) {
        return star->parent() && star->parent()->children().size() > 1;
    }));
}

TEST_F(EnhancementJourney, RaisesTheSwordRefinesTheBeltToSevenAndCompoundsWithBoughtMaterials) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(45));
    auto* hud = dynamic_cast<GameControlPanel*>(worldChild(WorldChild::hud));
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return hud->featureIcon(feature::compound) != nullptr; }));
    tap(hud->featureIcon(feature::compound));
    const auto window = [] { return findWindow<Reinforcement>(WindowId::rein); };
    ASSERT_TRUE(
        waitInRealTime([&] { return window() && showsPictureFrom("props", &window()->grid()) && !GameGc::isShow(); }));
    const auto idle = [] { return !GameGc::isShow(); };

    tap(window()->grid().cell(0));
    ASSERT_TRUE(appears("强化2级"));
    tap(window()->actionButton(IntensifyTab::intensifyTag));
    ASSERT_TRUE(appears("强化3级"));
    ASSERT_TRUE(appears("50000"));
    wait(0.5);
    screenshot("enhancement-journey-intensify");

    tap(window()->tabBar().item(static_cast<int>(ReinTab::refine)));
    ASSERT_TRUE(waitInRealTime(idle));
    // The belt's detail: its stars, lit to its refine level, and its chance in the work panel.
    tap(window()->grid().cell(2));
    ASSERT_TRUE(waitInRealTime([&] { return showsText("精练石", window()) && idle(); }));
    EXPECT_LT(litStars(window()), 7);
    tap(findSprite("npic_5081", window()));
    ASSERT_TRUE(appears("7级"));
    tap(window()->actionButton(RefineTab::autoRefineTag));
    ASSERT_TRUE(waitInRealTime([&] { return litStars(window()) >= 7 && idle(); }));
    EXPECT_FALSE(window()->busy());
    wait(0.5);
    EXPECT_EQ(litStars(window()), 7) << "the run stops at its target";
    wait(0.5);
    screenshot("enhancement-journey-refine");

    tap(window()->tabBar().item(static_cast<int>(ReinTab::compound)));
    ASSERT_TRUE(waitInRealTime(idle));
    tap(window()->grid().cell(0));
    ASSERT_TRUE(appears("共计消费：18金币"));
    // The gold that the window shows pays for the materials.
    const auto gold = [&] { return std::stoll(findNode<CurrencyStrip>(window())->amount(Currency::gold)->text()); };
    const int64_t before = gold();
    tap(window()->actionButton(CompoundTab::buyTag));
    ASSERT_TRUE(waitInRealTime([&] { return gold() == before - 18; }));
    ASSERT_TRUE(appears("共计消费：0金币"));
    wait(0.5);
    EXPECT_TRUE(showsPicture("props/101", window()->grid().cell(0)));
    tap(window()->actionButton(CompoundTab::compoundTag));
    // The sword becomes the finer one, which has a picture of its own.
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture("props/102", window()->grid().cell(0)) && idle(); }))
        << testing::PrintToString(picturesIn(&window()->grid()));
    wait(0.5);
    screenshot("enhancement-journey-compound");
}

TEST_F(EnhancementJourney, GivesNoGrowthThatLowersTheNewSwordAndShowsTheBeltAgainAfterItsRise) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(45));
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::compound));
    const auto window = [] { return findWindow<Reinforcement>(WindowId::rein); };
    const auto idle = [] { return !GameGc::isShow(); };
    ASSERT_TRUE(waitInRealTime([&] { return window() && showsPictureFrom("props", &window()->grid()) && idle(); }));
    const auto gold = [&] { return std::stoll(findNode<CurrencyStrip>(window())->amount(Currency::gold)->text()); };
    const auto choose = [&](int cell) {
        tap(window()->grid().cell(cell));
        ReinforcementExt* form = nullptr;
        ASSERT_TRUE(waitInRealTime([&] { return (form = findNode<ReinforcementExt>(window())) != nullptr; }));
        tap(form->column()->button(0));
    };

    // The worn +1 sword as the old piece, the +4 sword of the bag as the new one: the server says why not, before and
    // when the player asks, and takes nothing.
    tap(window()->tabBar().item(static_cast<int>(ReinTab::inherit)));
    ASSERT_TRUE(waitInRealTime(idle));
    ASSERT_NO_FATAL_FAILURE(choose(0));
    TabBar* sides = nullptr;
    for (TabBar* bar : findAll<TabBar>(window())) {
        if (bar != &window()->tabBar()) sides = bar;
    }
    ASSERT_NE(sides, nullptr);
    tap(sides->item(1));
    ASSERT_TRUE(showsText("4", window()->grid().cell(0)));
    ASSERT_NO_FATAL_FAILURE(choose(0));
    constexpr std::string_view refusal = "新装备的成长高于旧装备，继承会使其降低";
    ASSERT_TRUE(appears(refusal));
    wait(0.5);
    screenshot("enhancement-journey-inherit");
    ASSERT_TRUE(waitInRealTime([&] { return !showsText(refusal) && idle(); }, 10));
    const int64_t before = gold();
    tap(window()->workCell(Reinforcement::pieceCell)->parent()->child(8));
    tap(window()->actionButton(InheritTab::inheritTag));
    ASSERT_TRUE(appears(refusal));
    ASSERT_TRUE(waitInRealTime(idle));
    EXPECT_EQ(gold(), before);
    EXPECT_TRUE(showsText("4", window()->grid().cell(0))) << "the new sword keeps its level";

    // The belt's rise with the shard bought: afterwards the panel shows the belt again with what its next rise takes,
    // and the grid still marks it.
    tap(window()->tabBar().item(static_cast<int>(ReinTab::deity)));
    ASSERT_TRUE(waitInRealTime([&] { return showsPictureFrom("props", &window()->grid()) && idle(); }));
    tap(window()->grid().cell(0));
    ASSERT_TRUE(appears("共计消费：20金币"));
    tap(window()->actionButton(CompoundTab::deityBuyTag));
    ASSERT_TRUE(appears("共计消费：0金币"));
    tap(window()->actionButton(CompoundTab::qualityUpTag));
    ASSERT_TRUE(appears("共计消费：20金币"));
    ASSERT_TRUE(waitInRealTime(idle));
    EXPECT_TRUE(showsPictureFrom("props", window()->workCell(Reinforcement::pieceCell)));
    EXPECT_TRUE(showsPicture("pic/pic_1012", window()->grid().cell(0)));
    wait(0.5);
    screenshot("enhancement-journey-deity");
}

}  // namespace
}  // namespace nimbo
