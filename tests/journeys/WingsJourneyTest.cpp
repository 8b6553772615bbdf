#include <fmt/format.h>

#include "core/data/GameData.h"
#include "equipment/soulstar/GameSoulStar.h"
#include "equipment/soulstar/GameSoulStarExt.h"
#include "equipment/soulstar/SoulStarInfo.h"
#include "equipment/wings/GameWings.h"
#include "equipment/wings/MetamorphosisTab.h"
#include "equipment/wings/StrengtheningTab.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/World.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/AvatarPreview.h"
#include "windows/CellGrid.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/actors/ModelFigure.h"
#include "world/registry/WindowRegistry.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

/// A player who has just had his first wings: he grows them, buys another pair, wears both in turn, and looks at his
/// soul stars, on each of the screens that the game is played on.
class WingsJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
    std::string shot(std::string_view name) const {
        return fmt::format("{}-{}x{}", name, GetParam().width, GetParam().height);
    }
    static GameRole* role() {
        GameSpriteManage* sprites = GameData::getInstance().getManage();
        return sprites ? sprites->role() : nullptr;
    }
    static bool idle() { return !GameGc::isShow(); }
    /// The pictures that the role's figure in the world is drawn from: its body and what it wears.
    static std::set<std::string> roleWears() {
        return role() ? picturesIn(role()->frameNode()) : std::set<std::string>{};
    }
    /// The same of the figure in the window.
    static std::set<std::string> figureWears() {
        auto* window = findWindow<GameWings>(WindowId::wings);
        auto* figure = window ? findNode<GameAction>(&window->preview()) : nullptr;
        return figure ? picturesIn(figure->frameNode()) : std::set<std::string>{};
    }
    /// What a wings row's button reads: activate (beside its price), put on, or greyed "in use".
    static constexpr std::string_view activate = "npic/npic_5277", putOn = "npic/npic_5285", inUse = "npic/npic_5368";
};

TEST_P(WingsJourney, StrengthensTheWingsThenActivatesAndWearsOthersAsTheRoleInTheWorldShows) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(45));
    ASSERT_TRUE(waitInRealTime([] { return featureIcons().iconIsOpen(feature::wings); }));
    const BagSight before = lookInTheBag({});
    const auto bare = roleWears();
    ASSERT_FALSE(bare.empty());
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::wings));
    const auto window = [] { return findWindow<GameWings>(WindowId::wings); };
    ASSERT_TRUE(appears("翠羽之翼"));
    ASSERT_TRUE(waitInRealTime(idle));
    const Rect frameBox = window()->frame().worldBounds();
    EXPECT_LE(frameBox.top() + window()->frame().plateOverhang(), windowSize().height) << "the title plate is whole";
    EXPECT_GE(frameBox.bottom(), 0);
    StrengtheningTab& strong = *window()->tabAs<StrengtheningTab>(WingsTabId::strengthening);
    EXPECT_TRUE(appears("生命：200"));
    EXPECT_TRUE(appears("经验值：0.0%"));
    EXPECT_TRUE(appears("未使用"));

    tap(strong.strengthenButton());
    ASSERT_TRUE(appears("经验值：12.5%"));
    ASSERT_TRUE(waitInRealTime(idle));
    for (int more = 0; more < 7; ++more) {
        wait(0.4);
        tap(strong.strengthenButton());
        ASSERT_TRUE(waitInRealTime(idle));
    }
    ASSERT_TRUE(appears("第2阶"));
    ASSERT_TRUE(appears("生命：600"));
    wait(1);
    screenshot(shot("wings-journey-strengthened"));

    tap(window()->tabBar().item(1));
    ASSERT_TRUE(appears("价格: 200"));
    ASSERT_TRUE(waitInRealTime(idle));
    MetamorphosisTab& change = *window()->tabAs<MetamorphosisTab>(WingsTabId::metamorphosis);
    ASSERT_TRUE(showsPicture(activate, change.list()->cell(1)));
    const auto worn = roleWears();
    tap(change.rowButton(1));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture(inUse, change.list()->cell(1)) && idle(); }));
    // Both figures put the new wings on.
    ASSERT_TRUE(waitInRealTime([&] { return roleWears() != worn; }));
    const auto second = roleWears();
    EXPECT_EQ(figureWears(), second);

    wait(0.4);
    tap(change.rowButton(0));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture(inUse, change.list()->cell(0)) && idle(); }));
    EXPECT_TRUE(showsPicture(putOn, change.list()->cell(1)));
    EXPECT_FALSE(showsPicture(inUse, change.list()->cell(1)));
    EXPECT_TRUE(change.rowButton(0)->disabled());
    EXPECT_FALSE(change.rowButton(1)->disabled());
    ASSERT_TRUE(waitInRealTime([&] { return roleWears() != second; }));
    const auto first = roleWears();
    EXPECT_NE(first, bare);
    EXPECT_EQ(figureWears(), first);
    wait(1);
    screenshot(shot("wings-journey-metamorphosis"));

    // The frost wings cost more gold than is left: the server says so, and the figure keeps the wings worn.
    wait(0.4);
    tap(change.rowButton(3));
    ASSERT_TRUE(appears("金币不足"));
    ASSERT_TRUE(waitInRealTime(idle));
    EXPECT_TRUE(showsPicture(activate, change.list()->cell(3)));
    EXPECT_TRUE(showsText("价格: ", change.list()->cell(3)));
    EXPECT_TRUE(showsPicture(inUse, change.list()->cell(0)));
    EXPECT_EQ(figureWears(), first);
    EXPECT_EQ(roleWears(), first);
    screenshot(shot("wings-journey-refused"));

    tap(window()->frame().closeButton());
    ASSERT_TRUE(waitForWindowGone(WindowId::wings));
    wait(1);
    screenshot(shot("wings-journey-worn"));

    // Opened again, the window lists the wings worn as in use.
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::wings));
    ASSERT_TRUE(appears("暗夜之翼"));
    ASSERT_TRUE(waitInRealTime(idle));
    EXPECT_TRUE(showsText("使用中", window()->tabAs<StrengtheningTab>(WingsTabId::strengthening)->list()->cell(0)));
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::wings));
    // The bag's money tells what the wings cost: eight strengthenings for silver and one pair for gold.
    const BagSight after = lookInTheBag({});
    EXPECT_EQ(after.silver, before.silver - 8000);
    EXPECT_EQ(after.gold, before.gold - 200);
}

TEST_P(WingsJourney, DragsASoulStarIntoTheRingLooksAtOneAndOpensTheStore) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(45));
    ASSERT_TRUE(waitInRealTime([] { return featureIcons().iconIsOpen(feature::soulStar); }));
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::soulStar));
    const auto window = [] { return findWindow<GameSoulStar>(WindowId::soulStar); };
    ASSERT_TRUE(waitInRealTime([&] { return window() != nullptr; }));
    GameSoulStar& stars = *window();

    // A star is drawn by its goods picture: it leaves its cell for the ring's open slot, and a locked one sends it
    // back.
    ASSERT_TRUE(showsPictureFrom("props", stars.bagCell(2)));
    EXPECT_FALSE(showsPictureFrom("props", stars.ringSlot(1)));
    drag(stars.bagCell(2), stars.ringSlot(1)->worldBounds().center());
    EXPECT_TRUE(showsPictureFrom("props", stars.ringSlot(1)));
    EXPECT_FALSE(showsPictureFrom("props", stars.bagCell(2)));
    ASSERT_TRUE(showsPictureFrom("props", stars.bagCell(3)));
    drag(stars.bagCell(3), stars.ringSlot(4)->worldBounds().center());
    EXPECT_TRUE(showsPictureFrom("props", stars.bagCell(3))) << "a locked slot sends it back";
    EXPECT_FALSE(showsPictureFrom("props", stars.ringSlot(4)));
    wait(1);
    screenshot(shot("soulstar-journey-ring"));

    tap(stars.ringSlot(1));
    ASSERT_NE(stars.layer(), nullptr);
    EXPECT_TRUE(showsText("LV:2", stars.layer()));
    screenshot(shot("soulstar-journey-detail"));
    tap(Point{30, 30});
    EXPECT_EQ(stars.layer(), nullptr);

    tap(stars.button(2));
    ASSERT_NE(stars.layer(), nullptr);
    EXPECT_EQ(stars.layer()->storeList()->rowCount(), 7);
    screenshot(shot("soulstar-journey-store"));
    tap(stars.layer()->closeButton());
    EXPECT_EQ(stars.layer(), nullptr);
    tap(stars.frame().closeButton());
    ASSERT_TRUE(waitForWindowGone(WindowId::soulStar));
}

INSTANTIATE_TEST_SUITE_P(Screens, WingsJourney, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
