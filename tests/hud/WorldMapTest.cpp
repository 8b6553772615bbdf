/*
 * Plays through the map window's tabs: the current map with its NPCs and lines, and the world with
 * its places. SetUp puts the player in the town beside a shown and a hidden NPC, open() brings up
 * the window, and the tests answer its requests with line and village replies. A touched line
 * button or place opens a popup, fetched through popup(). Walks to an NPC or a place go out as
 * mapPath, transfers as S:11583 commands. Map ids in message bodies are hexadecimal: 00009C41 is
 * 40001, the town, and 00009C42 is 40002, the field.
 */
#include "core/data/GameData.h"
#include "hud/worldmap/GameWorldMap.h"
#include "support/engine/Find.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "world/Countdowns.h"
#include "world/WorldFixture.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int16_t lineList = 1800, lineSwitch = 1801, mapPath = 1585, villageInfo = 1587;

// current counts from 0 while the labels count from 1, so lines({3, 1, 3}, 1) shows as 2 线.
Fields lines(std::initializer_list<int8_t> statuses, int8_t current) {
    Fields fields;
    fields.i8(static_cast<int64_t>(statuses.size()));
    for (int8_t status : statuses) fields.i8(status);
    return fields.i8(current);
}

class WorldMapTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        enterTown();
        // The block, 300, and the NPC id, 7, come back in the transfer command, so they are chosen
        // to be told apart.
        GameData::getInstance().npcs.AddToMap(
            7, {.mapId = town, .npcId = 7, .name = "村长", .block = 300, .taskStatus = 1, .namePrefix = ""});
        GameData::getInstance().npcs.AddToMap(8,
                                              {.mapId = town, .npcId = 8, .name = "暗哨", .block = 310, .hidden = 1});
        takeSent();
    }

    // Opening in the town sends a request for the lines, so a test that compares later messages
    // calls takeSent after this.
    GameWorldMap& open() {
        auto* map = openWindowAs<GameWorldMap>(WindowId::worldMap);
        EXPECT_NE(map, nullptr);
        wait(0.2f);
        return *map;
    }
    GameWorldMap* window() const { return findWindow<GameWorldMap>(WindowId::worldMap); }
};

TEST_F(WorldMapTest, TheMapsTabListsTheShownNpcsAndDrawsTheLineButtonOnceAndOnlyThere) {
    GameWorldMap& map = open();
    EXPECT_THAT(sent(), ElementsAre(request(lineList)));
    EXPECT_NE(map.npcRow(7), nullptr);
    EXPECT_EQ(map.npcRow(8), nullptr) << "a hidden NPC has no row";
    EXPECT_EQ(map.npcList()->rowCount(), 1);

    push(lineList, lines({3, 1, 3}, 1));
    push(lineList, lines({3, 1, 3}, 1));
    ASSERT_NE(map.lineButton(), nullptr);
    EXPECT_EQ(findAll<SkButton>(map.picture()->parent()).size(), 1u) << "a second reply draws no second button";
    EXPECT_TRUE(showsText("2 线", map.lineButton()));
    expectReadable(*this, map, "worldmap-current", screenshot("worldmap-current"));

    map.tabs()->select(GameWorldMap::world);
    // A wait is begun by hand to show that the reply ends it even on the tab that draws no line
    // button. The two lines are stored all the same.
    GameGc::show(lineList);
    push(lineList, lines({3, 3}, 0));
    EXPECT_EQ(map.lineButton(), nullptr) << "the world's tab shows no line";
    EXPECT_FALSE(GameGc::isShow());
    EXPECT_EQ(map.lines().size(), 2u);
}

TEST_F(WorldMapTest, ALineCanBeChangedOnceEveryThirtySecondsAndNeverToTheOneInUse) {
    GameWorldMap& map = open();
    push(lineList, lines({3, 1, 3, 3, 3, 3, 3}, 1));
    tap(map.lineButton());
    GameWorldMapExt* popup = map.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lineList()->rowCount(), 7);
    EXPECT_TRUE(showsText("1 线 [正常]", popup->lineList()->row(0)));
    EXPECT_TRUE(showsText("2 线 [繁忙]", popup->lineList()->row(1)));
    screenshot("worldmap-lines");

    takeSent();
    // Row 1 is the line in use, so the tap brings a notice and sends nothing.
    tap(popup->lineList()->row(1));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(showsText("当前在2线，请选择其他线路"));

    tap(popup->lineList()->row(2));
    // The third row goes out as its index, 02. The message after it carries the town's id, 0x9C41
    // or 40001, and FF, which is -1 as a signed byte.
    EXPECT_THAT(sent(), ElementsAre(request(lineSwitch, "02"), request(1220, "00009C41 FF")));
    EXPECT_EQ(gameWorld()->countdowns().restTime.seconds, Countdowns::lineCooldownSeconds);
    GameGc::disappear();
    takeSent();
    // This tap follows the switch without a wait, so the notice names the whole 30 seconds.
    tap(popup->lineList()->row(3));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(showsText("换线冷却时间剩余: 30秒"));
}

TEST_F(WorldMapTest, AnNpcsLinkWalksThereAndItsButtonTransfersThereAndCloses) {
    GameWorldMap& map = open();
    takeSent();
    // Child 1 is the transfer button. Its command holds the map 40001, the block 300 and, at the
    // end, NPC 7; it closes the window, so the link below needs a new one.
    tap(map.npcRow(7)->child(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11583&0&40001&300&0&0&4&7"));
    EXPECT_EQ(window(), nullptr);

    GameWorldMap& again = open();
    takeSent();
    // The name is the link: it asks for a path to NPC 7, marked by the byte 01, and the window
    // stays open.
    tap(findText("村长", again.npcRow(7)));
    EXPECT_THAT(sent(), ElementsAre(request(mapPath, "01 00000007 00000000")));
    EXPECT_NE(window(), nullptr);
}

TEST_F(WorldMapTest, TouchingTheMapWalksThereAndClosesTheWindow) {
    GameWorldMap& map = open();
    Node* picture = map.picture();
    ASSERT_NE(picture, nullptr);
    // The point is a share of the picture's size turned into the world coordinates that tap takes,
    // so the test does not depend on where the picture lies.
    tap(picture->toWorld({picture->width() * 0.8f, picture->height() * 0.5f}));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(WorldMapTest, AVillageOpensOnceTheServerLetsThePlayerInAndWalksOrTransfersThere) {
    GameWorldMap& map = open();
    map.tabs()->select(GameWorldMap::world);
    // The picture keeps each place as a child under its map id, here 40002.
    Node* village = map.picture()->child(WorldTest::field);
    ASSERT_NE(village, nullptr);
    EXPECT_NE(map.picture()->child(GameWorldMap::flagTag), nullptr) << "the flag marks the town";
    takeSent();
    tap(village);
    EXPECT_THAT(sent(), ElementsAre(request(villageInfo, "00009C42")));
    GameWorldMapExt* popup = map.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->villageButton(GameWorldMapExt::walkTag)->disabled());
    // The first byte is 0 for a place that may be entered and 1 for a closed one. Walking is
    // disabled before a reply has come, and the later reply with 0 enables it.
    push(villageInfo, Fields().i8(1).str("野外"));
    EXPECT_TRUE(popup->villageButton(GameWorldMapExt::transferTag)->disabled());
    EXPECT_TRUE(showsText("(无法进入)", popup));
    screenshot("worldmap-village-closed");
    push(villageInfo, Fields().i8(0).str("野外"));
    EXPECT_FALSE(popup->villageButton(GameWorldMapExt::walkTag)->disabled());
    expectReadable(*this, *popup, "worldmap-village", screenshot("worldmap-village"));

    takeSent();
    tap(popup->villageButton(GameWorldMapExt::walkTag));
    // The byte 03 marks a place, where an NPC's link sends 01. The popup closes but the window
    // stays.
    EXPECT_THAT(sent(), ElementsAre(request(mapPath, "03 00009C42 00000000")));
    EXPECT_EQ(map.popup(), nullptr);
    GameGc::disappear();

    wait(0.4f);
    tap(village);
    push(villageInfo, Fields().i8(0).str("野外"));
    takeSent();
    // The walk closed the first popup, so the new one is fetched from the map and the earlier
    // pointer is left alone.
    tap(map.popup()->villageButton(GameWorldMapExt::transferTag));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11583&1&40002&0&0&0"));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(WorldMapTest, EachPlaceIsDrawnWhereItsButtonIs) {
    GameWorldMap& map = open();
    map.tabs()->select(GameWorldMap::world);
    wait(0.2f);
    Node* world = map.picture();
    ASSERT_NE(world, nullptr);
    const Screenshot shot = capture();
    // Nodes lie in world units and the screenshot in pixels; without this conversion the wrong
    // pixel would be read.
    const auto at = [&](Point point) {
        const Point pixel = stage().worldToSurface(point);
        return shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    // A loose band for light, warm paper. The upper limit on blue keeps out white, whose channels
    // are all 255.
    const auto parchment = [](Rgb pixel) { return pixel.r > 180 && pixel.g > 150 && pixel.b > 100 && pixel.b < 190; };
    for (const int32_t place : {WorldTest::town, WorldTest::field, int32_t{40003}}) {
        Node* button = world->child(place);
        ASSERT_NE(button, nullptr) << place;
        // The round of parchment under the place's mark, below its middle, which the mark leaves bare.
        const Rgb rim = at(world->toWorld(button->position() + Point{0, -12}));
        EXPECT_TRUE(parchment(rim)) << place << ": " << int{rim.r} << "," << int{rim.g} << "," << int{rim.b};
    }
    screenshot("worldmap-world");
}

/// The title plate stands within the screen, and a place's box leaves the flag of the current place, and of the place
/// chosen, in sight.
TEST_F(WorldMapTest, TheTitleFitsTheScreenAndAPlacesBoxLeavesItsFlagInSight) {
    GameWorldMap& map = open();
    const Rect screen{{0, 0}, windowSize()};
    const Node* plate = findSprite("npic_1047", &map);
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(screen.contains(plate->worldBounds())) << "the title plate is cut by the screen's top";
    // The NPC's name stands clear of the list's rim.
    const Node* row = map.npcRow(7);
    ASSERT_NE(row, nullptr);
    EXPECT_GE(row->children().front()->worldBounds().left(), row->worldBounds().left() + 4);
    map.tabs()->select(GameWorldMap::world);
    wait(0.2f);
    // The town is where the player stands and the field is a place merely chosen, so the flag is
    // tried in both roles and looked up anew each turn.
    for (const int32_t place : {WorldTest::town, WorldTest::field}) {
        tap(map.picture()->child(place));
        push(villageInfo, Fields().i8(0).str("野外"));
        Node* flag = map.picture()->child(GameWorldMap::flagTag);
        ASSERT_NE(flag, nullptr);
        ASSERT_NE(map.popup(), nullptr);
        // The box: the parent of the panel that holds its buttons.
        const Rect box = map.popup()->villageButton(GameWorldMapExt::walkTag)->parent()->parent()->worldBounds();
        EXPECT_FALSE(box.intersects(flag->worldBounds())) << place << ": the box covers the flag";
        // Takes the box away by hand, so that the next turn's popup() is the one its own tap
        // opened.
        map.popup()->detach();
        wait(0.1f);
    }
}

TEST_F(WorldMapTest, ADungeonAsksForNoLines) {
    loadMap(40003, 6);
    takeSent();
    open();
    // Looks at requests for lines alone, so other messages sent on opening do not matter. In the
    // town the same opening does ask for them.
    EXPECT_THAT(sent(lineList), IsEmpty());
}

}  // namespace
}  // namespace nimbo
