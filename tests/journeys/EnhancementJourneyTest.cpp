#include <algorithm>

#include "core/data/GameData.h"
#include "engine/text/TextLabel.h"
#include "equipment/enhancement/CompoundTab.h"
#include "equipment/enhancement/IntensifyTab.h"
#include "equipment/enhancement/RefineTab.h"
#include "equipment/enhancement/Reinforcement.h"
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

}  // namespace
}  // namespace nimbo
