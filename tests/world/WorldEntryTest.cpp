/*
 * Plays the server by hand through one world entry and checks, after each reply or wait, exactly
 * which requests have gone out, so that a step taken early, late or twice shows.
 */
#include "world/MapLoader.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WorldEntryTest = WorldTest;

TEST_F(WorldEntryTest, EnteringAsksForThePlayerTheMapAndItsDataInOrder) {
    enterWorld();
    EXPECT_THAT(takeSent(), ElementsAre(request(1202, "'s1' 0000002A 01")));

    push(1202, checkIn());
    EXPECT_THAT(takeSent(), ElementsAre(request(1203, "'android' 03C0 0280"), request(1220, "00009C41 FF")));
    EXPECT_EQ(GameData::getInstance().getSessionID(), "s2");

    push(1220, mapSwitch(town));
    // 9C41 is 40001, the town; the leading byte is 00 for the first page and 01 for the request
    // after it.
    EXPECT_THAT(takeSent(), ElementsAre(request(1221, "00 00009C41")));
    EXPECT_NE(worldChild(WorldChild::loading), nullptr);

    push(1221, emptyPage());
    EXPECT_THAT(takeSent(), ElementsAre(request(1221, "01 00009C41")));
    wait(0.85F);
    EXPECT_THAT(takeSent(), ElementsAre(request(1246), request(1750)));
    wait(0.5F);
    EXPECT_THAT(takeSent(), ElementsAre(request(1605, "0000 00")));
    EXPECT_EQ(worldChild(WorldChild::loading), nullptr);
    screenshot("world-town");
}

}  // namespace
}  // namespace nimbo
