/*
 * Checks what the world keeps and shows of other players, the own role, items, chat, offers,
 * routes and name colours. The tests push replies as the server would, then compare the records in
 * `GameData` with the actors, pop-ups and events that come of them, since the two must agree.
 * Positions arrive as the server's numbers and are kept in map points, half as large. Stores that
 * belong to the world are reached through `concern`, and listeners are added before the replies
 * whose events they count.
 */
#include "core/data/WorldEvents.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/objects/AutoPath.h"
#include "world/objects/BetterItemOffers.h"
#include "world/objects/ChatStore.h"
#include "world/objects/NameColours.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class WorldObjectsTest : public WorldTest {
protected:
    // Enters without the level and gauges that `enterTown` brings, so a test that needs them
    // pushes `ownStats` itself.
    GameWorld& inTown() {
        GameWorld& world = enterWorld();
        push(1202, checkIn());
        loadMap(town);
        takeSent();
        return world;
    }
    GameSpriteManage& sprites() const { return *gameWorld()->childAs<GameSpriteManage>(2); }
    GameRole* player(int16_t id) const { return sprites().inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, id); }

    /// 1231 at server pixels (x, y), facing right.
    static Fields playerComes(int32_t id, int x, int y, int level = 30) {
        return Fields()
            .i32(id)
            .str("路人")
            .i8(0)
            .i8(1)
            .i8(level)
            .i32(80)
            .i32(100)
            .i16(0)
            .raw(std::string(8, '\0'))
            .i16(x)
            .i16(y)
            .i8(1)
            .i8(0)
            .i64(0)
            .str("")
            .i8(0);
    }
    /// 1228: the own level and gauges.
    static Fields ownStats(int level, int32_t hp, int32_t maxHp = 100) {
        // The leading byte picks the form of a 1228: 0 is this one, while the tests below also
        // send 5 for a position, 12 for a mode, 16 for skills and 21 for state bits.
        return Fields().i8(0).i32(playerId).i8(level).i32(hp).i32(maxHp).i32(50).i32(50).i32(0).i32(100).i32(900);
    }
    /// 1222: the own life and magic, and the state bits.
    static Fields ownState(int32_t hp, int64_t bits = 0) { return Fields().i32(hp).i32(50).i64(bits); }
    /// The pulsing frame, which the effect layer holds under this tag.
    static bool warns() {
        constexpr int lowLifeWarning = 4;
        const Node* effects = worldChild(WorldChild::effects);
        return effects && effects->child(lowLifeWarning);
    }

    static Fields chat(int channel, int32_t sender, int32_t second, std::string_view text) {
        return Fields().i8(channel).str("某人").i32(sender).i32(second).str(text);
    }
};

TEST_F(WorldObjectsTest, APlayerWhoComesIsKeptInMapPointsAndAddedOnce) {
    inTown();
    push(1231, playerComes(playerId, 100, 100));
    EXPECT_TRUE(GameData::getInstance().otherPlayers.empty());

    // 641 halves to 320.5 and is kept as 321, and 737 gives 369: halves round up. The repeated
    // reply must reuse the actor, or two bodies would share one id.
    push(1231, playerComes(77, 641, 737));
    push(1231, playerComes(77, 641, 737));
    const MemberOfPlayer* record = GameData::getInstance().otherPlayers.GetFromMap(77);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->x, 321);
    EXPECT_EQ(record->y, 369);
    EXPECT_EQ(sprites().layer(GameSpriteManage::otherPlayerLayer)->children().size(), 1u);
    EXPECT_EQ(player(77)->x, 321);
}

TEST_F(WorldObjectsTest, AMovedPlayerKeepsMapPointsAndAJumpingPlayerIsTold) {
    inTown();
    push(1231, playerComes(77, 640, 736));
    push(1228, Fields().i8(5).i32(77).i32(900).i32(737));
    EXPECT_EQ(GameData::getInstance().otherPlayers.GetFromMap(77)->x, 450);
    EXPECT_EQ(GameData::getInstance().otherPlayers.GetFromMap(77)->y, 369);
    EXPECT_EQ(player(77)->x, 450);

    push(1228, Fields().i8(12).i32(77).i8(3));
    EXPECT_EQ(GameData::getInstance().otherPlayers.GetFromMap(77)->pkMode, 3);
    // Player 78 is level 10, player 77 level 30. The same mode 3 is kept for 77 but becomes -2 for
    // 78, the value of a protected beginner.
    push(1231, playerComes(78, 640, 736, 10));
    push(1228, Fields().i8(12).i32(78).i8(3));
    EXPECT_EQ(GameData::getInstance().otherPlayers.GetFromMap(78)->pkMode, -2);

    // The 4 counts numbers, not pairs: 1000 gives way to 1001 and 2000 to 2005, and the own list
    // holds the second of each.
    push(1228, Fields().i8(16).i32(1).i8(4).i16(1000).i16(1001).i16(2000).i16(2005));
    EXPECT_THAT(GameData::getInstance().ownPlayer->skillIdVtr, ElementsAre(1001, 2005));
}

TEST_F(WorldObjectsTest, TheOwnRoleDiesOnceAndIsOfferedARevival) {
    inTown();
    GameRole* own = sprites().role();
    ASSERT_NE(own, nullptr);
    // The lowest state bit means dead. Both 1228 and 1222 carry it, so the later 1222 tells
    // nothing new and must not queue a second offer.
    push(1228, Fields().i8(21).i32(playerId).i64(1));
    EXPECT_FALSE(own->visible());
    ASSERT_EQ(popUps().size(), 1u);
    EXPECT_EQ(popUps().front(), "10秒后复活，或消耗10金币立即复活");
    EXPECT_EQ(GameData::getInstance().select, SelectKind::none);
    push(1222, Fields().i32(0).i32(0).i64(1));
    EXPECT_EQ(popUps().size(), 1u);

    // The left button goes back to town, as the countdown does; the right one pays to rise here, and says so.
    ASSERT_TRUE(waitUntil([] { return GamePopUp::isShow(); }, 1));
    wait(0.2f);
    EXPECT_TRUE(showsPicture("npic_1345"));
    EXPECT_FALSE(showsPicture("npic_1105"));
    takeSent();
    tap(findSprite("npic_1347"));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11212&0&1"));

    GameGc::show(0);
    push(1228, Fields().i8(21).i32(playerId).i64(0));
    EXPECT_TRUE(own->visible());
    EXPECT_EQ(awaitedReply(), std::nullopt);
}

TEST_F(WorldObjectsTest, TheLowLifeWarningFollowsEveryUpdateOfTheOwnLife) {
    inTown();
    push(1228, ownStats(30, 100));
    // With a maximum of 100, 14 is below the limit and 15 is not. A 1222 carries no maximum, so
    // the 1228 before it has to supply one.
    push(1222, ownState(14));
    EXPECT_TRUE(warns()) << "below 15 %";
    push(1222, ownState(15));
    EXPECT_FALSE(warns()) << "healed to 15 %";
    push(1222, ownState(10));
    push(1228, ownStats(30, 90));
    EXPECT_FALSE(warns()) << "the level's gauges tell of a heal too";
    push(1228, ownStats(30, 10));
    EXPECT_TRUE(warns());
    // No life at all is under the limit too, but the death bit wins. The next state clears the
    // bit, so the warning may return.
    push(1222, ownState(0, 1));
    EXPECT_FALSE(warns()) << "dead";
    push(1222, ownState(10));
    ASSERT_TRUE(warns());
    loadMap(field);
    EXPECT_FALSE(warns()) << "the next map starts without it";
}

TEST_F(WorldObjectsTest, ADeathOnTheDuelMapOffersNoRevival) {
    worldPlugins().instancePanels[MapInfoStruct::duel] = [] { return make<Node>(); };
    inTown();
    loadMap(40013, MapInfoStruct::duel);
    push(1222, ownState(0, 1));
    EXPECT_THAT(popUps(), IsEmpty());
    // Rises first, since a death is offered a revival once: a role still dead would get no offer
    // in town.
    push(1222, ownState(10));
    loadMap(town);
    push(1222, ownState(0, 1));
    EXPECT_THAT(popUps(), Not(IsEmpty())) << "the town's revival";
}

TEST_F(WorldObjectsTest, ALevelAboveAHundredAndTwentySevenReadsTheSameWhereverItShows) {
    inTown();
    // 200 in a signed byte reads as -56. That would show on the portrait, and further down it
    // would make player 7 a beginner, with mode -2 instead of 2.
    push(1228, ownStats(200, 100));
    EXPECT_EQ(GameData::getInstance().ownPlayer->level, 200);
    loadMap(field);
    Node* portrait = gameWorld()->child(static_cast<int>(WorldChild::hud))->child(1);
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(showsText("200", portrait)) << "the portrait is built from the kept level";

    push(1231, playerComes(7, 100, 100, 200));
    push(1228, Fields().i8(12).i32(7).i8(2));
    EXPECT_EQ(GameData::getInstance().otherPlayers.GetFromMap(7)->pkMode, 2) << "not protected as a beginner";
}

TEST_F(WorldObjectsTest, ThePositionGoesUpOnceASecondOnAMap) {
    inTown();
    const GameRole* own = sprites().role();
    ASSERT_NE(own, nullptr);
    wait(1);
    const Fields upload = Fields().i16(own->x * 2).i16(own->y * 2).i8(static_cast<int>(own->dir())).i8(0);
    EXPECT_THAT(sent(1236), ElementsAre(request(1236, upload)));
    wait(1);
    EXPECT_EQ(sent(1236).size(), 2u);
    // No page follows the switch, so the new map is never finished and the uploads must pause for
    // the whole 2 s.
    push(1220, mapSwitch(field));
    takeSent();
    wait(2);
    EXPECT_THAT(sent(1236), IsEmpty());
}

TEST_F(WorldObjectsTest, ItemsAreStoredWhereTheStoreNumbersThemAndWindowsGetCopies) {
    enterWorld();
    std::vector<ItemEvent> heard;
    Node& listener = *gameWorld()->add(make<Node>());
    listener.listen(worldEvents().itemChanged, [&](const ItemEvent& event) { heard.push_back(event); });
    const Fields sword = Fields().i32(9).str("长剑").i16(4).i16(1).i16(300).i16(1).raw(std::string(3, '\0'));
    // This item lacks its last three bytes, and the 1238 after it has one byte where the position
    // takes two. Both must be dropped whole, without an event.
    push(1237, Fields().i8(1).add(sword).i32(0).i8(0).i16(0).i8(0));
    push(1238, Fields().i8(1).i8(0));
    EXPECT_TRUE(heard.empty()) << "an item cut short is neither stored nor deleted";
    EXPECT_FALSE(GameData::getInstance().getGoodsMap(playerGoodsLocationType::equipment).GetFromMap(4));
    push(1237, Fields().i8(1).add(sword).i32(0).i8(0).i16(0).i8(0).i8(0).i8(0).i8(0));
    ASSERT_TRUE(GameData::getInstance().getGoodsMap(playerGoodsLocationType::equipment).GetFromMap(4));
    // An id of 0 stands for an empty cell, kept here under -1 as no position came with it. Store
    // 7, further down, raises no event, so three are heard: stored, emptied, deleted.
    push(1237, Fields().i8(2).i32(0));
    EXPECT_TRUE(GameData::getInstance().getGoodsMap(playerGoodsLocationType::storage).GetFromMap(-1)->isEmpty);
    push(1238, Fields().i8(1).i16(4));
    EXPECT_FALSE(GameData::getInstance().getGoodsMap(playerGoodsLocationType::equipment).GetFromMap(4));
    push(1237, Fields().i8(7).i32(0));

    ASSERT_EQ(heard.size(), 3u);
    // Slot 4 is empty again by now, yet the event still names the sword, because it holds a copy.
    EXPECT_EQ(heard[0].item.name, "长剑");
    EXPECT_EQ(heard[2].change, ItemEvent::deleted);
    EXPECT_EQ(heard[2].item, GoodsInfo::emptyCell(4));
}

TEST_F(WorldObjectsTest, ChatLinesFillTheirListsAndTellTheirTabs) {
    GameWorld& world = enterWorld();
    std::vector<int> tabs;
    std::vector<int32_t> partners;
    Node& listener = *world.add(make<Node>());
    listener.listen(worldEvents().chatTabChanged, [&](int tab) { tabs.push_back(tab); });
    listener.listen(worldEvents().privateChatChanged, [&](int32_t partner) { partners.push_back(partner); });
    const ChatStore& store = *world.concern<ChatStore>();

    for (int line = 1; line <= 22; ++line) push(1600, chat(1, 5, 0, std::to_string(line)));
    ASSERT_EQ(store.getChatInfoWorldVec().size(), 21u);
    EXPECT_EQ(store.getChatInfoWorldVec().front().content, "2");
    tabs.clear();

    // The partner is the other side of the talk: 9 when the own role is the sender, and 0 when
    // neither id is the own one.
    push(1600, chat(6, playerId, 9, "你好"));
    push(1600, chat(6, 3, 4, "别人的话"));
    EXPECT_THAT(partners, ElementsAre(9, 0));
    EXPECT_EQ(store.getChatInfoPrivate(9).size(), 1u);
    push(1600, chat(5, 0, 0, "系统"));
    push(1600, chat(9, 0, 0, "喇叭"));
    // Each line tells its own tab and then tab 0; channel 9 has no tab of its own and tells 5, the
    // system's.
    EXPECT_THAT(tabs, ElementsAre(6, 0, 6, 0, 5, 0, 5, 0));
    EXPECT_EQ(store.getChatInfoSystemVec().size(), 2u);
    EXPECT_EQ(store.getChatInfoSynVec().size(), 21u);
    EXPECT_EQ(store.getChatInfoRoamVec().size(), 3u);

    push(1600, chat(10, 0, 0, "150"));
    EXPECT_EQ(store.getChatInfoRoamVec().back().content, "喇叭");
    // The lines leave about four seconds apart: of three, two are left after 4.1 s and none after
    // 12.1 s.
    wait(4.1f);
    EXPECT_EQ(store.getChatInfoRoamVec().size(), 2u);
    wait(8);
    EXPECT_THAT(store.getChatInfoRoamVec(), IsEmpty());
}

TEST_F(WorldObjectsTest, OnlyTheThreeNewestOffersAreKept) {
    GameWorld& world = enterWorld();
    // The fourth offer pushes out item 1, which leaves item 2 in front. The last byte is signed:
    // -3 must not turn into 253.
    for (int item = 1; item <= 4; ++item) {
        push(1607, Fields().i32(item).i16(300).i8(9).i8(4).i16(2001).str("护甲").i8(-3));
    }
    const auto& offers = world.concern<BetterItemOffers>()->garbageVtr;
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers.front().itemId, 2);
    EXPECT_EQ(offers.front().quality, 4);
    EXPECT_EQ(offers.front().extraByte, 9);
    EXPECT_EQ(offers.front().value, -3);
}

TEST_F(WorldObjectsTest, ARouteWalksTheRoleToThisMapsCellAndOneWithoutThisMapStops) {
    GameWorld& world = inTown();
    // Two stops, each a map and a block: 11 * 48 + 20 is column 20 of row 11 in the town. The role
    // sets out for that one at once, one stop stays stored, and the closing 3 becomes the chosen
    // id.
    push(1584, Fields().i8(2).i32(town).i32(11 * 48 + 20).i32(field).i32(5).i8(2).i16(3));
    EXPECT_TRUE(world.crossMap());
    EXPECT_FALSE(sprites().route.empty());
    EXPECT_EQ(GameData::getInstance().selectID, 3);
    EXPECT_EQ(world.concern<AutoPath>()->findPointMap().size(), 1u);

    // The town is not among the stops, so there is nowhere to walk here. Route, aim and crossing
    // must all be cleared, or the role would go on along the old path.
    push(1584, Fields().i8(1).i32(field).i32(5).i8(2).i16(3));
    EXPECT_FALSE(world.crossMap());
    EXPECT_TRUE(sprites().route.empty());
    EXPECT_EQ(GameData::getInstance().selectID, -1);
}

// One row: the own mode, the other player's mode and value, then the verdict and the name colour
// they must give.
struct ColourCase {
    int8_t own;
    int8_t other;
    int8_t value;
    bool attackable;
    Rgb colour;
};

TEST_F(WorldObjectsTest, NamesAreColouredAndPlayersAttackedByTheirModes) {
    GameWorld& world = inTown();
    push(1231, playerComes(77, 640, 736));
    const Rgb plain{246, 226, 198}, yellow{255, 255, 0}, blue{0, 0, 255}, red{255, 0, 0}, black{0, 0, 0};
    const ColourCase cases[] = {
        {1, 0, 0, false, plain}, {1, 4, 0, true, yellow}, {3, 2, 0, true, yellow}, {4, 1, 3, true, red},
        {4, 1, 10, true, black}, {4, 1, 2, false, plain}, {0, -2, 0, false, blue}, {-1, 0, 0, true, plain},
    };
    NameColours& rules = *world.concern<NameColours>();
    player(77)->setVisible(true);
    // For own mode 4 against mode 1 the value decides: 2 is plain and spared, 3 red, 10 black. In
    // the last row a plain name may be attacked, so colour and verdict are separate answers.
    for (const ColourCase& each : cases) {
        GameData::getInstance().ownPlayer->pkMode = each.own;
        MemberOfPlayer& other = *GameData::getInstance().otherPlayers.GetFromMap(77);
        other.pkMode = each.other;
        other.pkValue = each.value;
        EXPECT_EQ(rules.isAttackOtherPlayer(77), each.attackable) << int(each.own) << " " << int(each.other);
        // The rows share one actor, so without this reset a colour left by the row before could
        // pass for the right one.
        player(77)->updateNameColor(plain);
        rules.updateOnePlayerNameColor(*player(77));
        const Node* name = findText("路人", player(77));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->color(), each.colour) << int(each.own) << " " << int(each.other);
    }
}

}  // namespace
}  // namespace nimbo
