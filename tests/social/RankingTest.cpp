/*
 * Covers the ranking lists from their bytes to the window that shows them. The record tests read
 * written-out replies of several kinds and check which kinds each group lists. The window tests
 * push such replies, tap kinds, groups and rows, and compare the requests, texts and pictures that
 * follow. The kind in a reply decides which list it replaces and which one is shown, whether or
 * not it was asked for.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "social/ranking/GameRanking.h"
#include "social/ranking/GameRankingExt.h"
#include "support/game/GameTest.h"
#include "support/game/Messages.h"
#include "widgets/lists/SkScrollButton.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/OptionColumn.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The level list: a walker first with a marker, a stranger second without, and the player seventh.
constexpr std::string_view levelList =
    "00 03"
    "00002329 '流浪剑客' 01 00000050"
    "00002331 '青锋客' 00 0000004F"
    "00000007 '云游' 00 0000004A"
    "07";
// After the kind and the count, each row holds the player's id, the pet's id, the player's name,
// the marker, the pet's name and the value: 0x1389 is pet 5001 and 0x3E8 is 1000. The closing 00
// means that the player has no place.
constexpr std::string_view petList =
    "02 02"
    "00002329 00001389 '流浪剑客' 00 '灵狐' 000003E8"
    "0000232A 0000138A '小法师' 00 '雪鹰' 000003C0"
    "00";

/// Reads a reply's bytes, written out.
std::optional<RankingList> readWritten(std::string_view written, bool* overran = nullptr) {
    const Fields fields = hex(written);
    BuffPacket packet(1, bytesOf(fields.bytes()));
    std::optional<RankingList> list = RankingList::read(packet);
    // Asked only after the read, since it tells whether the reader went past the end of the bytes.
    if (overran) *overran = packet.overran();
    return list;
}

TEST(RankingRecords, ReadsEachLayoutAndRefusesAnUnknownKind) {
    struct Case {
        std::string_view written;
        RankingEntry first;
        int8_t ownRank;
    };
    // The kind decides the layout. Kind 2 adds a pet id and a name, kind 4 only a name, and kind
    // 0A has three signed bytes in place of the 32-bit value, so 14 00 FF gives 20, 0 and -1. Kind
    // 3 is laid out like the level list.
    const Case cases[] = {
        {levelList, {.playerId = 9001, .playerName = "流浪剑客", .marker = 1, .value = 80}, 7},
        {petList, {.playerId = 9001, .petId = 5001, .playerName = "流浪剑客", .itemName = "灵狐", .value = 1000}, 0},
        {"04 01 00002329 '流浪剑客' 00 '凤羽' 00000064 03",
         {.playerId = 9001, .playerName = "流浪剑客", .itemName = "凤羽", .value = 100},
         3},
        {"0A 01 00002329 '流浪剑客' 00 14 00 FF 01",
         {.playerId = 9001, .playerName = "流浪剑客", .stats = {20, 0, -1}},
         1},
        {"03 01 00002329 '流浪剑客' 00 00000009 00", {.playerId = 9001, .playerName = "流浪剑客", .value = 9}, 0},
    };
    for (const Case& each : cases) {
        // Starts as true, so the check below passes only if readWritten has really stored its
        // answer.
        bool overran = true;
        const std::optional<RankingList> list = readWritten(each.written, &overran);
        ASSERT_TRUE(list) << each.written;
        EXPECT_FALSE(overran) << each.written;
        const RankingEntry& first = list->entries.at(0);
        EXPECT_EQ(first.playerId, each.first.playerId) << each.written;
        EXPECT_EQ(first.petId, each.first.petId) << each.written;
        EXPECT_EQ(first.playerName, each.first.playerName) << each.written;
        EXPECT_EQ(first.marker, each.first.marker) << each.written;
        EXPECT_EQ(first.itemName, each.first.itemName) << each.written;
        EXPECT_EQ(first.value, each.first.value) << each.written;
        EXPECT_EQ(first.stats, each.first.stats) << each.written;
        EXPECT_EQ(list->ownRank, each.ownRank) << each.written;
    }
    // 0B is one past the highest kind read here. The rest would pass for an empty list, so the
    // kind alone causes the refusal.
    EXPECT_FALSE(readWritten("0B 00 00"));
}

TEST(RankingRecords, ListsEveryKindButTheMountsInItsGroup) {
    std::vector<int> accumulative, week;
    for (const RankingKind* kind : RankingKind::listed(RankingGroup::accumulative)) accumulative.push_back(kind->kind);
    for (const RankingKind* kind : RankingKind::listed(RankingGroup::week)) week.push_back(kind->kind);
    // The order matters as well, since a menu item is a position in this list. Kind 3 can be read
    // but is in neither group, so from there on positions and kinds differ: item 3 is kind 4 and
    // item 8 is kind 10.
    EXPECT_THAT(accumulative, ElementsAre(0, 1, 2, 4, 5, 6, 7, 9, 10));
    EXPECT_THAT(week, ElementsAre(8));
}

class RankingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ranking_ = openWindowAs<GameRanking>(WindowId::ranking);
        ASSERT_NE(ranking_.get(), nullptr);
        // Drops whatever opening the window has sent, so that each test sees only its own
        // requests.
        takeSent();
    }

    GameRanking& ranking() const { return *ranking_; }
    Node* row(int index) const { return ranking().table().row(index); }
    void tapKind(int item) { tap(ranking().kindList().item(item)); }
    void tapGroup(int group) { tap(ranking().groupTabs().item(group)); }
    // Null when nothing lies over the list, and also when a whisper window or a player's sheet
    // does.
    GameRankingExt* options() const { return dynamic_cast<GameRankingExt*>(ranking().over()); }

    Weak<GameRanking> ranking_;
};

TEST_F(RankingTest, ShowsTheLevelListWithMedalsMarkersAndTheOwnPlace) {
    EXPECT_TRUE(showsText("未上榜", &ranking().ownRankLabel()));
    push(msg::rankList, levelList);
    EXPECT_TRUE(showsText("流浪剑客", row(0)));
    EXPECT_TRUE(showsText("80", row(0)));
    EXPECT_TRUE(showsText("云游", row(2)));
    EXPECT_TRUE(showsText("7", &ranking().ownRankLabel()));
    // The medal goes by the row: the first and third rows have their own pictures, and the fourth,
    // which has no player in this list, must not repeat the first's.
    EXPECT_TRUE(showsPicture("pic/pic_1099", row(0)));
    EXPECT_TRUE(showsPicture("pic/pic_1101", row(2)));
    EXPECT_FALSE(showsPicture("pic/pic_1099", row(3)));
    // The marker byte picks one of two pictures: 01 in the first row gives pic_1102 and 00 in the
    // second gives pic_1103.
    EXPECT_TRUE(showsPicture("pic/pic_1102", row(0))) << "a marked player";
    EXPECT_TRUE(showsPicture("pic/pic_1103", row(1)));
    EXPECT_TRUE(showsPicture("npic/npic_1399"));
    screenshot("ranking-level");
}

TEST_F(RankingTest, EachKindAsksForItsListAndTheWeekTabForTheSpending) {
    // Pairs a menu position with the kind byte it must ask for. They part after item 2, as kind 3
    // is not on the menu.
    const std::pair<int, std::string_view> kinds[] = {{1, "01"}, {2, "02"}, {3, "04"}, {4, "05"}, {8, "0A"}};
    for (const auto& [item, kind] : kinds) {
        tapKind(item);
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::rankList, kind))) << item;
        EXPECT_EQ(awaitedReply(), msg::rankList);
        // Answers each request with an empty list of the same kind, so that no reply is still
        // awaited at the next tap.
        push(msg::rankList, fmt::format("{} 00 00", kind));
    }
    EXPECT_TRUE(showsPicture("npic/npic_1405")) << "the arena's header";
    push(msg::rankList, "0A 01 00002329 '流浪剑客' 00 14 00 FF 01");
    EXPECT_TRUE(showsText("-1", row(0)));
    screenshot("ranking-arena");
    tapKind(8);
    EXPECT_THAT(takeSent(), IsEmpty()) << "the chosen kind is not asked for again";

    tapGroup(1);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::rankList, "08")));
    push(msg::rankList, "08 00 00");
    EXPECT_TRUE(showsPicture("pic/pic_5069"));
    EXPECT_EQ(ranking().kindList().item(1), nullptr) << "the week has one list";
    screenshot("ranking-week");
    // Coming back asks for kind 0, the first of the group, and not for the arena list that was
    // chosen before leaving.
    tapGroup(0);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::rankList, "00")));
}

TEST_F(RankingTest, AReplyReplacesItsListAndTheKindShownFollowsIt) {
    push(msg::rankList, levelList);
    // One row replaces three, which would show up any row left over from the longer list. The
    // closing 00 also takes back the seventh place and brings the label back to 未上榜.
    push(msg::rankList, "00 01 0000232A '小法师' 00 00000051 00");
    EXPECT_TRUE(showsText("小法师", row(0)));
    EXPECT_FALSE(showsText("流浪剑客", &ranking())) << "no old row stays under the new";
    EXPECT_EQ(ranking().list(0).entries.size(), 1u);
    EXPECT_TRUE(showsText("未上榜", &ranking().ownRankLabel()));

    // Nobody asked for this list, yet its kind byte 02 turns the window to the pets.
    push(msg::rankList, petList);
    EXPECT_EQ(ranking().rankType(), 2);
    EXPECT_TRUE(showsText("雪鹰", row(1)));
    tap(row(1));
    tap(options()->column().button(0));
    // Both ids come from the second row, 0x138A being pet 5002 and 0x232A its owner 9002. Swapping
    // them would still look like a well-formed command.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11530&5002&9002"))) << "the pet shown, then its owner";
}

TEST_F(RankingTest, ARowOffersViewFriendAndWhisperAndAStrayTouchClosesIt) {
    push(msg::rankList, levelList);
    // The list has three entries, so the sixth row is empty.
    tap(row(5));
    EXPECT_EQ(options(), nullptr) << "a row without a player takes no tap";

    tap(row(1));
    ASSERT_NE(options(), nullptr);
    screenshot("ranking-options");
    tap(Point{5, 5});
    EXPECT_EQ(options(), nullptr);
    EXPECT_THAT(takeSent(), IsEmpty());

    // One tap opens the options here, whereas a row of the nearby tab must first be focused.
    tap(row(1));
    tap(options()->column().button(1));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::relationOperate, "00 00 00002331")));
    EXPECT_EQ(awaitedReply(), msg::relationOperate);
    // The window waits for this answer, and the wait has to end before the test goes on to the
    // next row.
    push(msg::relationOperate, "00");
    EXPECT_EQ(awaitedReply(), std::nullopt);

    tap(row(1));
    tap(options()->column().button(2));
    EXPECT_TRUE(showsText("青锋客", ranking().over())) << "the whisper window bears his name";
    screenshot("ranking-whisper");

    // Clears the whisper window away, so that the first colour is taken from the list with nothing
    // over it.
    ranking().over()->detach();
    // The red of the close button's ring, left of its cross, which is drawn about the button's own point.
    const SkButton* close = findNode<WindowFrame>(&ranking())->closeButton();
    const Point closeAt = close->toWorld({-close->width() / 4, 0});
    const Rgb bright = pixelAt(closeAt);
    tap(row(0));
    tap(options()->column().button(0));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::playerAttributes, "00002329")));
    ASSERT_NE(ranking().over(), nullptr) << "his sheet";
    push(msg::playerAttributes, "00");  // the wait ends, and its overlay with its shade goes
    ASSERT_EQ(awaitedReply(), std::nullopt);
    // The list's close button beside the sheet is shaded with the rest of the list: the sheet's own is the one that
    // acts.
    const Rgb shaded = pixelAt(closeAt);
    // The three channels together must fall below three quarters of their earlier sum: from 400, a
    // sum of 299 passes and 300 does not.
    EXPECT_LT(shaded.r + shaded.g + shaded.b, (bright.r + bright.g + bright.b) * 3 / 4)
        << fmt::format("{},{},{} against {},{},{}", shaded.r, shaded.g, shaded.b, bright.r, bright.g, bright.b);
    screenshot("ranking-sheet-over");
}

TEST_F(RankingTest, TheCharmLinkAsksOnceForTheCharmList) {
    ranking().switchMenuItem(0, 4);
    // Naming a group and an item in one call must yield a single request, for the item's kind 05,
    // with none for the first kind of the group on the way.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::rankList, "05")));
    EXPECT_EQ(ranking().kindList().selected(), 4);
}

}  // namespace
}  // namespace nimbo
