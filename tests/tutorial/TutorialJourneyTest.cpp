#include "character/skill/GameSkill.h"
#include "core/data/GameData.h"
#include "hud/GameControlPanel.h"
#include "hud/guide/GameGuide.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/book/GamePetBook.h"
#include "pets/layer/GamePetLayer.h"
#include "sandbox/server/features/Pets.h"
#include "sandbox/server/features/Tutorial.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "windows/GoodsCell.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

GameGuide* overlay() {
    return dynamic_cast<GameGuide*>(worldChild(WorldChild::guide));
}

class TutorialJourney : public JourneyTest {
protected:
    /// Waits for the lesson, then taps where each spotlight points until it ends, which the server may answer with
    /// the next lesson at once. The one step that lets the finger through is the skill lesson's, whose finger drags
    /// the learnt skill onto a key.
    void followLesson(int chain, int most) {
        ASSERT_TRUE(waitInRealTime([chain] { return overlay() && overlay()->guidance().guideId == chain; }));
        for (int step = 0; step < most; ++step) {
            ASSERT_TRUE(waitInRealTime([] { return overlay() || !guide().guiding; }));
            GameGuide* shown = overlay();
            if (!shown || shown->guidance().guideId != chain) return;
            if (shown->guidance().swallowTouch) {
                tap(shown->guidance().targetRect.center());
            } else {
                auto* skills = findWindow<GameSkill>(WindowId::skill);
                ASSERT_NE(skills, nullptr);
                drag(skills->cell(skills->skillIndex()), skills->keySlot(0));
            }
            ASSERT_TRUE(waitInRealTime([&] { return overlay() != shown; }));
        }
        ADD_FAILURE() << "the lesson goes on past " << most << " steps";
    }
};

TEST_F(TutorialJourney, ANewRoleIsGreetedLearnsASkillAndThenSendsAPetToFight) {
    withServer([](sandbox::Server& server) { server.state<sandbox::Teaching>().newRoles = true; });
    ASSERT_NO_FATAL_FAILURE(logIn());
    // Every pet rests, so that the one out at the end is the lesson's.
    withSession([](sandbox::Session& session) {
        for (sandbox::Pet& pet : session.state<sandbox::Kennel>().pets) pet.state = 0;
    });

    // The greeting lets nothing but its reward button be touched.
    ASSERT_TRUE(waitInRealTime([] { return overlay() && findSprite("guide_8", overlay()); }));
    // It comes while the map is loading; the loading screen goes first.
    ASSERT_TRUE(waitInRealTime([] { return !worldChild(WorldChild::loading); }));
    tap(findSprite("guide_8", overlay()));

    ASSERT_NO_FATAL_FAILURE(followLesson(3, 12));
    EXPECT_EQ(findWindow(WindowId::skill), nullptr);
    screenshot("tutorial-journey-skill");

    // Then the egg from the bag, and the first pet sent to fight from its window over the handbook.
    ASSERT_NO_FATAL_FAILURE(followLesson(4, 20));
    EXPECT_EQ(overlay(), nullptr);
    auto* book = findWindow<GamePetBook>(WindowId::petBook);
    ASSERT_NE(book, nullptr) << "the handbook stays, for the player to see his pet out";
    EXPECT_EQ(book->petLayer(), nullptr);
    ASSERT_TRUE(waitInRealTime(
        [book] { return !book->getPetDataVec().empty() && book->getPetDataVec()[0].state == PetState::fighting; }));
    wait(0.5f);
    screenshot("tutorial-journey-end");
}

}  // namespace
}  // namespace nimbo
