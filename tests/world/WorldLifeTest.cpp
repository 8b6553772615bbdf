/*
 * Drives a whole world through its lifetime on simulated time: loading, switching and leaving
 * maps, one-second timers, exits, feature and lesson openings, instance panels and the updater.
 * Typically a test pushes numbered replies, lets time run with `wait`, then reads the requests
 * sent, the world's tagged children or the shared `GameData`. The order counts: check-in, map
 * switch, first page, then up to 1.5 s until loading ends. Hooks in `worldPlugins()` are set
 * before the world or map that uses them is built.
 */
#include "engine/Engine.h"
#include "engine/draw/GpuState.h"
#include "world/Countdowns.h"
#include "world/FeatureReplies.h"
#include "world/MapLoader.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/WorldUpdater.h"
#include "world/actors/GameModelCache.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"
#include "world/sprites/MonsterRules.h"

namespace nimbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using WorldLifeTest = WorldTest;

int count(const std::vector<int>& ids, int id) {
    return static_cast<int>(std::ranges::count(ids, id));
}

TEST_F(WorldLifeTest, AfterLoadingThePositionGoesUpEverySecond) {
    enterTown();
    takeSent();
    wait(3);
    const std::vector<Sent> uploads = sent(1236);
    ASSERT_EQ(uploads.size(), 3u);
    // The upload carries doubled map points: 0190 is 400, the x of the check-in, for a role
    // standing at x = 200.
    EXPECT_EQ(uploads.front(), request(1236, "0190 02E0 00 00"));
}

TEST_F(WorldLifeTest, ASwitchWhileLoadingEndsThatLoadingAndEachSwitchBuildsOnce) {
    enterWorld();
    push(1202, checkIn());
    push(1220, mapSwitch(town));
    push(1221, emptyPage());
    // 0.3 s is past the first page but short of the load's end, so the second switch falls among
    // the town's loading steps.
    wait(0.3F);
    push(1220, mapSwitch(field, 1));
    takeSent();
    wait(1.5F);
    EXPECT_THAT(sentIds(), IsEmpty()) << "the town's sections must not run on";

    // The page comes twice, but one may start the building; otherwise the counts below would be 2
    // and a second role and map would stand in the world.
    push(1221, emptyPage());
    push(1221, emptyPage());
    wait(1.5F);
    const std::vector<int> ids = sentIds();
    EXPECT_EQ(count(ids, 1221), 1);
    EXPECT_EQ(count(ids, 1246), 1);
    EXPECT_EQ(count(ids, 1750), 1);
    auto* sprites = worldChild(WorldChild::sprites);
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(findAll<GameRole>(sprites).size(), 1u);
    EXPECT_EQ(findAll<GameMap>(worldLayer()).size(), 1u);
    EXPECT_EQ(worldChild(WorldChild::loading), nullptr);
}

TEST_F(WorldLifeTest, AMapEnteredAgainUnpacksTheSheetsThatItShowedWhileItLoads) {
    enterTown();
    // As the town's actors load them: a sheet that shares a page whole, and one whose frames are cut from it.
    constexpr int whole = 1201, cut = 208;
    GameModelCache::getInstance().setTexture(whole);
    GameModelCache::getInstance().setTexture(cut);
    loadMap(field, 1);
    EXPECT_THAT(GameModelCache::getInstance().textureIds(), Not(Contains(whole))) << "the field showed none of them";

    loadMap(town);
    const std::vector<int> ids = GameModelCache::getInstance().textureIds();
    EXPECT_THAT(ids, Contains(whole));
    ASSERT_THAT(ids, Contains(cut));
    EXPECT_FALSE(GameModelCache::getInstance().setTexture(cut)->state().image.pixels.empty())
        << "its frames are cut from its pixels, which the actor's first frame would otherwise unpack";

    // The reload itself does not count as showing. Nothing fetched `whole` during the second
    // visit, so the third no longer loads it; otherwise a sheet shown once would come back on
    // every visit.
    loadMap(field, 1);
    loadMap(town);
    EXPECT_THAT(GameModelCache::getInstance().textureIds(), Not(Contains(whole)))
        << "no actor showed it on the town's last visit";
}

TEST_F(WorldLifeTest, ARefusedSwitchLeavesTheExitsWorkingAndStartsTheLineCooldown) {
    GameWorld& world = enterWorld();
    push(1202, checkIn());
    loadMap(town, 5, {10 * 48 + 6});  // where the own role stands
    world.countdowns().restTime.seconds = Countdowns::lineCooldownSeconds;
    takeSent();

    world.maps().cutMap();
    EXPECT_THAT(takeSent(), ElementsAre(request(1220, "00009C41 00")));
    // `transfer` is the latch: set by the first request, it swallows the second `cutMap`, and the
    // refusal naming 1220 opens it again. Left set, it would block the exit for good.
    EXPECT_TRUE(world.transfer());
    world.maps().cutMap();
    EXPECT_THAT(takeSent(), IsEmpty()) << "one switch at a time";

    push(1102, Fields().i16(1220).str("此路不通"));
    EXPECT_FALSE(world.transfer());
    wait(2.05F);
    EXPECT_EQ(world.countdowns().restTime.seconds, 28);
    takeSent();
    world.maps().cutMap();
    EXPECT_THAT(sent(1220), ElementsAre(request(1220, "00009C41 00")));
}

TEST_F(WorldLifeTest, TheFirstPageCountsItsSceneryEffectsUnsigned) {
    GameWorld& world = enterWorld();
    push(1202, checkIn());
    push(1220, mapSwitch(town));
    // 130 does not fit a signed byte: read as one it is -126, and a loop up to that count would
    // take no record. The records alternate between 0 and 4, 65 of each, so both stores are added
    // up.
    Fields page = Fields().i8(0).i8(0).i8(0).i8(0).i8(130);
    for (int i = 0; i < 130; ++i) page.i16(1025).i16(i).i16(0).i8(0).i8(i % 2 == 0 ? 0 : 4).i8(1);
    push(1221, page);
    EXPECT_EQ(world.maps().getDynamicObjectZero().size() + world.maps().getDynamicObjectFour().size(), 130u);
}

TEST_F(WorldLifeTest, AnExitIsTakenOnlyFromInsideItsRectangle) {
    GameWorld& world = enterWorld();
    push(1202, checkIn());
    // Blocks count along rows of 48: 10 * 48 + 9 is column 9 of row 10, with its centre at x = 9 *
    // 32 + 16 = 304; column 6 has 208. The role stands in the exit listed second, so a search that
    // looked at the first alone would miss it.
    loadMap(town, 5, {10 * 48 + 9, 10 * 48 + 6});
    GameRole* role = GameData::getInstance().getPlayer();
    EXPECT_TRUE(world.isCutMap()) << "the second exit holds the role";
    // x = 239 is 31 points right of one centre and 65 left of the other, outside both. The next
    // position, 274, is 30 points left of 304 and counts as inside.
    role->setXY(6 * 32 + 16 + 31, role->y);
    EXPECT_FALSE(world.isCutMap());
    role->setXY(9 * 32 + 16 - 30, role->y);
    EXPECT_TRUE(world.isCutMap());
    takeSent();
    world.maps().cutMap();
    EXPECT_THAT(takeSent(), ElementsAre(request(1220, "00009C41 00")));
}

TEST_F(WorldLifeTest, AnExitOffTheMapsBlocksStandsNoPortal) {
    enterWorld();
    push(1202, checkIn());
    // The town is 48 blocks wide: the second exit lies hundreds of rows below its floor, the third before its first.
    loadMap(town, 5, {10 * 48 + 6, 32000, -3});
    auto* map = worldChildAs<GameMap>(WorldChild::map);
    ASSERT_NE(map, nullptr);
    const Node* portals = map->child(GameMap::surfaceTag)->child(GameMap::frontEffectsTag);
    ASSERT_NE(portals, nullptr);
    EXPECT_EQ(portals->children().size(), 1u);
}

TEST_F(WorldLifeTest, AnEntryBlockOffTheMapKeepsThePositionOfTheCheckIn) {
    // Each pass enters a fresh world, checked in at x = 272. Block 10 * 48 + 6 moves the role to
    // the centre of column 6, 6 * 32 + 16 = 208; 32000 and -7 name no cell, so 272 stays.
    for (const int16_t block : {int16_t{10 * 48 + 6}, int16_t{32000}, int16_t{-7}}) {
        enterWorld();
        push(1202, checkIn(town, {2 * 272, 2 * 300}));
        push(1220, mapSwitch(town, 5, block));
        push(1221, emptyPage());
        wait(0.2f);
        ASSERT_TRUE(GameData::getInstance().ownPlayer.has_value());
        EXPECT_EQ(GameData::getInstance().ownPlayer->x, block == 10 * 48 + 6 ? 6 * 32 + 16 : 272) << block;
    }
}

TEST_F(WorldLifeTest, OnlyFeatureIdsOpenFeatures) {
    std::vector<int> opened;
    worldPlugins().features.open = [&](int8_t id, Point) {
        opened.push_back(id);
        return true;
    };
    enterWorld();
    // The first byte counts the ids that follow. Of 3, 38, -1 and 37, the hook gets 3 and 37; of
    // the single ids in 1751 it gets 16 but not 99.
    push(1750, Fields().i8(4).i8(3).i8(38).i8(-1).i8(37));
    push(1751, Fields().i8(99));
    push(1751, Fields().i8(16));
    EXPECT_THAT(opened, ElementsAre(3, 37, 16));
}

// Notes each chain started with its echo, and holds the owner just as it was last set, so a test
// can see which world names itself and which one clears the name.
class FakeTutorial : public WorldTutorial {
public:
    void startChain(int chain, int16_t echo) override { started.emplace_back(chain, echo); }
    void setOwner(Node* world) override { owner_ = world; }
    Node* owner() const override { return owner_; }

    std::vector<std::pair<int, int16_t>> started;

private:
    Node* owner_ = nullptr;
};

TEST_F(WorldLifeTest, LessonsStartByTheirNumbersAndForgetTheWorldWhenItEnds) {
    FakeTutorial tutorial;
    worldPlugins().tutorial = [&tutorial] { return &tutorial; };
    GameWorld& first = enterWorld();
    EXPECT_EQ(tutorial.owner(), &first);
    // Lesson 1 starts chain 1, while two are crossed: 20 starts chain 26 and 26 starts chain 20.
    // 27, 100 and 0 start nothing. The trailing 7 is handed on as the echo.
    for (const int16_t id : {1, 20, 26, 27, 100, 0}) push(1605, Fields().i16(id).str("").str("").i16(7));
    EXPECT_THAT(tutorial.started,
                ElementsAre(std::pair{1, int16_t{7}}, std::pair{26, int16_t{7}}, std::pair{20, int16_t{7}}));

    // Another owner takes over while the first world still lives. That world ends with the screen
    // change; if it cleared the owner without looking, the newer one would be lost.
    Node* other = make<Node>();
    tutorial.setOwner(other);
    showScreen(make<Node>());
    step();
    EXPECT_EQ(GameData::getInstance().world, nullptr);
    EXPECT_EQ(tutorial.owner(), other) << "a world clears only what still names it";

    enterWorld();
    showScreen(make<Node>());
    step();
    EXPECT_EQ(tutorial.owner(), nullptr);
    // The hook refers to the local `tutorial`, so it has to go before that does.
    worldPlugins().tutorial = nullptr;
}

TEST_F(WorldLifeTest, AnUpdateCountsItsFilesAndAFailureEndsTheGame) {
    GameWorld& world = enterWorld();
    WorldUpdater& updater = world.updater();
    updater.renewMax = 3;
    // Progress does not count, `finished` does. With three files the first two ask for the next
    // and the third reports that all are done, hence two lines of one kind and one of the other.
    updater.downloadingStatus(DownloadStatus::progress, 10, 5);
    updater.downloadingStatus(DownloadStatus::finished, 0, 0);
    updater.downloadingStatus(DownloadStatus::finished, 0, 0);
    updater.downloadingStatus(DownloadStatus::finished, 0, 0);
    EXPECT_EQ(updater.renewNo, 3);
    const auto lines = loggedLines();
    EXPECT_EQ(std::ranges::count(lines, "[update] ---------------->请求下一个加载项目<----------------"), 2);
    EXPECT_EQ(std::ranges::count(lines, "[update] ---------------->全部加载完成<-----------------------"), 1);

    updater.downloadingStatus(DownloadStatus::failed, 0, 0);
    EXPECT_THAT(messageBoxes(), ElementsAre("error: Error loading,reload"));
    EXPECT_TRUE(engine().endRequested());
}

TEST_F(WorldLifeTest, ACountdownOverwrittenWithNegativeSecondsStops) {
    GameWorld& world = enterWorld();
    push(1603, Fields().i8(2).i16(0).i32(3));
    wait(1.05F);
    // Overwrites record 2 while its timer runs. -5 is already past zero, so the timer must go and
    // the value stay; a timer that waited for exactly zero would never end.
    push(1603, Fields().i8(2).i16(0).i32(-5));
    wait(2.05F);
    EXPECT_EQ(world.countdowns().record(Countdowns::dungeon).seconds, -5);
    EXPECT_FALSE(world.hasTimer("countdown 2"));
}

TEST_F(WorldLifeTest, TheMountedPanelTellsWhichEventRunsUntilItsMapIsLeft) {
    // The panels must be known before a map mounts them. Empty nodes will do, as the running event
    // is told by the type that is mounted and not by what the panel holds.
    for (const int8_t type : {MapInfoStruct::towerDefence, MapInfoStruct::gold, MapInfoStruct::worldBoss}) {
        worldPlugins().instancePanels[type] = [] { return make<Node>(); };
    }
    GameWorld& world = enterTown();
    const auto runs = [&world] {
        return std::vector<bool>{world.towerDefenceRuns(), world.goldEventRuns(), world.worldBossRuns()};
    };
    EXPECT_THAT(runs(), ElementsAre(false, false, false));

    loadMap(40013, MapInfoStruct::gold);
    EXPECT_NE(worldChild(WorldChild::instanceHud), nullptr);
    EXPECT_THAT(runs(), ElementsAre(false, true, false));
    loadMap(40015, MapInfoStruct::towerDefence);
    EXPECT_THAT(runs(), ElementsAre(true, false, false));
    // A map type without a panel mounts none, and runs no event.
    constexpr int8_t plainDungeon = 9;
    loadMap(40003, plainDungeon);
    EXPECT_EQ(worldChild(WorldChild::instanceHud), nullptr);
    EXPECT_THAT(runs(), ElementsAre(false, false, false));
    EXPECT_EQ(GameData::getInstance().instancePanel, std::nullopt);
}

TEST_F(WorldLifeTest, TheMountedPanelRulesEveryMonsterWithAnActorEachFrame) {
    // Both a node that can be mounted and the rules for monsters; it notes the id of each call and
    // whether time had passed.
    struct Ruling : Node, MonsterRules {
        void monsterFrame(int16_t id, GameMonster&, float dt) override { seen.emplace_back(id, dt > 0); }
        std::vector<std::pair<int16_t, bool>> seen;
    };
    worldPlugins().instancePanels[MapInfoStruct::gold] = [] { return make<Ruling>(); };
    enterTown();
    loadMap(40013, MapInfoStruct::gold);
    auto* ruling = dynamic_cast<Ruling*>(worldChild(WorldChild::instanceHud));
    ASSERT_NE(ruling, nullptr);
    auto* sprites = dynamic_cast<GameSpriteManage*>(worldChild(WorldChild::sprites));
    ASSERT_NE(sprites, nullptr);
    GameData& data = GameData::getInstance();
    sprites->addMonster(
        data.monsters.AddToMap(4, MemberOfMonster{.typeId = 1, .model = 1, .hp = 5, .maxHp = 5, .monsterId = 4}));
    // A record without an actor is not the panel's.
    data.monsters.AddToMap(5, MemberOfMonster{.typeId = 1, .model = 1, .monsterId = 5});
    ruling->seen.clear();
    wait(0.1f);
    ASSERT_FALSE(ruling->seen.empty());
    EXPECT_THAT(ruling->seen, testing::Each(std::pair<int16_t, bool>{4, true}));
}

/// Replies that carry no more than zeros: counts of none, empty texts, id 0.
class AlwaysOnReply : public WorldTest, public testing::WithParamInterface<int> {
protected:
    void pushTwice() {
        push(GetParam(), Fields().raw(std::string(64, '\0')));
        push(GetParam(), Fields().raw(std::string(64, '\0')));
    }
};

// The reply arrives in four states: before the check-in, with the map named but no page yet, 0.3 s
// into building, and 1.5 s after the page, when loading is over. The last checks show that the
// entry still ran to its end.
TEST_P(AlwaysOnReply, IsHarmlessBeforeCheckInWhileLoadingAndAfterwards) {
    // Model 0 and the new-feature sparks are not in the pack.
    allowMissing("action/");
    allowMissing("effect/particle_00");
    enterWorld();
    pushTwice();
    push(1202, checkIn());
    push(1220, mapSwitch(town));
    pushTwice();
    push(1221, emptyPage());
    wait(0.3F);
    pushTwice();
    wait(1.2F);
    pushTwice();
    wait(1);
    EXPECT_EQ(worldChild(WorldChild::loading), nullptr);
    EXPECT_THAT(sentIds(), Contains(1246));
}

// 1220 and 1221 are not in the list, as the test drives the load with them itself; 1202 is, so a
// check-in of zeros comes before the real one.
INSTANTIATE_TEST_SUITE_P(Replies, AlwaysOnReply,
                         testing::Values(1102, 1601, 1602, 1202, 1222, 1228, 1226, 1225, 1231, 1310, 1100, 1600, 1607,
                                         1237, 1238, 1239, 1229, 1378, 1402, 1603, 1560, 1561, 1605, 1613, 1583, 1584,
                                         1750, 1751, 1720, 1360, 1241, 1242, 1243, 1244, 1245, 1250, 1631, 1670, 1810,
                                         1640, 1249, 1530, 1690, 1784, 1290));

}  // namespace
}  // namespace nimbo
