/*
 * Tests the arena from the hall to the duel's end: the rule for one row of the hall, the hall's
 * two tabs, the room with its two seats, the brawl's score board and the overlay that tells a
 * duel's outcome. Most tests follow one cycle: push a message as the server would, check what is
 * on screen, tap, then compare the commands sent. takeSent() hands over what was sent since its
 * last call, so a check also clears the way for the next one. The small builders at the top write
 * the payloads in wire order.
 */
#include <gmock/gmock.h>

#include "core/texts/ArenaTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/arena/GameArana.h"
#include "dungeons/arenaroom/GameArenaRoom.h"
#include "dungeons/brawl/GameArenaWarLayer.h"
#include "dungeons/duel/GameArenaLayer.h"
#include "engine/text/TextLabel.h"
#include "support/engine/PackCopy.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/AvatarPreview.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/WorldLayers.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the fixture's player and the rooms' lists, so that a seat with this id counts as the
// player's own.
constexpr int32_t ownId = 7;

// One room as the tests write it. Both roomList(), which makes wire bytes, and listOf(), which
// makes the parsed form, start from it. State 1 is a duel under way, 0 a room that is empty or
// waiting.
struct Room {
    int16_t id;
    int8_t state;
    std::vector<std::pair<int32_t, std::string>> players;
};

// The defaults show up in the hall as "2/30" and "20~29". The range differs from the "1~40" seen
// before any list, which lets a test tell that the list was really read.
Fields roomList(const std::vector<Room>& rooms, int used = 2, int low = 20, int high = 29) {
    Fields fields = Fields().i8(used).i8(30).i8(low).i8(high).i8(static_cast<int64_t>(rooms.size()));
    for (const Room& room : rooms) {
        fields.i16(room.id).i8(room.state).i8(static_cast<int64_t>(room.players.size()));
        for (const auto& [id, name] : room.players) fields.i32(id).str(name);
    }
    return fields;
}

// Players take their seats in the order given: the first goes left, the second right.
Fields seated(const std::vector<std::pair<int32_t, std::string>>& players) {
    Fields fields = Fields().i8(static_cast<int64_t>(players.size()));
    for (const auto& [id, name] : players) {
        fields.i32(id).str(name).i8(30).i32(2400).i8(0).i8(1);
        fields.i8(4).i8(2).i8(0).i8(1).i8(1).i8(0).i8(0);
        // The 3 is the number of wins, which the room test looks for as 胜利次数:3.
        fields.i8(3).i8(1).i8(0);
    }
    return fields;
}

// Skips the wire and fills the parsed list directly, so the row's rule is tested without window or
// packet.
ArenaListInfo listOf(const std::vector<Room>& rooms) {
    ArenaListInfo list;
    for (const Room& room : rooms) {
        ArenaRoomInfo info{.roomId = room.id, .roomState = room.state};
        for (const auto& [id, name] : room.players) info.players.push_back({id, name});
        list.rooms.push_back(info);
    }
    return list;
}

TEST(ArenaRoomRowTest, ARowShowsItsRoomAndLetsThePlayerJoinWhereHeMay) {
    struct Case {
        const char* what;
        std::vector<Room> rooms;
        int row;
        ArenaRoomRow shown;
    };
    const std::vector<Case> cases{
        {"a row without a room", {}, 4, {"等你来占桩", "", "(0/2)", true, 0}},
        {"an empty room", {{101, 0, {}}}, 0, {"等你来占桩", "", "(0/2)", true, 101}},
        {"a walker waits", {{101, 0, {{9001, "剑客"}}}}, 0, {"剑客", "等待挑战", "(1/2)", true, 101}},
        {"the own room, waiting", {{101, 0, {{ownId, "云游"}}}}, 0, {"云游", "等待挑战", "(1/2)", true, 101}},
        {"a duel under way", {{101, 1, {{9001, "剑客"}, {9002, "法师"}}}}, 0, {"剑客", "法师", "(2/2)", false, 101}},
        {"seated in another room",
         {{101, 0, {}}, {102, 0, {}}, {103, 0, {{ownId, "云游"}}}},
         1,
         {"等你来占桩", "", "(0/2)", false, 102}},
        {"seated elsewhere, past the rooms", {{101, 0, {{ownId, "云游"}}}}, 9, {"等你来占桩", "", "(0/2)", false, 0}},
        {"the own room, fighting",
         {{101, 1, {{9001, "剑客"}, {ownId, "云游"}}}},
         0,
         {"剑客", "云游", "(2/2)", false, 101}},
    };
    for (const Case& each : cases) {
        const ArenaListInfo list = listOf(each.rooms);
        EXPECT_EQ(arenaRoomRow(&list, each.row, ownId), each.shown) << each.what;
    }
    // Without a list the row looks just like one past the last room: open, with room id 0.
    EXPECT_EQ(arenaRoomRow(nullptr, 0, ownId), (ArenaRoomRow{"等你来占桩", "", "(0/2)", true, 0})) << "before the list";
}

class ArenaTest : public StandInWorldTest {
protected:
    ArenaTest()
        : StandInWorldTest(
              {.playerId = ownId, .nickname = "云游", .weapon = 1, .body = 1, .level = 30, .combatValue = 1860}) {}
};

TEST_F(ArenaTest, TheHallListsThirtyRoomsAndAJoinNamesTheRowAndItsRoomThenCloses) {
    // The hall opens showing a default range; its rooms are pushed separately below.
    auto* hall = openWindowAs<GameArana>(WindowId::arena);
    ASSERT_NE(hall, nullptr);
    EXPECT_THAT(takeSent(), IsEmpty()) << "the server sent the list that opened it";
    EXPECT_TRUE(showsText("1~40"));
    push(msg::arenaList,
         roomList({{101, 0, {{9001, "流浪剑客"}}}, {102, 1, {{9002, "小法师"}, {9003, "铁山"}}}, {103, 0, {}}}));
    EXPECT_EQ(hall->roomList()->rowCount(), GameArana::rowCount);
    EXPECT_TRUE(showsText("20~29"));
    EXPECT_TRUE(showsText("2/30"));
    EXPECT_TRUE(showsText("等待挑战"));
    EXPECT_TRUE(hall->joinButton(1)->disabled()) << "a duel is under way";
    // Row 29 has no room in the pushed list of three, yet a row without a room can be joined.
    EXPECT_FALSE(hall->joinButton(29)->disabled());
    screenshot("arena-hall");

    tap(hall->joinButton(2));
    // The command carries the row, 2, and then the id of the room in that row, 103.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11781&2&103")));
    EXPECT_EQ(awaitedReply(), msg::arenaJoin);
    EXPECT_EQ(findWindow(WindowId::arena), nullptr);
}

TEST_F(ArenaTest, TheBrawlTabShowsTheOwnFigureAndScoreAndEntersTheBrawlMap) {
    auto* hall = openWindowAs<GameArana>(WindowId::arena);
    push(msg::arenaList, roomList({}));
    tap(hall->tabs()->item(GameArana::brawl));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::arenaWarView)));
    EXPECT_TRUE(showsText("1~40")) << "before its reply";
    // The figure is the combatValue given to the fixture's player, so it is known before the
    // server replies.
    EXPECT_TRUE(showsText("1860"));
    // The range's two ends and the player's score: 1~60 and 12.
    push(msg::arenaWarView, Fields().i8(1).i8(60).i32(12));
    EXPECT_TRUE(showsText("1~60"));
    EXPECT_TRUE(showsText("云游"));
    EXPECT_TRUE(showsText("12"));
    EXPECT_TRUE(showsPicture("portrait/portrait_00"));
    EXPECT_FALSE(showsText("/30", hall)) << "no count of rooms on the brawl";
    EXPECT_FALSE(showsPicture("npic/npic_1978", hall));
    screenshot("arena-brawl");

    tap(hall->enterButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::arenaEnter, "0C")));
    EXPECT_NE(findWindow(WindowId::arena), nullptr) << "it stays until the map changes";
    // No reply to the entry is pushed here, so the wait for it is ended by hand before the next
    // tap.
    GameGc::disappear();

    tap(hall->tabs()->item(GameArana::dailyDuel));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::arenaList)));
    // The player now waits alone in the first room. Row 0 remains open as his own room, while row
    // 1 closes although it has no room at all.
    push(msg::arenaList, roomList({{101, 0, {{ownId, "云游"}}}}));
    EXPECT_FALSE(hall->joinButton(0)->disabled());
    EXPECT_TRUE(hall->joinButton(1)->disabled()) << "the player sits in room 1";
}

TEST_F(ArenaTest, EveryListOfTheRoomSeatsItsPlayersAnewAndAQuitLeadsBackToTheHall) {
    auto* room = openWindowAs<GameArenaRoom>(WindowId::arenaRoom);
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(showsText("LV:", room)) << "an empty seat shows no one's level";
    EXPECT_FALSE(showsText("战斗力", room));
    EXPECT_EQ(findNode<AvatarPreview>(room), nullptr);

    // Stands for the join sent from the hall. The room's view ends that wait, although its message
    // id differs from the one awaited.
    GameGc::show(msg::arenaJoin);
    push(msg::arenaView, seated({{ownId, "云游"}}));
    EXPECT_EQ(awaitedReply(), std::nullopt) << "the join has been answered";
    EXPECT_NE(findNode<AvatarPreview>(room->seat(GameArenaRoom::left)), nullptr);
    EXPECT_EQ(findNode<AvatarPreview>(room->seat(GameArenaRoom::right)), nullptr);
    push(msg::arenaView, seated({{ownId, "云游"}, {9001, "流浪剑客"}}));
    EXPECT_TRUE(showsText("流浪剑客", room->seat(GameArenaRoom::right)));
    EXPECT_TRUE(showsText("胜利次数:3", room->seat(GameArenaRoom::right)));
    wait(1.2f);
    screenshot("arena-room");
    // A list with one player replaces the earlier one of two, so the right seat must be emptied
    // and not merely left unwritten.
    push(msg::arenaView, seated({{ownId, "云游"}}));
    EXPECT_EQ(findNode<AvatarPreview>(room->seat(GameArenaRoom::right)), nullptr) << "the rival has left";
    EXPECT_FALSE(showsText("流浪剑客"));

    tap(room->inviteButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::arenaInvite)));
    push(msg::arenaInvite, Fields().i8(1));
    tap(room->quitButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::arenaQuit)));
    // A 0 refuses the quit and leaves the window open, with its button ready for a second try.
    push(msg::arenaQuit, Fields().i8(0));
    EXPECT_NE(findWindow(WindowId::arenaRoom), nullptr) << "refused";
    tap(room->quitButton());
    // Discards the second quit request, so that the next check sees only what the accepted quit
    // sends.
    takeSent();
    push(msg::arenaQuit, Fields().i8(1));
    // The room closes and asks for the hall's list; it does not open the hall itself.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::arenaList)));
    EXPECT_EQ(findWindow(WindowId::arenaRoom), nullptr);
}

TEST_F(ArenaTest, ClosingTheRoomLeavesThePlayerSeatedAndSendsNothing) {
    auto* room = openWindowAs<GameArenaRoom>(WindowId::arenaRoom);
    push(msg::arenaView, seated({{ownId, "云游"}}));
    // Unlike the quit button, the frame's close button only removes the window: no arenaQuit goes
    // out.
    tap(room->frame()->closeButton());
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_EQ(findWindow(WindowId::arenaRoom), nullptr);
}

TEST_F(ArenaTest, TheBrawlBoardWritesTheOwnLineAndTheThreeRanksAsTheyChange) {
    auto* board = worldLayer()->add(make<GameArenaWarLayer>(), {.z = 6});
    EXPECT_EQ(textOf(&board->line(0)), "你的积分：0    未上榜");
    EXPECT_EQ(textOf(&board->line(2)), "2、暂无      0");
    struct Update {
        int8_t rank;
        std::string name;
        int32_t score;
        // Index 0 is the player's own line, 1 to 3 are the ranks.
        std::array<std::string, 4> lines;
    };
    const std::vector<Update> updates{
        {2, "铁山", 15, {"你的积分：0    未上榜", "1、暂无      0", "2、铁山      15", "3、暂无      0"}},
        {0, "", 3, {"你的积分：3    未上榜", "1、暂无      0", "2、铁山      15", "3、暂无      0"}},
        {7, "", 9, {"你的积分：9    7", "1、暂无      0", "2、铁山      15", "3、暂无      0"}},
        {1, "", 20, {"你的积分：20    1", "1、云游      20", "2、铁山      15", "3、暂无      0"}},
        // A named entry of a rank without a line changes nothing.
        {0, "小法师", 40, {"你的积分：20    1", "1、云游      20", "2、铁山      15", "3、暂无      0"}},
        {5, "小法师", 40, {"你的积分：20    1", "1、云游      20", "2、铁山      15", "3、暂无      0"}},
    };
    for (const Update& update : updates) {
        push(msg::brawlRank, Fields().i8(update.rank).str(update.name).i32(update.score));
        for (int line = 0; line < GameArenaWarLayer::lineCount; ++line) {
            EXPECT_EQ(textOf(&board->line(line)), update.lines[static_cast<size_t>(line)])
                << "after rank " << int{update.rank} << " " << update.name;
        }
    }
    // The green and the red lie over a pale sky: a dark outline keeps every line readable.
    for (const char* words : {"你的积分：20    1", "1、云游      20"}) {
        const auto* text = dynamic_cast<const TextLabel*>(findText(words, board));
        ASSERT_NE(text, nullptr) << words;
        // A label without an outline counts as white, 765 in sum, and so fails the limit of 300.
        const Rgb outline = text->style().outline.value_or(color::white);
        EXPECT_LT(int{outline.r} + outline.g + outline.b, 3 * 100) << words << " is lost on the sky";
    }
}

TEST_F(ArenaTest, TheDuelsOutcomeClosesEveryWindowShowsOnceAndATapLeavesTheMapOnce) {
    auto* hud = worldLayer()->add(make<GameArenaLayer>(), {.z = 6});
    gotoArena();
    // Outcome 1, then the count of prizes. Two goods must follow, one added by each writeGoods
    // call below.
    Fields won = Fields().i8(1).i8(2);
    writeGoods(won, {.id = 501, .name = "回春丹", .icon = 380}, goodsLayouts::brief);
    push(msg::arenaResult, writeGoods(won, {.id = 600, .name = "竞技勋章", .icon = 505}, goodsLayouts::brief));
    EXPECT_EQ(windowContainer(), nullptr);
    EXPECT_TRUE(showsPicture("npic/npic_2061"));
    EXPECT_TRUE(showsText("获得奖励")) << "the prizes are shown with the outcome";
    EXPECT_TRUE(showsText("回春丹"));
    EXPECT_TRUE(showsText("竞技勋章"));
    EXPECT_TRUE(showsPicture("props/380"));
    EXPECT_TRUE(showsPicture("props/505"));
    expectReadable(*this, *findNode<GameArenaLayerExt>(), "arena-duel-won", screenshot("arena-duel-won"));
    // A second result, a loss without prizes, arrives while the first is still up. It must replace
    // the overlay, not stack on it, hence the count of one and the changed picture.
    push(msg::arenaResult, Fields().i8(0).i8(0));
    EXPECT_EQ(findAll<GameArenaLayerExt>(hud).size(), 1u);
    EXPECT_TRUE(showsPicture("npic/npic_2060"));
    EXPECT_FALSE(showsPicture("npic/npic_2061"));
    screenshot("arena-duel-result");

    tap(Point{240, 160});
    tap(Point{240, 160});
    // Sent commands are taken only after both taps, so a second leave command would show up in
    // this list.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&1&0")));
    EXPECT_EQ(findNode<GameArenaLayerExt>(), nullptr);

    push(msg::arenaResult, Fields().i8(9).i8(0));
    EXPECT_TRUE(showsPicture("effect_1090_00")) << "an unknown outcome shows the glow alone";
}

/// A pack that lacks the picture of a won duel.
class ArenaWithoutPictureTest : public ArenaTest {
protected:
    // Reads pack_, which exists only once the fixture is constructed. A call from a base class
    // constructor would not reach this override.
    void configure(EngineSetup& setup) override { setup.resourceDirectory = pack_.directory(); }

    // The predicate returns true for files to keep, so only names containing npic_2061 are left
    // out of the copy.
    PackCopy pack_{[](std::string_view name) { return name.find("npic_2061") == std::string_view::npos; }};
};

TEST_F(ArenaWithoutPictureTest, AWonDuelWhosePictureIsMissingStillGlowsAndATapLeaves) {
    // Announced ahead of the push that makes the overlay look for the picture.
    expectMissing("npic_2061");
    worldLayer()->add(make<GameArenaLayer>(), {.z = 6});
    push(msg::arenaResult, Fields().i8(1).i8(0));
    EXPECT_TRUE(showsPicture("effect_1090_00"));
    tap(Point{240, 160});
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11705&1&0")));
}

}  // namespace
}  // namespace nimbo
