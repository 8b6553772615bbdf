/*
 * Requests scene changes and reads the outcome after a step, then runs countdowns either by
 * letting time pass once startSchedule() has been called or by calling handleLoop() directly. Both
 * managers come from getInstance(), so the tests work on shared objects, not on instances of their
 * own.
 */
#include "core/GameManage.h"
#include "core/util/TimerManager.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using SceneSwitching = EngineTest;
using Countdowns = EngineTest;

TEST_F(SceneSwitching, RemembersWhereItCameFromAndIgnoresUnknownScenes) {
    auto& scenes = GameManage::getInstance();
    for (const auto type : {SceneType::menu, SceneType::world}) {
        scenes.setSceneFactory(type, [type] {
            auto* made = make<Scene>();
            made->setTag(static_cast<int>(type));
            return made;
        });
    }
    const auto state = [&] {
        step();
        return std::tuple(scene().tag(), scenes.getcurScene(), scenes.previousScene());
    };

    scenes.replaceScene(SceneType::menu);
    EXPECT_EQ(state(), std::tuple(3, SceneType::menu, SceneType::none));
    scenes.replaceScene(SceneType::world);
    // No factory was registered for 7 here, so the request must leave both world and its previous
    // scene untouched.
    scenes.replaceScene(SceneType{7});
    EXPECT_EQ(state(), std::tuple(6, SceneType::world, SceneType::menu));
    scenes.runPreviousScene();
    // The first call goes back to menu and clears the previous scene, so this one has nowhere to
    // go and must not bounce to world.
    scenes.runPreviousScene();
    EXPECT_EQ(state(), std::tuple(3, SceneType::menu, SceneType::none));
}

TEST_F(Countdowns, StepOnceASecondUntilTheyRunOut) {
    auto& timers = TimerManager::getInstance();
    std::vector<float> seen;
    const TimerStruct timer{this, 1, 3, true, [&](float remaining) { seen.push_back(remaining); }};
    timers.addTimer(timer);
    timers.addTimer(timer);
    wait(2);
    // Time before this call does not count: the 3 second timer gives its first value, 2, one
    // second after it.
    timers.startSchedule();
    wait(1.5);
    EXPECT_THAT(seen, ElementsAre(2));
    wait(5);
    EXPECT_THAT(seen, ElementsAre(2, 1, 0));
}

TEST_F(Countdowns, ACallbackMayChangeTheTimers) {
    auto& timers = TimerManager::getInstance();
    std::string calls;
    timers.addTimer({this, 1, 9, false, [&](float) { calls += 'a', timers.removeTimer(1, this); }});
    // The callback removes its own timer and then still writes to calls, so its captures must stay
    // alive until it returns.
    timers.addTimer({this, 2, 9, false, [&](float) { timers.handleRemoveAll(), calls += 'b'; }});
    timers.handleLoop(0.1f);
    EXPECT_EQ(calls, "a") << "a removal holds up its target's other timers for that tick";
    timers.handleLoop(0.1f);
    timers.handleLoop(0.1f);
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace nimbo
