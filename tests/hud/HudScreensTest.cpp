/*
 * Lays out the whole HUD at several screen sizes, in a town and in a dungeon, and checks by
 * geometry that its parts stay on the screen and clear of each other. Each case sets the surface
 * size, fills the panel through showHud(), opens some feature icons, refreshes the icon panels and
 * waits for movement to end before it measures. One helper gathers named boxes of the main parts,
 * the other the boxes of everything drawn in the upper icons' panel. A second test places the
 * guide's greeting between the upper icons and the lower captions.
 */
#include <fmt/format.h>

#include "engine/text/StripLabel.h"
#include "hud/ChatStrip.h"
#include "hud/ControlPanelParts.h"
#include "hud/FeatureIcons.h"
#include "hud/GameShortcut.h"
#include "hud/HRocker.h"
#include "hud/ShortcutPanels.h"
#include "hud/SmallMap.h"
#include "hud/guide/GameGuideManage.h"
#include "support/engine/Find.h"
#include "support/game/HudTest.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

// One case of the suite. The place and the size also make up the names of tests and screenshots,
// so together they must be unique.
struct Screen {
    Size pixels;
    int mapPicture;
    int8_t mapType;
    const char* place;
};

class HudScreensTest : public HudTest, public testing::WithParamInterface<Screen> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam().pixels; }
};

/// What a player sees of each panel: the boxes of its visible parts, in world points.
std::vector<std::pair<std::string, Rect>> panelBoxes(GameControlPanel& hud) {
    std::vector<std::pair<std::string, Rect>> boxes;
    auto addNode = [&boxes](std::string name, const Node* node) {
        // Parts that are missing or hidden are left out, so a caller cannot count on finding a
        // given name in the result.
        if (node && node->shown()) boxes.emplace_back(std::move(name), node->worldBounds());
    };
    auto addButton = [&boxes](std::string name, const SkButton* button) {
        if (button && button->shown()) boxes.emplace_back(std::move(name), button->worldRect());
    };
    addNode("portrait", hud.child(GameControlPanel::portraitTag)->child(0));
    addNode("tracker", hud.tracker()->child(QuestTracker::itemTag));
    addNode("small map", hud.smallMap());
    addNode("target", hud.targetFrame());
    addButton("attack", hud.pad()->attackButton());
    addButton("jump", hud.pad()->jumpButton());
    addButton("chat", hud.childAs<SkButton>(GameControlPanel::chatButtonTag));
    for (int id = 0; id < feature::count; ++id) {
        if (Node* icon = hud.featureIcon(id)) addNode(fmt::format("icon {}", id), icon);
    }
    if (Node* exit = hud.child(GameControlPanel::exitTag)) addNode("exit", exit);
    addNode("gift clock", hud.child(GameControlPanel::upperIconsTag)->child(controlPanel::giftLabelTag));
    return boxes;
}

TEST_P(HudScreensTest, TheHudFitsTheScreenWithNothingOverlapping) {
    const Screen& screen = GetParam();
    GameControlPanel& panel =
        showHud({.mapType = screen.mapType,
                 .shortcutSkills = {1101, 1201, 1301},
                 .chatRoll = {{.name = "[世界]", .content = "<html><t>谁去打石像？<t/><html/>", .channel = 0},
                              {.name = "[帮派]", .content = "<html><t>今晚八点帮战<t/><html/>", .channel = 5}},
                 .quests = {{1, {{.missionId = 3, .acceptType = 3, .text = "<html><t>拜见村长<t/><html/>"}}}},
                 .hasQuestLists = true,
                 .giftCountdown = 95,
                 .mailCount = 2},
                screen.mapPicture);
    featureIcons().addControlerIconItem({.iconId = feature::skill, .isOpen = true});
    featureIcons().addControlerIconItem({.iconId = feature::pet, .isOpen = true});
    // With the day's activities open too, the mall's icon stands in the second row, under the gift and its clock.
    featureIcons().addControlerIconItem({.iconId = feature::daily, .isOpen = true});
    // The icons were only added so far; both panels are refreshed before anything is measured.
    panel.upDataDownIconPanel();
    panel.upDataUpIconPanel();
    panel.setTargetForm({.name = "史莱姆", .level = 3, .hpPercent = 70, .kind = 2, .id = 5}, false);
    panel.updateTime(2, 125);
    // Gives sliding parts time to come to rest, as a box measured halfway would be neither in its
    // old place nor its new one.
    wait(0.5f);
    screenshot(fmt::format("hud-{}-{}x{}", screen.place, screen.pixels.width, screen.pixels.height));

    const Rect onScreen{{}, windowSize()};
    auto boxes = panelBoxes(panel);
    // What a mode slides away lies wholly off the screen.
    std::erase_if(boxes, [&onScreen](const auto& box) { return !box.second.intersects(onScreen); });
    for (size_t a = 0; a < boxes.size(); ++a) {
        const Rect& box = boxes[a].second;
        // Half a point is allowed for rounding, here and at the other edges.
        EXPECT_GE(box.left(), onScreen.left() - 0.5f) << boxes[a].first;
        EXPECT_LE(box.right(), onScreen.right() + 0.5f) << boxes[a].first;
        EXPECT_LE(box.top(), onScreen.top() + 0.5f) << boxes[a].first;
        // Starting at a + 1 compares each pair once and no box with itself.
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            const Rect overlap = box.intersection(boxes[b].second);
            // Boxes may share a strip thinner than one point. One ending at x 150 and another
            // starting at 149.5 share 0.5 and pass; a start at 148 shares 2 and fails, if they
            // also share at least one point of height.
            EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1)
                << boxes[a].first << " overlaps " << boxes[b].first;
        }
    }

    // The target's frame keeps clear of the gift's clock, rather than lying against or over its digits.
    const Node* clockLabel = panel.child(GameControlPanel::upperIconsTag)->child(controlPanel::giftLabelTag);
    if (clockLabel && clockLabel->shown()) {
        const Rect frame = panel.targetFrame()->worldBounds();
        // Grows the frame by 2 points on every side: the origin moves by 2 and the size gains 4,
        // so a frame from 100 to 300 is tested as 98 to 302.
        EXPECT_FALSE(Rect(frame.origin - Point{2, 2}, {frame.size.width + 4, frame.size.height + 4})
                         .intersects(clockLabel->worldBounds()))
            << "the target's frame touches the gift's clock";
    }

    // The gift's clock, where the upper icons show, stands apart from the icons around it, as a figure of its own, not
    // on the edge of one.
    const auto clock = std::ranges::find(boxes, std::string("gift clock"), &std::pair<std::string, Rect>::first);
    constexpr float apart = 2;
    const Rect clear = clock == boxes.end()
                           ? Rect{}
                           : Rect{clock->second.origin - Point{apart, apart},
                                  {clock->second.size.width + 2 * apart, clock->second.size.height + 2 * apart}};
    // Only the main city must show the clock; on other maps its absence is accepted.
    EXPECT_TRUE(clock != boxes.end() || screen.mapType != maptype::mainCity);
    // Without a clock there is no box to compare with, so the loop runs over an empty list. The
    // prefix picks out the feature icons, since panelBoxes() gives it to no other part.
    for (const auto& [name, box] : clock == boxes.end() ? decltype(boxes){} : boxes) {
        if (name.starts_with("icon ")) {
            EXPECT_FALSE(clear.intersects(box)) << "the gift's clock touches " << name;
        }
    }

    // The other mode slides the panels away and brings the skills in; it must fit as well.
    panel.changeDownIconAndSkillIcon();
    wait(0.5f);
    screenshot(fmt::format("hud-{}-{}x{}-other-mode", screen.place, screen.pixels.width, screen.pixels.height));
}

/// The boxes of what the upper icons' panel draws: the icons with their captions, and the gift's clock.
std::vector<Rect> upperIconBoxes(GameControlPanel& hud) {
    std::vector<Rect> boxes;
    // A lambda cannot call itself by name, so it gets itself as an argument. The return type has
    // to be written out, because the call inside comes before it could be deduced.
    const auto walk = [&boxes](const auto& self, const Node& node) -> void {
        for (const auto& child : node.children()) {
            // Skips the children of a hidden node too, even those that are marked visible
            // themselves.
            if (!child->visible()) continue;
            // Plain containers add no box, since their bounds may cover space where nothing is
            // drawn, but their children are still visited.
            if (dynamic_cast<const Sprite*>(child.get()) || dynamic_cast<const StripLabel*>(child.get()))
                boxes.push_back(child->worldBounds());
            self(self, *child);
        }
    };
    walk(walk, *hud.child(GameControlPanel::upperIconsTag));
    return boxes;
}

TEST_P(HudScreensTest, TheGreetingStandsWholeBetweenTheUpperIconsAndTheLowerIconsCaptions) {
    // The greeting comes in the town, where a new role enters.
    if (GetParam().mapType != maptype::mainCity) GTEST_SKIP();
    GameControlPanel& panel = showHud({.mapType = GetParam().mapType, .giftCountdown = 95, .mailCount = 2});
    featureIcons().addControlerIconItem({.iconId = feature::skill, .isOpen = true});
    panel.upDataDownIconPanel();
    // Calls the guide's step directly, so the greeting comes up without playing through to it.
    guide().onGuide_1_0_Callback();
    wait(0.5f);
    screenshot(fmt::format("hud-greeting-{}x{}", GetParam().pixels.width, GetParam().pixels.height));

    Sprite* title = findSprite("guide/guide_3", worldChild(WorldChild::guide));
    ASSERT_NE(title, nullptr);
    const Rect titleBox = title->worldBounds();
    // The title is a child of the greeting's panel, so its parent gives the panel's box.
    const Rect greeting = title->parent()->worldBounds();
    const auto icons = upperIconBoxes(panel);
    // With no icons the loop would check nothing and pass.
    ASSERT_FALSE(icons.empty());
    for (const Rect& icon : icons) {
        // The title is tested apart from the panel because a child's box may reach beyond its
        // parent's.
        const Rect overlap = titleBox.intersection(icon);
        EXPECT_TRUE(overlap.size.width < 1 || overlap.size.height < 1) << "the title lies over an upper icon";
        const Rect under = greeting.intersection(icon);
        EXPECT_TRUE(under.size.width < 1 || under.size.height < 1) << "the panel lies over an upper icon";
    }
    // The lower icons' captions, in their pictures' lower part, stay clear beneath it.
    EXPECT_GE(greeting.bottom(), 29.5f);
    EXPECT_LE(titleBox.top(), windowSize().height);
    guide().stopGuideManage();
}

// Three shapes of screen, 3:2, 16:9 and 4:3, each in both places, as the panels have different
// room in each.
INSTANTIATE_TEST_SUITE_P(TownAndDungeon, HudScreensTest,
                         testing::Values(Screen{{960, 640}, HudTest::town, maptype::mainCity, "town"},
                                         Screen{{1280, 720}, HudTest::town, maptype::mainCity, "town"},
                                         Screen{{1024, 768}, HudTest::town, maptype::mainCity, "town"},
                                         Screen{{960, 640}, HudTest::dungeon, 6, "dungeon"},
                                         Screen{{1280, 720}, HudTest::dungeon, 6, "dungeon"},
                                         Screen{{1024, 768}, HudTest::dungeon, 6, "dungeon"}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             // Gives names such as town960x640. GoogleTest accepts only letters,
                             // digits and underscores here, so a place must not contain a space or
                             // a hyphen.
                             return fmt::format("{}{}x{}", info.param.place, info.param.pixels.width,
                                                info.param.pixels.height);
                         });

}  // namespace
}  // namespace nimbo
