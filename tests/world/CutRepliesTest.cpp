/*
 * Pushes server replies cut short at the game and checks that nothing a player could notice
 * changes until the whole reply comes. The rows of a test go through expectCutsChangeNothing(),
 * which compares the text of state() before and after each cut, then pushes the whole payload to
 * prove that the text can show its effect. The later tests take the replies that behave otherwise:
 * those of the world's entry are asked for once more, and a list of moves is kept as far as it
 * came whole.
 */
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/GameManage.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "world/Countdowns.h"
#include "world/FeatureReplies.h"
#include "world/MapLoader.h"
#include "world/QuestStore.h"
#include "world/TextNotices.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/objects/AutoPath.h"
#include "world/objects/BetterItemOffers.h"
#include "world/objects/ChatStore.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

// The wolf starts at 500 HP, so the row that reports 250 shows in the monster's line of state().
constexpr int16_t wolfKind = 3, wolfHp = 500;
constexpr int16_t elder = 9;
// This player is on the map from onTheTown() on, so that the rows about another player have
// someone to change. Id 78 is left free for a player who comes later.
constexpr int32_t passer = 77;
constexpr uint16_t herb = 5;
// Above 32767, the most a signed sixteen-bit number holds: the i16 in collectable() carries the
// bits 0x9C41, which read as signed would be -25535.
constexpr int32_t townId = 40001;

/// A reply whose payload, cut short anywhere, must change nothing.
struct CutRow {
    std::string name;
    int id;
    // Pushed entire after its cuts, so it must change something that state() prints, or the row
    // fails.
    Fields whole;
    /// It ends with a counted list, and so is cut only by its last byte.
    bool onlyLastByte = false;
    /// It answers a request, whose wait overlay goes all the same.
    bool awaited = false;
};

/// A monster kind, as the map's pages give it.
Fields wolf() {
    // Shared by the first page and the later page of monsters, so that both describe the same kind
    // with the same HP.
    return Fields().i16(wolfKind).i8(1).str("野狼").i16(60).i32(wolfHp).i8(0).i8(0).i8(0).i16(0).i8(1).i16(0).i8(0).i16(
        0);
}

/// The first page: a wolf at (64, 32) facing left, and the village elder.
Fields townPage() {
    // The leading 0 is the number of the first page, the same that the game sends when it asks for
    // the page again. A place packs x into the low twelve bits and y above them: 64 | (32 << 12)
    // is 131136. The wolf's entry gives its kind and place but no id; the rows address it as
    // monster 0, by its position in the list.
    return Fields()
        .i8(0)
        .i8(1)
        .add(wolf())
        .i8(1)
        .i16(wolfKind)
        .i32(64 | (32 << 12))
        .i8(1)
        .i16(elder)
        .str("村长")
        .i8(30)
        .i8(0)
        .i16(40)
        .i8(0)
        .i8(0)
        .i8(1)
        .i8(0)
        .i8(0)
        .str("")
        .i8(0);
}

// The 900 is the HP, out of 1000. The test of cut moves relies on it: a player whose move is
// dropped must still have 900.
Fields arrivingPlayer(int32_t id, int16_t x) {
    return Fields()
        .i32(id)
        .str("路人")
        .i8(0)
        .i8(1)
        .i8(20)
        .i32(900)
        .i32(1000)
        .i16(0)
        .raw(std::string(8, '\1'))
        .i16(x)
        .i16(600)
        .i8(0)
        .i8(0)
        .i64(0)
        .str("")
        .i8(0);
}

// The setup sends state 1 and a row sends 0 for the same herb, so the whole reply shows as a
// changed state.
Fields collectable(uint8_t state) {
    return Fields().i8(state).i16(townId).i16(herb).i16(2).str("草药").i16(50).i8(1).i32(0);
}

/// Each prefix of the payload that the row cuts.

/// The lines of `after` that `before` lacks, and the other way about, for a failure that shows only what changed.
std::string changes(const std::string& before, const std::string& after) {
    // Keeps only lines that end in a newline; text after the last one is dropped. Whatever state()
    // prints must therefore end with a newline to be compared at all.
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> kept;
        size_t start = 0;
        // For "a\nb\n" the start goes from 0 to 2 to 4, where no newline is found and the loop
        // ends with "a" and "b" kept.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            kept.insert(text.substr(start, end - start));
        }
        return kept;
    };
    const auto was = lines(before), is = lines(after);
    std::string out;
    for (const std::string& line : was) {
        // A line present in both texts is left out wherever it stands. A wolf that falls from 500
        // to 250 HP gives one line with "- " and one with "+ ".
        if (!is.contains(line)) out += "- " + line + "\n";
    }
    for (const std::string& line : is) {
        if (!was.contains(line)) out += "+ " + line + "\n";
    }
    return out;
}

class CutRepliesTest : public WorldTest {
protected:
    /// The town with a wolf, the elder, a herb and another player on it.
    GameWorld& onTheTown() {
        // The order is that of a real entry: check-in, switch, first page, then time for the map
        // to load. The player and the herb come only after that, onto a map that is already up.
        GameWorld& world = enterWorld();
        checkInWithStats();
        push(msg::mapSwitch, mapSwitch(town));
        push(msg::mapData, townPage());
        wait(1.5);
        push(msg::playerComes, arrivingPlayer(passer, 500));
        push(msg::collectChange, collectable(1));
        step();
        takeSent();
        return world;
    }

    /// What a reply may change: the store, the world's concerns and what the player sees of them.
    std::string state() const {
        // A reply is tested only as far as its effect is printed here. A new row whose effect is
        // on something else needs a line of its own in this text first.
        const GameData& data = GameData::getInstance();
        const GameWorld* world = gameWorld();
        std::string out = fmt::format("scene {} session {}\n",
                                      static_cast<int>(GameManage::getInstance().getcurScene()), data.getSessionID());
        // Everything below but the game data is read through the world, so without one the text
        // ends here. A reply that takes the player out of the world still shows, as all the later
        // lines go missing.
        if (!world) return out;
        for (const auto& [id, monster] : data.monsters) {
            out += fmt::format("monster {} kind {} at {},{} hp {} dead {} hidden {}\n", id, monster.typeId, monster.x,
                               monster.y, monster.hp, monster.dead, monster.untargetable);
        }
        for (const auto& [id, npc] : data.npcs) {
            out += fmt::format("npc {} {} block {} hidden {} quest {}\n", id, npc.name, npc.block, npc.hidden,
                               npc.taskStatus);
        }
        for (const auto& [id, player] : data.otherPlayers) {
            out += fmt::format("player {} {} at {},{} hp {} label {} vip {}\n", id, player.nickname, player.x, player.y,
                               player.hp, player.label, player.vipLevel);
        }
        for (const auto& [id, herbs] : data.collectables) out += fmt::format("collect {} state {}\n", id, herbs.state);
        out += fmt::format("pets {} own pet {}\n", data.pets.size(), data.ownPet ? data.ownPet->petId : -1);
        // The own player is optional. Without one the line is left out, so that its coming or
        // going shows as a change too.
        if (const auto& own = data.ownPlayer) {
            out += fmt::format(
                "own lv {} hp {}/{} mp {} exp {} money {} gold {} label {} vip {} skills {} state {} guild '{}'\n",
                own->level, own->hp, own->maxHp, own->mp, own->exp, own->money, own->gold, own->label, own->vipLevel,
                own->skillIdVtr, own->actionStatus, own->confName);
        }
        out += fmt::format("target {} {} {}\n", static_cast<int>(data.select), data.selectID, data.selectStatus);
        out += fmt::format("auto-combat {} team {}\n", data.hangSkillList, data.hangTeam);

        const FeatureReplies& features = world->features();
        out += fmt::format("keys {} first top-up {}\n", features.keySkills(), features.isFirstTopup);
        for (const auto& [kind, countdown] : world->countdowns().records()) {
            out += fmt::format("countdown {} value {} seconds {}\n", kind, countdown.value, countdown.seconds);
        }
        for (const auto& [kind, quests] : world->quests().lists()) {
            for (const MemberOfMission& quest : quests)
                out += fmt::format("quest {} {}\n", quest.missionId, quest.text);
        }
        // Sizes are enough for the chat and the offers, as a reply that adds an entry changes the
        // count.
        out += fmt::format(
            "chat {} offers {} route {}\n", world->concern<ChatStore>()->linesOfTab(ChatStore::allTab).size(),
            world->concern<BetterItemOffers>()->garbageVtr.size(), world->concern<AutoPath>()->findPointMap());
        out += fmt::format("map {} loading {} exits {}\n", world->mapId(), world->isLoading(),
                           world->maps().getMapExit().size());
        out += fmt::format("notices {} pop-ups {}\n", world->notices().getTextPopupVtr().size(), popUps());
        const auto* sprites = worldChildAs<GameSpriteManage>(WorldChild::sprites);
        // The layer's children include numbers still waiting for their turn, so a blow counts as
        // soon as it is handled, without a step in between. Without sprites the count is zero.
        const Node* numbers = sprites ? sprites->layer(GameSpriteManage::numberLayer) : nullptr;
        out += fmt::format("floating numbers {}\n", numbers ? numbers->children().size() : 0);
        return out;
    }

    /// Each cut of each row leaves the state as it was, and takes the overlay down; the whole reply then changes it,
    /// so that the state shows what the reply does.
    void expectCutsChangeNothing(const std::vector<CutRow>& rows) {
        // The town is set up once for all rows, so the whole reply of one row is the starting
        // point of the next. Moving a row can break another: the quest marks name NPC 10, who
        // comes only with an earlier row.
        onTheTown();
        for (const CutRow& row : rows) {
            SCOPED_TRACE(row.name);
            // The notices of the row before float away first.
            wait(3);
            // One text serves all cuts of the row, so a change left behind by one cut still shows
            // at the next.
            const std::string before = state();
            for (const std::string& cut : cutsOf(row.whole, row.onlyLastByte)) {
                SCOPED_TRACE(cut.size());
                // Shown afresh for each cut, because the cut before should have taken the overlay
                // down.
                if (row.awaited) GameGc::show(row.id);
                push(row.id, Fields().raw(cut));
                EXPECT_EQ(changes(before, state()), "");
                if (row.awaited) {
                    // Only the wait for this very reply must be over; no wait at all, or one for
                    // another reply, passes.
                    EXPECT_NE(awaitedReply(), std::optional<int>(row.id)) << "the overlay waits for nothing";
                }
            }
            // Without this a row with a wrong id or layout would pass unnoticed, as it would
            // change nothing whole or cut.
            push(row.id, row.whole);
            EXPECT_NE(state(), before) << "the whole reply changes what the test looks at";
        }
    }
};

TEST_F(CutRepliesTest, WhoAndWhatIsOnTheMapChangesOnlyByWholeReplies) {
    // The order counts: the wolf is set to 250 HP before the blow of 30 lands on it, and the
    // passer leaves last.
    expectCutsChangeNothing({
        {"a player comes", msg::playerComes, arrivingPlayer(78, 300)},
        {"an NPC comes", msg::npcComes, Fields().i16(10).str("铁匠").i8(20).i8(0).i16(44).i8(0).i8(0).i8(2).i8(0)},
        {"a herb changes", msg::collectChange, collectable(0)},
        {"the NPCs' quest marks", msg::npcMarks, Fields().i32(town).i8(2).i16(elder).i8(3).i16(10).i8(2), true},
        {"the own HP and MP", msg::ownState, Fields().i32(123).i32(45).i64(0)},
        {"a monster is hurt", msg::monsterUpdate, Fields().i16(0).i32(0).i32(250).i8(0).str("嗷").i8(0)},
        {"an NPC hides", msg::npcShown, Fields().i16(elder).i8(1)},
        {"a herb is gathered", msg::collectUpdate, Fields().i16(herb).i8(2)},
        {"auto-combat finds the wolf", msg::autoCombatFindMonster, Fields().i16(0), false, true},
        {"a blow lands on the wolf", msg::extraHit, Fields().i8(2).i32(0).i8(0).i32(-30).i16(0)},
        {"a player leaves", msg::playerLeaves, Fields().i32(passer)},
    });
}

// Several rows share msg::playerChange, whose first byte picks the layout: 1 for the assets, 3 for
// a title, 16 for the skills. Each layout is read differently and so needs cuts of its own.
TEST_F(CutRepliesTest, ThePlayerTheHudAndTheStoresChangeOnlyByWholeReplies) {
    // The check-in row puts "s3" in place of the usual payload's first four bytes, which gives the
    // session line of state() something new to show.
    expectCutsChangeNothing({
        {"the assets", msg::playerChange, Fields().i8(1).i32(playerId).i32(10).i32(20).i32(30).i32(40)},
        {"the own gauges", msg::playerChange,
         Fields().i8(0).i32(playerId).i8(31).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7)},
        {"another player's title", msg::playerChange, Fields().i8(3).i32(passer).i16(4)},
        {"another player's pet", msg::playerChange,
         Fields().i8(6).i32(passer).i32(5).str("小白").i8(1).i8(50).i8(2).i16(0).i16(0)},
        {"the own skills", msg::playerChange, Fields().i8(16).i32(playerId).i8(2).i16(1101).i16(1201), true},
        {"the own state bits", msg::playerChange, Fields().i8(21).i32(playerId).i64(1 << 4)},
        {"the shortcut keys", msg::shortcutKeys, Fields().i8(1).i8(0).i8(1).i32(1101), true},
        {"auto-combat's skills", msg::autoCombatRequest, Fields().i16(1).i16(2).i16(3).i16(4).i16(5).i16(6).i8(1)},
        {"a countdown", msg::countdown, Fields().i8(1).i16(2).i32(90)},
        {"the cash tree", msg::cashTree, Fields().i32(50)},
        {"a notice", msg::notice, Fields().str("欢迎来到小镇"), false, true},
        {"the quest lines", msg::questLines,
         Fields().i8(2).i32(5).i8(1).i8(0).str("找村长").i32(6).i8(1).i8(1).str("打狼"), true},
        {"a chat line", msg::chat, Fields().i8(1).str("路人").i32(passer).i32(0).str("你好")},
        {"a better item", msg::betterItem, Fields().i32(7).i16(3).i8(0).i8(2).i16(0).str("铁剑").i8(5)},
        {"a route", msg::mapRoute, Fields().i8(2).i32(town).i32(12).i32(field).i32(30).i8(2).i16(0), false, true},
        {"a flight", msg::transfer, Fields().i8(3).i16(elder), false, true},
        {"the check-in", msg::checkIn, Fields().str("s3").raw(checkIn().bytes().substr(4))},
        {"the map's exits", msg::mapExits, exits(town, {40, 41}), true},
    });
}

TEST_F(CutRepliesTest, AMapSwitchOrAMonsterPageCutShortKeepsTheMap) {
    // The page numbered 2 brings two wolves, at x 96 and 128, where the town had one at 64. The
    // switch stands last because its whole reply leads away from the town.
    expectCutsChangeNothing({
        {"the monsters again", msg::mapData,
         Fields().i8(2).i8(1).add(wolf()).i8(2).i16(wolfKind).i32(96 | (32 << 12)).i16(wolfKind).i32(128 | (32 << 12)),
         true},
        {"a switch", msg::mapSwitch, mapSwitch(field, 6), false, true},
    });
}

TEST_F(CutRepliesTest, AKickOutCutShortKeepsThePlayerInTheWorld) {
    // Alone in its test, since the whole reply ends the stay in the world that a further row would
    // need.
    expectCutsChangeNothing({{"a kick-out", msg::kickOut, Fields().str("你已被踢下线")}});
}

TEST_F(CutRepliesTest, ACheckInOrAFirstSwitchCutShortIsAskedForOnceMore) {
    enterWorld();
    takeSent();
    const std::string checkInBytes = checkIn().bytes(), switchBytes = mapSwitch(town).bytes();
    // The pairs follow the order of entry: the whole check-in that ends the first round is what
    // the switch of the second round builds on.
    for (const auto& [id, whole] : {std::pair{msg::checkIn, checkInBytes}, std::pair{msg::mapSwitch, switchBytes}}) {
        SCOPED_TRACE(id);
        push(id, Fields().raw(whole.substr(0, whole.size() - 1)));
        // Exactly one request must go out, with the id of the reply that was cut.
        EXPECT_THAT(sentIds(), ElementsAre(id == msg::checkIn ? msg::checkIn : msg::mapSwitch));
        takeSent();
        push(id, Fields().raw(whole));
        // Drops whatever the whole reply made the game send, so that the next round sees only the
        // repeated request.
        takeSent();
    }
    EXPECT_EQ(gameWorld()->mapId(), town);
}

TEST_F(CutRepliesTest, ACheckInOrAFirstSwitchCutShortTwiceTakesThePlayerBackToTheMenu) {
    const std::string checkInBytes = checkIn().bytes(), switchBytes = mapSwitch(town).bytes();
    for (const auto& [id, whole] : {std::pair{msg::checkIn, checkInBytes}, std::pair{msg::mapSwitch, switchBytes}}) {
        SCOPED_TRACE(id);
        // Each round enters anew, because the one before ended in the menu.
        enterWorld();
        // The switch can only be tested once the check-in has come whole.
        if (id == msg::mapSwitch) push(msg::checkIn, checkIn());
        step();
        takeSent();
        push(id, Fields().raw(whole.substr(0, whole.size() - 1)));
        EXPECT_THAT(popUps(), testing::IsEmpty()) << "the first cut only asks again";
        takeSent();
        push(id, Fields().raw(whole.substr(0, whole.size() - 1)));
        EXPECT_THAT(sentIds(), testing::IsEmpty()) << "asked for only once more";
        wait(1);
        EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::menu) << "the loading screen holds no one";
        EXPECT_THAT(popUps(), ElementsAre("网络连接失败"));
        // Clears the message away, as the next round expects no pop-up after its first cut.
        GamePopUp::getInstance().show();
        GamePopUp::getInstance().disappear();
    }
}

TEST_F(CutRepliesTest, AFirstPageCutShortIsAskedForAgainAndASecondLetsTheMapLoadWithoutIt) {
    enterWorld();
    checkInWithStats();
    push(msg::mapSwitch, mapSwitch(town));
    takeSent();
    const std::string page = townPage().bytes();
    push(msg::mapData, Fields().raw(page.substr(0, page.size() - 1)));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mapData, Fields().i8(0).i32(town))));
    // Only the last byte was missing, yet the elder is not there either: a page counts whole or
    // not at all.
    EXPECT_EQ(GameData::getInstance().npcs.size(), 0u);

    // Twenty bytes end inside the wolf's description, so this second cut comes at another depth
    // than the first.
    push(msg::mapData, Fields().raw(page.substr(0, 20)));
    EXPECT_EQ(GameData::getInstance().monsters.size(), 0u) << "nothing of a page cut short is kept";
    wait(1.5);
    EXPECT_FALSE(gameWorld()->isLoading()) << "the loading screen does not hold the game";
    EXPECT_EQ(gameWorld()->mapId(), town);
}

TEST_F(CutRepliesTest, MovesCutShortMoveEveryoneWhoseMoveCameWhole) {
    onTheTown();
    push(msg::playerComes, arrivingPlayer(78, 300));
    const auto move = [](int32_t id, int x) { return Fields().i32(id).i32(x | (600 << 12)).i64(0).i32(800); };
    // A move takes 20 bytes: id, place, eight more bytes and HP. With the town and the count the
    // payload has 45, of which 42 arrive, so the second move lacks only three bytes of its HP and
    // is still dropped.
    const std::string moves = Fields().i32(town).i8(2).add(move(passer, 640)).add(move(78, 320)).bytes();
    push(msg::playerMoves, Fields().raw(moves.substr(0, moves.size() - 3)));
    const GameData& data = GameData::getInstance();
    EXPECT_EQ(data.otherPlayers.GetFromMap(passer)->hp, 800);
    EXPECT_EQ(data.otherPlayers.GetFromMap(78)->hp, 900) << "the move cut short is dropped";
}

}  // namespace
}  // namespace nimbo
