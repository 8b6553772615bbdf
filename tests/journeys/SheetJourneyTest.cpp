/*
 * Plays the character sheet with the bag and the warehouse that open beside it, once for each of
 * three screen sizes. The first test walks through the sheet's pages, modes and tabs, compares its
 * figures with the HUD's, and then uses, splits and equips goods from the bag. The second opens
 * the warehouse from the bag and measures where the frames lie. Bag cells are addressed by
 * position, so the steps of the first test build on one another and cannot be reordered freely.
 */
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/sheet/AttributePanel.h"
#include "character/sheet/GamePortrait.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/PortraitFrame.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Creatures.h"
#include "sandbox/server/features/World.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "support/game/Legibility.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/TTCounterDown.h"
#include "windows/CountPicker.h"
#include "windows/Gauge.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/WorldLayers.h"
#include "world/actors/GameAction.h"
#include "world/actors/GameRole.h"
#include "world/actors/ModelFigure.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// A new player in the town, with the sheet, the bag and the sandbox that keeps his things, on each of the screens that
/// the game is played on.
class SheetJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
    // Puts the screen size into the name, so the runs do not overwrite each other's pictures:
    // "split" at 960 by 640 becomes "character-journey-split-960x640".
    std::string shot(std::string_view name) const {
        return fmt::format("character-journey-{}-{}x{}", name, GetParam().width, GetParam().height);
    }
};

// True when no wait overlay is up. The overlay would take a tap meant for what lies under it, so
// waits that come before a tap ask for this too.
bool idle() {
    return !GameGc::isShow();
}

TEST_P(SheetJourney, OpensTheSheetUsesAPotionSplitsAStackAndPutsOnAWeapon) {
    // Old enough to train and to choose whom to fight.
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(25));
    auto* hud = dynamic_cast<GameControlPanel*>(worldChild(WorldChild::hud));
    ASSERT_NE(hud, nullptr);
    // The icon may not be there yet on entry, and featureIcon gives null until it is.
    ASSERT_TRUE(waitInRealTime([&] { return hud->featureIcon(feature::role) != nullptr; }));
    tap(hud->featureIcon(feature::role));
    ASSERT_TRUE(appears("ID:"));
    auto* sheet = findWindow<GamePortrait>(WindowId::portrait);
    ASSERT_NE(sheet, nullptr);
    wait(0.5);
    screenshot(shot("attributes"));
    // The second page of cases holds the rest of the slots, each with its silhouette while nothing is worn there.
    PortraitLeftPanel* left = sheet->leftPanel();
    ASSERT_NE(left, nullptr);
    tap(&left->pageButton());
    ASSERT_EQ(left->shownPage(), 1);
    // The slot's number is part of its picture's name, and it is added to the message so that a
    // failure tells which silhouette is missing.
    for (const int slot : {26, 24, 25, 27, 22, 23, 20}) {
        EXPECT_TRUE(showsPicture(fmt::format("npic/eqMask_{}", slot), &left->page(1))) << slot;
    }
    wait(0.5);
    EXPECT_FALSE(left->page(0).visible()) << "the first page's cases do not show through the grey squares";
    screenshot(shot("second-page"));
    tap(&left->pageButton());
    ASSERT_EQ(left->shownPage(), 0);
    // The HUD and the sheet tell of one player: the same health and the same combat power.
    ASSERT_NE(sheet->attributePanel(), nullptr);
    int hp = 0, maxHp = 0;
    const std::string health = textOf(&sheet->attributePanel()->gauge(true));
    // The label must hold two whole numbers around a slash. With "133/200" sscanf converts both
    // and returns 2, and the share is 66.5, which rounds to 67%. The check that maxHp is above 0
    // keeps the division valid.
    ASSERT_EQ(std::sscanf(health.c_str(), "%d/%d", &hp, &maxHp), 2) << health;
    ASSERT_GT(maxHp, 0);
    // The portrait's bar rounds its share, as its label is drawn.
    EXPECT_TRUE(showsText(fmt::format("{}%", std::lround(hp * 100.0 / maxHp)), hud->portrait()));
    auto* combat = hud->child(GameControlPanel::combatTag)->childAs<TTCounterDown>(1);
    ASSERT_NE(combat, nullptr);
    EXPECT_TRUE(showsText(std::to_string(combat->number()), sheet->leftPanel())) << "the rating beside the job";

    // The fighting mode that the player chooses is the one that the sheet shows when it opens again.
    AttributePanel* attributes = sheet->attributePanel();
    ASSERT_NE(attributes, nullptr);
    const std::string peace = textOf(&attributes->modeText());
    tap(&attributes->arrow(true));
    // The old text is kept to compare with, as the new mode shows only when the label has changed;
    // waiting for the overlay alone could end before that.
    ASSERT_TRUE(waitInRealTime([&] { return !GameGc::isShow() && textOf(&attributes->modeText()) != peace; }));
    const std::string chosen = textOf(&attributes->modeText());
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::portrait));
    tap(hud->featureIcon(feature::role));
    ASSERT_TRUE(waitForWindowWith<GamePortrait>(
        WindowId::portrait, [](const GamePortrait& again) { return again.attributePanel() && !GameGc::isShow(); }));
    // The sheet was closed and opened again, so its pointer is fetched anew. The earlier left and
    // attributes pointers belong to the closed one and must not be used from here on.
    sheet = findWindow<GamePortrait>(WindowId::portrait);
    EXPECT_EQ(textOf(&sheet->attributePanel()->modeText()), chosen);
    wait(0.5);

    const std::vector<std::string> tabs{"equipment", "training", "states", "titles", "achievements"};
    // Tab 0 is the one the sheet opens with and was pictured above, so the loop starts at 1 and
    // the names are shifted by one: tab 1 takes tabs.at(0), "equipment". A tab added without a
    // name here makes at() throw.
    for (int tab = 1; tab < sheet->tabBar().itemCount(); ++tab) {
        tap(sheet->tabBar().item(tab));
        ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
        wait(0.5);
        expectReadable(*this, *windowContainer(), shot(tabs.at(tab - 1)), screenshot(shot(tabs.at(tab - 1))));
    }

    tap(sheet->tabBar().item(1));
    const auto bag = [] { return findWindow<GameKnapsack>(WindowId::knapsack); };
    // Waits for the window, for goods drawn in its grid and for the overlay to go, in that order,
    // because the grid can be asked for only once the window exists.
    ASSERT_TRUE(waitInRealTime([&] { return bag() && showsPictureFrom("props", &bag()->grid()) && idle(); }));
    const auto popup = [] { return findNode<GameKnapsackExt>(); };
    tap(bag()->cell(0));
    wait(0.5);
    expectReadable(*this, *popup(), shot("item-popup"), screenshot(shot("item-popup")));
    tap(popup()->button(BagAction::use));
    // One potion is used, which leaves 19 in the stack that is split next.
    ASSERT_TRUE(appears("19"));

    tap(bag()->cell(0));
    tap(popup()->button(BagAction::split));
    // The picker starts at 1, so two steps make 3, the count that the new stack in cell 3 must
    // show.
    for (int step = 0; step < 2; ++step) {
        tap(popup()->picker()->stepper(1));
        wait(0.4f);
    }
    screenshot(shot("split"));
    tap(findSprite("npic_1107", popup()));
    ASSERT_TRUE(waitInRealTime([&] { return bag()->cell(3) && showsText("3", bag()->cell(3)); }));

    // The figures of the sheet and of the world wear the sword that is put on.
    const auto figure = [&] { return picturesIn(sheet->leftPanel()->avatar()->frameNode()); };
    const auto inTheWorld = [] { return picturesIn(GameData::getInstance().getPlayer()->frameNode()); };
    // Taken before the sword is put on. The two figures must match here as well, so that their
    // match afterwards means that both have changed.
    const auto before = figure();
    EXPECT_EQ(before, inTheWorld());
    tap(bag()->cell(1));
    tap(popup()->button(BagAction::equip));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture("props/103", sheet->leftPanel()->caseAt(0)); }));
    // The case and the figure are awaited separately, since the sword's picture in the case does
    // not prove that the figure is already redrawn.
    ASSERT_TRUE(waitInRealTime([&] { return figure() != before && idle(); })) << "the sheet's figure wields it";
    EXPECT_EQ(figure(), inTheWorld()) << "and so does the role in the world";
    wait(0.5);
    screenshot(shot("equipped"));

    tap(sheet->frame().closeButton());
    ASSERT_TRUE(waitInRealTime([] { return windowContainer() == nullptr; }));
    wait(0.5);
    screenshot(shot("dressed-role"));
}

TEST_P(SheetJourney, OpensTheWarehouseBesideTheBagClearOfTheScreensEdgesAndTheHud) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(25));
    auto* hud = dynamic_cast<GameControlPanel*>(worldChild(WorldChild::hud));
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return hud->featureIcon(feature::role) != nullptr; }));
    tap(hud->featureIcon(feature::role));
    auto* sheet = waitForWindow<GamePortrait>(WindowId::portrait, Shown::answered);
    ASSERT_NE(sheet, nullptr);
    wait(0.5);
    tap(sheet->tabBar().item(1));
    ASSERT_TRUE(waitForWindow(WindowId::knapsack, Shown::answered));
    wait(0.5);
    // The button is found by its picture inside the bag's window, so the bag must be open and
    // answered first.
    tap(findSprite("npic_1097", findWindow(WindowId::knapsack)));
    ASSERT_TRUE(waitForWindow(WindowId::storage, Shown::answered));
    ASSERT_NE(findWindow(WindowId::knapsack), nullptr) << "the bag stays beside the warehouse";
    wait(0.5);
    const Screenshot shown = screenshot(shot("warehouse"));
    expectReadable(*this, *windowContainer(), shot("warehouse"), shown);

    // Each frame stands clear of the screen's sides, and the HUD shows nowhere between the two.
    const Rect screen{{}, windowSize()};
    std::vector<Rect> frames;
    // The order matters below: frames[0] is the warehouse on the left and frames[1] the bag on the
    // right.
    for (const WindowId id : {WindowId::storage, WindowId::knapsack}) {
        const auto* frame = findNode<WindowFrame>(findWindow(id));
        ASSERT_NE(frame, nullptr);
        const Rect box = frame->worldBounds();
        frames.push_back(box);
        // At least 4 must stay free on either side: on a screen from 0 to 960 the frame lies
        // between 4 and 956.
        EXPECT_GE(box.left(), screen.left() + 4) << static_cast<int>(id);
        EXPECT_LE(box.right(), screen.right() - 4) << static_cast<int>(id);
    }
    // The gap between the frames, from the warehouse's bottom to 30 above the higher top. With the
    // warehouse from 100 to 460 across and 50 to 550 up, and the bag starting at 500 with its top
    // at 560, it begins at 460, 50 and is 40 wide and 540 high.
    const Rect between{frames[0].right(), frames[0].bottom(), frames[1].left() - frames[0].right(),
                       std::max(frames[0].top(), frames[1].top()) + 30 - frames[0].bottom()};
    for (Node* part : shownNodes(hud)) {
        // Only sprites count, since a plain container can span the gap without drawing anything
        // there, and a fully transparent sprite shows nothing.
        if (!dynamic_cast<Sprite*>(part) || part->opacity() == 0) continue;
        const Rect box = part->worldBounds();
        // A part as wide as the screen is let through, as it cannot help crossing the gap.
        EXPECT_TRUE(box.intersection(between).empty() || box.size.width >= screen.size.width)
            << "the HUD shows between the frames at " << box.left() << "," << box.bottom();
    }
}

// Three shapes of screen: 3:2, 16:9 and 4:3. The generated names may hold only letters, digits and
// underscores, so a size with a fraction would not do here.
INSTANTIATE_TEST_SUITE_P(Screens, SheetJourney, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
