#include "core/data/GameData.h"
#include "equipment/common/WorkCell.h"
#include "equipment/gemdraw/Gemdraw.h"
#include "equipment/gemdraw/GemdrawExt.h"
#include "equipment/gems/GameGemstone.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/World.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/WorldLayers.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// A player at level 45 with the bag's rubies: the gem window and the gem draw over the sandbox.
using GemJourney = JourneyTest;

constexpr std::string_view ruby = "props/400", pureRuby = "props/428";

/// The cells of the grid that show that picture.
int cellsShowing(std::string_view picture, const PagedGrid& grid) {
    int showing = 0;
    for (int index = 0; index < grid.cellCount(); ++index) showing += findSprite(picture, grid.cell(index)) != nullptr;
    return showing;
}

TEST_F(GemJourney, CombinesRubiesSetsOneIntoTheSwordPurifiesOneAndDrawsForFree) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(45));
    auto* hud = dynamic_cast<GameControlPanel*>(worldChild(WorldChild::hud));
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return hud->featureIcon(feature::gemstone) != nullptr; }));
    tap(hud->featureIcon(feature::gemstone));
    const auto window = [] { return findWindow<GameGemstone>(WindowId::gemstone); };
    const auto idle = [] { return !GameGc::isShow(); };
    ASSERT_TRUE(waitInRealTime([&] { return window() && showsPictureFrom("props", window()->upperGrid()) && idle(); }));

    tap(window()->upperGrid()->cell(0));
    ASSERT_TRUE(appears("1000银币"));
    tap(window()->actionButton(GameGemstone::synthesiseOnce));
    ASSERT_TRUE(appears("51000"));
    // Three rubies of the stack make one of the next grade, which has a cell of its own.
    ASSERT_TRUE(waitInRealTime([&] { return cellsShowing(ruby, *window()->upperGrid()) == 2 && idle(); }));
    EXPECT_TRUE(showsText("7", window()->upperGrid()->cell(0)));
    wait(0.5);
    screenshot("gem-journey-synthesis");

    tap(window()->tabBar().item(static_cast<int>(GemTab::inlay)));
    ASSERT_TRUE(waitInRealTime([&] { return showsPictureFrom("props", window()->upperGrid()) && idle(); }));
    tap(window()->upperGrid()->cell(0));
    ASSERT_TRUE(appears("已镶嵌0个宝石"));
    tap(window()->lowerGrid()->cell(0));
    tap(window()->actionButton(GameGemstone::inlayGem));
    ASSERT_TRUE(appears("已镶嵌1个宝石"));
    const auto hole = [&] { return window()->panelCell(GameGemstone::firstHoleCell); };
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture(ruby, hole()) && idle(); }));
    wait(0.5);
    screenshot("gem-journey-inlay");

    // The filled hole, chosen, carries the mark; the ruby then comes out of it again and back into the gems to set.
    // Tapped where a finger lands, off its middle.
    const Rect holeBox = hole()->worldBounds();
    tap(Point{holeBox.left() + 12, holeBox.bottom() + 12});
    EXPECT_TRUE(showsPicture("pic/pic_6138", hole()));
    tap(window()->actionButton(GameGemstone::removeGem));
    ASSERT_TRUE(appears("已镶嵌0个宝石"));
    ASSERT_TRUE(waitInRealTime([&] { return !showsPicture(ruby, hole()) && idle(); }));
    EXPECT_FALSE(showsPicture("pic/pic_6138", hole()));
    EXPECT_TRUE(showsPicture(ruby, window()->lowerGrid()));
    wait(0.5);
    screenshot("gem-journey-removal");

    tap(window()->tabBar().item(static_cast<int>(GemTab::purify)));
    ASSERT_TRUE(waitInRealTime([&] { return showsPictureFrom("props", window()->upperGrid()) && idle(); }));
    tap(window()->upperGrid()->cell(0));
    ASSERT_TRUE(waitInRealTime(idle));
    // Purified, one ruby leaves the stack for a pure gem of its own, and the silver pays for it.
    EXPECT_TRUE(showsText("7", window()->upperGrid()->cell(0)));
    EXPECT_FALSE(showsPicture(ruby, window()->lowerGrid()));
    tap(window()->actionButton(GameGemstone::purify));
    ASSERT_TRUE(waitInRealTime([&] { return showsText("6", window()->upperGrid()->cell(0)) && idle(); }));
    // The pure ruby is a crystal of its own, and gives more than the plain one.
    EXPECT_FALSE(showsPicture(ruby, window()->lowerGrid()));
    EXPECT_TRUE(showsPicture(pureRuby, window()->lowerGrid())) << "the pure gem among those to purify with";
    EXPECT_TRUE(showsText("50300", window()));

    // One pure ruby of the five that a synthesis takes: the server says so, and the panel keeps what it showed.
    tap(window()->tabBar().item(static_cast<int>(GemTab::pureSynthesis)));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture(pureRuby, window()->upperGrid()) && idle(); }));
    tap(window()->upperGrid()->cell(0));
    ASSERT_TRUE(appears("镶嵌后攻击+10"));
    ASSERT_TRUE(waitInRealTime(
        [&] { return showsPictureFrom("props", window()->panelCell(GameGemstone::productCell)) && idle(); }));
    tap(window()->actionButton(GameGemstone::pureSynthesiseOnce));
    ASSERT_TRUE(appears("需要五颗相同的宝石"));
    ASSERT_TRUE(waitInRealTime(idle));
    EXPECT_TRUE(showsPictureFrom("props", window()->panelCell(GameGemstone::productCell)));
    EXPECT_TRUE(showsPicture(pureRuby, window()->upperGrid()));
    wait(0.5);
    screenshot("gem-journey-pure-synthesis");
    tap(window()->closeButton());
    ASSERT_TRUE(waitInRealTime([&] { return !window(); }));

    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::getGem));
    const auto draw = [] { return findWindow<Gemdraw>(WindowId::ldStoneView); };
    ASSERT_TRUE(waitInRealTime([&] { return draw() && draw()->chest(Gemdraw::leftChestTag) && idle(); }));
    tap(draw()->chest(Gemdraw::leftChestTag));
    ASSERT_TRUE(waitInRealTime([&] { return draw()->result() != nullptr; }));
    ASSERT_TRUE(appears("10分00秒"));
    // Each gem's name stands inside its cell.
    const auto names = findAll<SkLabelExtHTML>(draw()->result());
    ASSERT_FALSE(names.empty());
    for (SkLabelExtHTML* name : names) {
        const Rect cell = name->parent()->worldBounds();
        const Rect text = name->worldBounds();
        EXPECT_GE(text.bottom(), cell.bottom()) << name->getUrlString();
        EXPECT_LE(text.top(), cell.top()) << name->getUrlString();
    }
    wait(0.5);
    screenshot("gem-journey-draw");
}

}  // namespace
}  // namespace nimbo
