/*
 * Learns a skill and follows it from the skill window to the HUD. The steps build on one another:
 * the cell must be learnt before its picture can be dragged to a key slot, and the slot must be
 * filled before the HUD's column is measured. Server answers are awaited by polling what the
 * window shows, together with the busy overlay being gone. The whole journey runs once for each
 * surface size in the list at the end.
 */
#include <algorithm>

#include <fmt/format.h>

#include "character/skill/GameSkill.h"
#include "engine/controls/ScrollView.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameShortcut.h"
#include "hud/PortraitFrame.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/popup/GameGc.h"
#include "windows/GoodsCell.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// A player who puts a fourth skill on his keys and fights with the HUD's column of skills, on each of the screens
/// that the game is played on.
class SkillJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
    // The size is part of the name, as in "skill-journey-column-960x640", so the runs on different
    // screens do not overwrite one another's pictures.
    std::string shot(std::string_view name) const {
        return fmt::format("{}-{}x{}", name, GetParam().width, GetParam().height);
    }
};

TEST_P(SkillJourney, AFourthSkillOnTheKeysStandsWholeInTheHudsColumn) {
    ASSERT_NO_FATAL_FAILURE(enterTheTownAtLevel(20));
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::skill));
    // Looked up again at each call, so a poll begun before the window is open sees null and goes
    // on waiting.
    const auto window = [] { return findWindow<GameSkill>(WindowId::skill); };
    const auto idle = [] { return !GameGc::isShow(); };
    ASSERT_TRUE(waitInRealTime([&] { return window() && window()->cell(3) && idle(); }));
    // Cells and key slots count from zero, so index 3 is the fourth.
    constexpr int fourth = 3;
    tap(window()->cell(fourth));
    tap(&window()->learnButton());
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture("npic/npic_1943", window()->cell(fourth)) && idle(); }));
    drag(window()->cell(fourth), window()->keySlot(fourth));
    ASSERT_TRUE(waitInRealTime([&] { return showsPictureFrom("props", window()->keySlot(fourth)) && idle(); }));

    // A passive skill still to learn tells what it does once, and what learning it takes.
    tap(window()->tabs().item(GameSkill::passiveTab));
    ASSERT_TRUE(waitInRealTime(idle));
    const auto texts = shownTexts(window());
    // Counts texts, not occurrences: the phrase in two labels gives 2 and fails, and so does its
    // absence, which gives 0.
    const auto telling = std::ranges::count_if(
        texts, [](const std::string& text) { return text.find("对目标造成") != std::string::npos; });
    EXPECT_EQ(telling, 1) << testing::PrintToString(texts);
    wait(0.5);
    screenshot(shot("skill-journey-passive"));
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::skill));

    GameControlPanel* hud = GameControlPanel::current();
    ASSERT_NE(hud, nullptr);
    ASSERT_NO_FATAL_FAILURE(switchThePanelsMode(*hud));
    ASSERT_EQ(hud->mode(), GameControlPanel::Mode::skills);
    auto* column = hud->pad()->childAs<ScrollView>(GameShortcut::columnTag);
    ASSERT_NE(column, nullptr);
    const Rect view = column->worldBounds();
    int buttons = 0;
    // Children that are not skill buttons are passed over and not counted.
    for (const auto& each : column->container().children()) {
        auto* button = dynamic_cast<SkButton*>(each.get());
        if (!button) continue;
        ++buttons;
        const Rect face = button->worldRect();
        // Half a unit is allowed for rounding: with the column's foot at 100, a button's foot at
        // 99.6 passes and one at 99.4 fails.
        EXPECT_GE(face.bottom(), view.bottom() - 0.5f) << "skill " << button->tag() << " is cut at the column's foot";
        EXPECT_LE(face.top(), view.top() + 0.5f) << "skill " << button->tag();
        // Measured against the screen itself, since a column that hangs off the screen could still
        // hold its buttons whole.
        EXPECT_GE(face.bottom(), 0) << "skill " << button->tag() << " is off the screen";
    }
    // Without this count a column with no buttons would pass, as the loop would check nothing.
    EXPECT_EQ(buttons, 4);
    screenshot(shot("skill-journey-column"));
}

INSTANTIATE_TEST_SUITE_P(Screens, SkillJourney, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
