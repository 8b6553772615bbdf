/*
 * Checks where the treasure window puts its marker on the small map and what its ways of travel
 * send. treasureMarkerAt() is tested alone with plain numbers, while the other tests go through
 * open() and compare the messages after a tap. One tile number feeds both the marker and the
 * requests, so 754 turns up in both.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/treasure/GameTreasure.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TreasureTest : public WindowTest<GameTreasure> {
protected:
    TreasureTest() : WindowTest({.id = WindowId::treasure}) {}

    /// Tile 754 of the field, 60 x 16 tiles: column 34 of row 12.
    GameTreasure* open() {
        return &WindowTest::open({.treasure = {.mapId = 40002, .title = 754, .row = 16, .col = 60}});
    }
};

TEST_F(TreasureTest, TheMarkerStandsOnTheTilesColumnAndARowAboveItsRow) {
    struct Case {
        int32_t title;
        int cols, rows;
        std::optional<Point> at;
    };
    // The column is title % cols, the row is title / cols, and y counts from the bottom as (rows -
    // row + 2) / rows of the height. Tile 754 on 60 x 16 lies in column 34 of row 12, so x = 34 /
    // 60 * 312 = 176.8 and y = 6 / 16 * 190 = 71.25. Zero columns or rows give no point.
    const Case cases[] = {
        {85, 40, 30, Point{39, 190}},             // row 2 lies on the top edge
        {5, 40, 30, Point{39, 190 * 32 / 30.f}},  // the top row above the picture
        {0, 40, 30, Point{0, 190 * 32 / 30.f}},
        {754, 60, 16, Point{176.8f, 71.25f}},
        {5, 0, 30, std::nullopt},
        {5, 40, 0, std::nullopt},
    };
    for (const Case& test : cases) {
        const auto at = treasureMarkerAt(test.title, test.cols, test.rows, {312, 190});
        // Ends the test before an empty expected point could be read below.
        ASSERT_EQ(at.has_value(), test.at.has_value()) << test.title;
        if (!at) continue;
        EXPECT_NEAR(at->x, test.at->x, 0.01) << test.title;
        EXPECT_NEAR(at->y, test.at->y, 0.01) << test.title;
    }
}

TEST_F(TreasureTest, TheMapShowsTheMarkerAndEachWayAsksOnlyForItself) {
    GameTreasure* treasure = open();
    ASSERT_NE(treasure, nullptr);
    ASSERT_NE(treasure->mapPicture(), nullptr);
    ASSERT_NE(treasure->marker(), nullptr);
    const Size map = treasure->mapPicture()->size();
    const Rect picture = treasure->mapPicture()->worldBounds();
    const Rect frame = treasure->mapPicture()->parent()->worldBounds();
    // With two opposite corners inside the frame, the whole rectangle is inside.
    EXPECT_TRUE(frame.contains(picture.origin) && frame.contains({picture.right(), picture.top()}))
        << "the map stands inside its frame";
    EXPECT_NEAR(treasure->marker()->position().x, 34 / 60.f * map.width, 0.01);
    screenshot("treasure-map");

    tap(treasure->button(GameTreasure::walkTag));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mapPath, Fields().i8(3).i32(40002).i32(754))));
    // The map itself acts like the walk button; walking leaves the window open, while flying
    // closes it.
    tap(treasure->mapPicture());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mapPath, Fields().i8(3).i32(40002).i32(754))));
    EXPECT_TRUE(isWindowOpen(WindowId::treasure));

    tap(treasure->button(GameTreasure::flyTag));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11583&1&40002&754&0&0")));
    EXPECT_FALSE(isWindowOpen(WindowId::treasure));
}

TEST_F(TreasureTest, TheCrossClosesWithoutAskingTheWay) {
    Weak<GameTreasure> treasure = open();
    ASSERT_TRUE(treasure);
    tap(treasure->closeButton());
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_FALSE(isWindowOpen(WindowId::treasure));
}

}  // namespace
}  // namespace nimbo
