#include "character/skill/GameSkill.h"
#include "core/data/GameData.h"
#include "hud/GameControlPanel.h"
#include "hud/guide/GameGuide.h"
#include "hud/guide/GameGuideManage.h"
#include "sandbox/server/features/Tutorial.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "windows/GoodsCell.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using TutorialJourney = JourneyTest;

GameGuide* overlay() {
    return dynamic_cast<GameGuide*>(worldChild(WorldChild::guide));
}

TEST_F(TutorialJourney, ANewRoleIsGreetedWithARewardAndThenLearnsASkillAndPutsItOnAKey) {
    withServer([](sandbox::Server& server) { server.state<sandbox::Teaching>().newRoles = true; });
    ASSERT_NO_FATAL_FAILURE(logIn());

    // The greeting lets nothing but its reward button be touched.
    ASSERT_TRUE(waitInRealTime([] { return overlay() && findSprite("guide_8", overlay()); }));
    // It comes while the map is loading; the loading screen goes first.
    ASSERT_TRUE(waitInRealTime([] { return !worldChild(WorldChild::loading); }));
    tap(findSprite("guide_8", overlay()));

    // Then the lesson: each tap goes where the spotlight is, and the finger drags the learnt skill onto a key.
    ASSERT_TRUE(waitInRealTime([] { return overlay() && overlay()->guidance().guideId == 3; }));
    for (int step = 0; step < 12 && guide().guiding; ++step) {
        ASSERT_TRUE(waitInRealTime([] { return overlay() || !guide().guiding; }));
        if (!guide().guiding) break;
        GameGuide* shown = overlay();
        if (shown->guidance().swallowTouch) {
            tap(shown->guidance().targetRect.center());
        } else {
            auto* skills = findWindow<GameSkill>(WindowId::skill);
            ASSERT_NE(skills, nullptr);
            drag(skills->cell(skills->skillIndex()), skills->keySlot(0));
        }
        ASSERT_TRUE(waitInRealTime([&] { return overlay() != shown; }));
    }
    EXPECT_FALSE(guide().guiding);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(findWindow(WindowId::skill), nullptr);
    screenshot("tutorial-journey-end");
}

}  // namespace
}  // namespace nimbo
