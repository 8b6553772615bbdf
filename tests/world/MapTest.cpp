/*
 * Checks a map from its bytes to the screen: reading and rejecting files, placing tiles, scenery
 * and effects, moving the view, and finding routes over the cells. show() reads a file into a
 * GameMap and builds its nodes, and the tests then look at the cell queries or at the layers under
 * the surface node. File pixels are halved into points, cells are stored column by column, and
 * screen heights count upwards from the bottom. The path finder and the sorted search are also
 * tested alone, without a scene.
 */
#include "support/engine/EngineTest.h"
#include "world/FileBytes.h"
#include "world/map/BStarFinderKK.h"
#include "world/map/GameDrawObject.h"
#include "world/map/GameMap.h"
#include "world/map/GameMapObject.h"
#include "world/map/GameMapObjectCache.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr MapRect firstView{0, 0, 480, 320};
// The expected numbers rest on the installed file's 48 columns and 14 rows of 32 points, 1536 by
// 448 in all.
constexpr std::string_view town = "mapData/40001@2x.dat";

// clang-format off
const std::vector<uint8_t> smallMap{
    3, 2, 64, 2, 0x00, 0x01,                 // columns, rows, cell pixels, background, tile set
    0x01, 0xFF, 0x21, 0x00,                  // column 0: air, floor
    0x11, 0x03, 0x45, 0x08,                  // column 1: ladder, mirrored slope
    0x00, 0xFF, 0x60, 0xFF,                  // column 2: closed, floor without a tile
    1, 0xA0, 0x05, 0x00, 0x07, 0x00, 0x08,   // front: picture 5, a quarter turn, at (7, 8)
    1, 0x00, 0x06, 0xFF, 0xFD, 0x00, 0x14,   // sky: picture 6 at (-3, 20)
    0,                                       // back
};
// clang-format on

class MapTest : public EngineTest {
protected:
    GameMap& show(std::string_view file, MapOptions options = {}, bool refresh = false) {
        // The scene holds the map, so the reference stays usable until a test detaches it. The
        // data must be read before analyticMap builds nodes from it.
        GameMap* map = scene().add(make<GameMap>(options));
        map->analyticMapDataOther(file);
        map->analyticMap(firstView, refresh);
        return *map;
    }
    static Node& layer(GameMap& map, GameMap::SurfaceTag tag) { return *map.child(GameMap::surfaceTag)->child(tag); }
};

TEST_F(MapTest, ReadsAFileAndPlacesWhatItNames) {
    writeFile("mapData/1@2x.dat", fileOf(smallMap));
    GameMap& map = show("mapData/1@2x.dat");

    EXPECT_EQ(map.mapWidth(), 96);
    EXPECT_EQ(map.mapHeight(), 64);
    // Halves are rounded away from zero: 7 / 2 becomes 4 and -3 / 2 becomes -2. The second 5 is
    // the top three bits of 0xA0, the turn.
    EXPECT_THAT(map.data().frontScenery, ElementsAre(SceneryItem{5, 5, 4, 4}));
    EXPECT_THAT(map.data().skyScenery, ElementsAre(SceneryItem{6, 0, -2, 10}));
    // The queries take the row first: (0, 1) is the ladder at the top of column 1. Places off the
    // map, such as row 2 or column -1, answer false.
    EXPECT_TRUE(map.getMapStairs(0, 1) && !map.getMapAisle(0, 1));
    EXPECT_TRUE(map.getMapSlope(1, 1) && map.getMapAisle(1, 1) && map.getAutoAisle(1, 1) && !map.getMapStairs(1, 1));
    EXPECT_EQ(map.getMapAisleData(1, 2), 3);
    EXPECT_FALSE(map.getAutoAisle(1, 2) || map.getMapAisle(2, 0) || map.getMapAisle(1, -1));

    EXPECT_TRUE(showsPicture("100002"));
    Node& tiles = layer(map, GameMap::tilesTag);
    // Three of the six cells have a tile other than 0xFF. The tag is column * rows + row, so the
    // slope in column 1, row 1 has 1 * 2 + 1 = 3.
    EXPECT_EQ(tiles.children().size(), 3u);
    const auto* slope = tiles.childAs<Sprite>(3);
    // Tile 8 starts at 8 * 32 = 256 in the tile set. On the screen the map hangs from the top, so
    // the lower edge of row 1 is at 320 - 64 = 256.
    EXPECT_EQ(slope->frame().area, Rect(256, 0, 32, 32));
    EXPECT_EQ(slope->worldBounds(), Rect(32, 256, 32, 32));
    EXPECT_TRUE(slope->flippedX());

    const Node* bush = layer(map, GameMap::frontSceneryTag).child(0);
    ASSERT_EQ(bush->size(), Size(56, 26));
    EXPECT_EQ(bush->rotation(), 90);
    // After the quarter turn the 56 by 26 picture is 26 wide and 56 high. Its middle is therefore
    // 13 right of and 28 below its corner at (4, 4).
    EXPECT_EQ(bush->position(), Point(4 + 13, 64 - 4 - 28));
}

TEST_F(MapTest, ADamagedDownloadGivesWayToTheInstalledFileOrTheEmptyMap) {
    auto zeroTile = smallMap;
    // One file pixel halves to a tile of 0 points, which must count as damage. The other file
    // lacks just its last byte, the count of the back scenery.
    zeroTile[2] = 1;
    for (const std::string& file : {fileOf(zeroTile), fileOf(smallMap).substr(0, smallMap.size() - 1)}) {
        writeFile(town, file);
        EXPECT_EQ(show(town).cols(), 48);
        writeFile("mapData/1@2x.dat", file);
        const GameMap& map = show("mapData/1@2x.dat");
        EXPECT_TRUE(map.empty());
        // Even the empty map keeps a width above zero.
        EXPECT_GT(map.tile() * map.cols(), 0);
    }
}

TEST_F(MapTest, SurvivesCutAndGarbledFiles) {
    // Changed bytes can name pictures that do not exist, which is no failure here.
    allowMissing();
    for (const std::string& file : damagedCopies(smallMap)) {
        writeFile("mapData/1@2x.dat", file);
        GameMap& map = show("mapData/1@2x.dat", {.cullTiles = true, .markCells = true}, true);
        // A file cut short must give the empty map. A garbled one has its full length and may
        // still be readable, so it only has to be survived.
        EXPECT_TRUE(map.empty() || file.size() == smallMap.size());
        map.upDataMapCoordinate(40, 40, 480, 320);
        map.detach();
    }
}

TEST_F(MapTest, TheFloorGoesOnBeyondColumn128) {
    std::vector<uint8_t> wide{200, 1, 16, 1, 0, 1};
    for (int col = 0; col < 200; ++col) wide.insert(wide.end(), {0x21, 0xFF});
    // Three zero counts: no front, sky or back scenery.
    wide.resize(wide.size() + 3);
    const auto data = MapData::read(wide, 2);
    writeFile(town, fileOf(wide));

    EXPECT_TRUE(show(town).getMapAisle(0, 199));
    // 128 is the first column that a signed byte cannot hold, so the route runs across it from 127
    // to 130.
    EXPECT_THAT(BStarFinderKK(data->attributes).find(127, 0, 130, 200, 1), ElementsAre(127, 128, 129, 130));
}

TEST_F(MapTest, TheViewStaysOnTheMap) {
    GameMap& map = show(town);
    map.upDataMapCoordinate(-50, 500, 480, 320);
    // The limits are 1536 - 480 = 1056 for x and 448 - 320 = 128 for y; anything beyond is pulled
    // back to them, and negative values to 0.
    EXPECT_EQ(map.view(), (MapRect{0, 128, 480, 320}));
    map.upDataMapCoordinate(5000, -1, 480, 320);
    EXPECT_EQ(map.view(), (MapRect{1056, 0, 480, 320}));
    EXPECT_EQ(map.child(GameMap::surfaceTag)->worldBounds(), Rect(-1056, -128, 1536, 448));
}

TEST_F(MapTest, CullingKeepsFewerSpritesAndShowsTheSame) {
    GameMap& whole = show(town);
    GameMap& culled = show(town, {.cullTiles = true}, true);
    const auto visibleTags = [](Node& node) {
        std::vector<int> tags;
        for (const Node* sprite : node.children()) {
            // The area is one point smaller on each side, so sprites that merely touch the edge of
            // the screen do not count.
            if (sprite->worldBounds().intersects({1, 1, 478, 318})) tags.push_back(sprite->tag());
        }
        return tags;
    };
    // Goes right as far as the map allows, then back to 333, so sprites dropped on the way must
    // return. The tags are compared in child order, which has to match too.
    for (const int x : {100, 700, 1056, 333}) {
        for (GameMap* map : {&whole, &culled}) map->upDataMapCoordinate(x, 120, 480, 320);
        for (const auto tag : {GameMap::tilesTag, GameMap::backSceneryTag}) {
            EXPECT_EQ(visibleTags(layer(culled, tag)), visibleTags(layer(whole, tag))) << x;
            EXPECT_LT(layer(culled, tag).children().size(), layer(whole, tag).children().size()) << x;
        }
    }
}

TEST_F(MapTest, AScrollingBackgroundNeverLeavesAGap) {
    using enum DriftDirection;
    for (const DriftDirection direction : {up, down, left, right}) {
        GameMap& map = show("mapData/40013@2x.dat", {.scroll = {direction, 35}});
        const auto pictures = findSprites("100004", &map);
        ASSERT_EQ(pictures.size(), 2u);
        const Point start = pictures[0]->position();
        for (int frame = 0; frame < 60; ++frame) {
            step();
            for (const Point corner : {Point{0, 0}, Point{480, 320}}) {
                ASSERT_TRUE(pictures[0]->bounds().contains(corner) || pictures[1]->bounds().contains(corner));
            }
        }
        // Without movement the check for gaps would pass for nothing.
        EXPECT_NE(pictures[0]->position(), start);
        map.detach();
    }
}

TEST_F(MapTest, OnlyTheUpperLayerScalesItsEffects) {
    GameMap& map = show(town);
    auto* upper = scene().add(make<GameMapObject>(map.data()));
    upper->analyticMap(firstView);
    const DynamicObject effects[] = {{.effectID = 3002, .x = 200, .y = 100, .mirrored = true, .scale = 2}};
    map.analyticDynamicObject(effects, {});
    upper->analyticDynamicObject(effects);

    const auto* below = layer(map, GameMap::backEffectsTag).childAs<Sprite>(0);
    const Node* above = upper->child(GameMapObject::surfaceTag)->child(GameMapObject::effectsTag)->child(0);
    // (200, 100) in file pixels is (100, 50) in points, and 320 - 50 = 270 from the bottom.
    EXPECT_EQ(below->worldBounds().center(), Point(100, 270));
    EXPECT_TRUE(below->flippedX());
    EXPECT_EQ(below->scale(), 1);
    EXPECT_EQ(above->scale(), 2);
}

TEST_F(MapTest, SceneryIsDecodedOnceAMap) {
    const auto load = [] { return GameMapObjectCache::getInstance().getSceneTextureByKey("scene/1@2x.png"); };
    const TexturePtr first = load();
    EXPECT_EQ(load(), first);
    GameMapObjectCache::purgeInstance();
    EXPECT_NE(load(), first);
}

/// Rows of '#' closed, '.' air, '=' floor and 'H' ladder.
std::vector<int> route(const std::vector<std::string>& picture, int from, int to) {
    // The picture is written in rows but the cells are gathered by column, as the finder takes
    // them. from and to count along the rows: in five columns, 10 is column 0 of row 2.
    const int cols = picture[0].size();
    std::vector<CellAttribute> cells;
    for (int col = 0; col < cols; ++col) {
        for (const std::string& row : picture) {
            cells.push_back({std::map<char, uint8_t>{{'#', 0}, {'.', 0x01}, {'=', 0x21}, {'H', 0x11}}.at(row[col])});
        }
    }
    return BStarFinderKK(cells).find(from % cols, from / cols, to, cols, picture.size());
}

TEST(PathFinderTest, FindsRoutesOverFloorsAndLadders) {
    // Along the bottom to 13, up the ladder at 8 to 3, then left to 0. The next picture has no
    // ladder and so no route.
    EXPECT_THAT(route({"=====", "###H#", "====="}, 10, 0), ElementsAre(10, 11, 12, 13, 8, 3, 2, 1, 0));
    EXPECT_THAT(route({"=====", "#####", "====="}, 10, 0), IsEmpty());
    // A gap of two air cells is crossed in one move, so only its two ends are listed. A closed
    // cell cannot be reached, yet a route to the start itself is that one cell.
    EXPECT_THAT(route({"=..=#"}, 0, 3), ElementsAre(0, 3));
    EXPECT_THAT(route({"=..=#"}, 0, 4), IsEmpty());
    EXPECT_THAT(route({"=..=#"}, 4, 4), ElementsAre(4));
}

TEST(PathFinderTest, AmongEqualRoutesTheNewestGoesFirst) {
    // Going by 1 or by 2 takes equally many moves; both directions must choose 2.
    EXPECT_THAT(route({"==", "=="}, 0, 3), ElementsAre(0, 2, 3));
    EXPECT_THAT(route({"==", "=="}, 3, 0), ElementsAre(3, 2, 0));
}

TEST(SortedSearchTest, GivesTheIndexOrTheCount) {
    const int values[] = {1, 3, 3, 3, 9};
    // Of several equal values it gives the one the halving meets, index 2 and not the first at 1.
    // A missing value gives the count, so a result must be compared with the size before it is
    // used as an index.
    EXPECT_EQ(find(3, values), 2);
    EXPECT_EQ(find(9, values), 4);
    EXPECT_EQ(find(4, values), 5);
    EXPECT_EQ(find(4, {}), 0);
}

}  // namespace
}  // namespace nimbo
