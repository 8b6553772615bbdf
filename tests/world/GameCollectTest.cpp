/*
 * Checks the progress bar of a collectable: when it starts again, what it sends at its end, and
 * that it sends nothing once the collectable or the scene is gone.
 */
#include "core/data/GameData.h"
#include "support/game/GameTest.h"
#include "world/actors/GameCollect.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameCollectTest : public GameTest {
protected:
    /// Selected, with its bar a second along.
    GameCollect& startGathering() {
        // The herb sits under a node of its own, while its bar is looked up in the scene itself.
        // Detaching the herb therefore does not take the bar along by parentage.
        auto* herb = scene().add(make<Node>())->add(make<GameCollect>(1, "灵草"), {.at = {200, 100}});
        herb->registerHandler([this](GameCollect&) { ++reports; });
        GameData::getInstance().selectID = 7;
        herb->progressBar();
        wait(1);
        return *herb;
    }

    int reports = 0;
};

TEST_F(GameCollectTest, ATouchRestartsTheBarAndItsEndAsksForThePickUp) {
    GameCollect& herb = startGathering();
    tap(herb);
    // 2.7 seconds after the first start, but 1.7 after the tap: silence here proves the restart.
    wait(1.7f);
    EXPECT_THAT(sent(), IsEmpty());

    // A tap beside the herb must not restart the bar, which ends within 2.1 seconds of the last
    // start.
    tap({10, 10});
    wait(0.4f);
    EXPECT_THAT(sent(), ElementsAre(request(1431, "0007")));
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(herb.loding() || scene().child(GameCollect::barTag));
}

TEST_F(GameCollectTest, TheBarGoesWithItsCollectable) {
    GameCollect& herb = startGathering();
    ASSERT_TRUE(scene().child(GameCollect::barTag));
    herb.detach();
    EXPECT_FALSE(scene().child(GameCollect::barTag));
    wait(2);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(GameCollectTest, TheSceneMayEndInTheMiddleOfGathering) {
    startGathering();
    showScreen(make<Node>());
    wait(2);
    EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
}  // namespace nimbo
