#include <fmt/format.h>

#include "world/WorldFixture.h"

namespace nimbo {
namespace {

/// Where the own role stands once the map is loaded, for the position that the check-in gives, in map points (y down):
/// the town's floor row 11 begins 352 points down, with soil below it.
struct EntryCase {
    const char* where;
    int16_t y;
    int16_t standsAt;
};

class EntryPositionTest : public WorldTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(EntryPositionTest, FeetInsideTheGroundComeUpOntoTheFloor) {
    enterWorld();
    push(1202, checkIn(town, {2 * 272, 2.0f * GetParam().y}));
    push(1220, mapSwitch(town));
    push(1221, emptyPage());
    wait(0.2f);
    ASSERT_TRUE(GameData::getInstance().ownPlayer.has_value());
    EXPECT_EQ(GameData::getInstance().ownPlayer->y, GetParam().standsAt) << GetParam().where;
}

INSTANTIATE_TEST_SUITE_P(Positions, EntryPositionTest,
                         testing::Values(EntryCase{"a cell deep in the ground", 384, 352},
                                         EntryCase{"inside the floor's cell", 368, 352},
                                         EntryCase{"on the floor", 352, 352}, EntryCase{"in the air", 300, 300}),
                         [](const auto& info) { return fmt::format("case{}", info.index); });

}  // namespace
}  // namespace nimbo
