/*
 * Checks the achievements at three depths: the model fed directly, the panel drawn from pushed
 * replies, and the packs' own definition table. Helpers build JSON definitions and the matching
 * server reply, so a test states just the numbers it cares about. The window tests push reply 1570
 * to fill the book and 1571 to report an achievement as taken, then compare the model, the rows
 * and the requests sent. Types count from 1 in the JSON but from 0 in the model and the panel, so
 * a definition of type 6 is looked up under type 5.
 */
#include "character/achievements/AchievementsBook.h"
#include "core/data/Achievements.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/services/Files.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/AchievementRow.h"
#include "windows/Gauge.h"
#include "windows/ScrollList.h"
#include "windows/Window.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds one definition as a JSON object. The target goes in twice, as complete1 and inside the
// explanation, and parameter becomes complete2, the second condition that some sub-categories
// read.
std::string entry(int id, int type, int kind, int target, int hp, std::string_view caption = "等级成就",
                  int parameter = 0) {
    // Doubled braces are literal braces to fmt. The arguments follow the placeholders and not the
    // parameter list: hp comes before caption in the signature but after complete2 here.
    return fmt::format(
        R"({{"id":{},"name":"成就{}","achievementtype":{},"functiontype":{},"complete1":{},"condition1":"{}",)"
        R"("complete2":{},"hp":{},"explain":"达成{}"}})",
        id, id, type, kind, target, caption, parameter, hp, target);
}

// The parts of a view reply that the tests vary; view writes zeros for the rest. allHp is the
// total on the right of the bonus text, as in 20/200.
struct Counters {
    // Pairs of achievement id and state, where 1 is taken and 0 is finished but not yet taken. An
    // id may occur twice.
    std::vector<std::pair<int, int>> states;
    int allHp = 200;
    std::array<int, 11> section1Counts{};
    int section1c = 0;
    std::vector<std::array<int, 3>> equipment;
    std::array<int, 4> flags{};
    std::vector<int> qualities;
};

// Writes the reply in the order in which AchieveView::read takes it. The fields carry no names, so
// a changed width or a dropped zero shifts whatever follows.
Fields view(const Counters& counters) {
    Fields fields;
    // A one-byte count leads this list, the equipment and the qualities. The section counters have
    // no count because there are always eleven.
    fields.i8(static_cast<int64_t>(counters.states.size()));
    for (const auto& [id, state] : counters.states) fields.i16(id).i8(state);
    fields.i32(counters.allHp).i32(0).i32(0).i32(counters.section1c);
    for (const int count : counters.section1Counts) fields.i16(count);
    fields.i8(0).i8(0).i32(0);
    fields.i8(static_cast<int64_t>(counters.equipment.size()));
    for (const auto& piece : counters.equipment) fields.i8(piece[0]).i8(piece[1]).i8(piece[2]);
    fields.i16(0);
    for (const int flag : counters.flags) fields.i8(flag);
    fields.i32(0).i16(0).i16(0).i16(0).i16(0);
    fields.i32(0).i16(0).i16(0);
    fields.i16(0).i16(0).i16(0).i8(0).i8(0);
    fields.i8(static_cast<int64_t>(counters.qualities.size()));
    for (const int quality : counters.qualities) fields.i8(quality);
    return fields;
}

// Sends the counters through the wire reader instead of filling an AchieveView by hand, so the
// model tests cover the parsing too.
AchieveView readView(const Counters& counters) {
    const std::string bytes = view(counters).bytes();
    BuffPacket packet(1570, bytesOf(bytes));
    return AchieveView::read(packet);
}

// The at calls throw for an absent key, so looking up a sub-category or id that the model does not
// hold ends the test.
const AchieveTableInfo& find(const Achievements& model, int type, int kind, int id) {
    return model.getDataMapWithType(type).at(kind).at(id);
}

TEST(AchievementsModel, ProgressIsReadFromTheCountersByTypeAndSubCategory) {
    const auto definitions = Achievements::parseAchieveJson(
        "[" + entry(1, 1, 10, 40, 5) + "," + entry(2, 1, 30, 100, 5) + "," + entry(3, 1, 90, 7, 5) + "," +
        entry(4, 1, 250, 9, 5, "x", 2) + "," + entry(5, 2, 10, 2, 5, "x", 5) + "," + entry(6, 2, 100, 10, 5) + "," +
        entry(7, 2, 209, 1, 5) + "," + entry(8, 6, 20, 2, 5) + "," + entry(9, 6, 20, 3, 5) + "," +
        entry(10, 6, 20, 4, 5) + "," + entry(11, 6, 10, 5, 5) + "]");
    // The sources hold distinct numbers so that a progress can be traced: 31 is the level, 55 is
    // section1c, and 33 stands only at index 6 of the section counters.
    Counters counters{.section1Counts = {0, 7, 7, 7, 7, 0, 33}, .section1c = 55};
    // Sub-category 10 of type 2 counts the pieces whose third number reaches complete2: 6 and 5
    // reach 5 but 1 does not, giving 2. Sub-category 100 expects 12, the highest first number.
    counters.equipment = {{4, 0, 6}, {12, 0, 5}, {-3, 0, 1}};
    counters.flags = {10, 9, 0, 0};
    // The repeated 2 tells two rules apart: sub-category 20 asks whether a quality occurs and
    // gives 1, while sub-category 10 counts the entries and gives 3.
    counters.qualities = {2, 3, 2};
    Achievements model;
    model.apply(readView(counters), definitions, {.level = 31});

    EXPECT_EQ(find(model, 0, 10, 1).progress, 31);
    EXPECT_EQ(find(model, 0, 30, 2).progress, 55);
    EXPECT_EQ(find(model, 0, 90, 3).progress, 1);
    EXPECT_EQ(find(model, 0, 250, 4).progress, 33);
    EXPECT_EQ(find(model, 1, 10, 5).progress, 2);
    EXPECT_EQ(find(model, 1, 100, 6).progress, 12);
    EXPECT_EQ(find(model, 1, 209, 7).progress, 1);
    // Quality 2 twice, 3 once, 4 never.
    EXPECT_EQ(find(model, 5, 20, 8).progress, 1);
    EXPECT_EQ(find(model, 5, 20, 9).progress, 1);
    EXPECT_EQ(find(model, 5, 20, 10).progress, 0);
    EXPECT_EQ(find(model, 5, 10, 11).progress, 3);
}

TEST(AchievementsModel, AViewReplacesTheLastAndABonusIsAddedOnce) {
    // Besides two usable definitions the table holds a type and a sub-category without a group,
    // and an object whose id is a string. None of these may stop the parse or change the totals.
    const auto definitions = Achievements::parseAchieveJson(
        "[" + entry(5, 1, 10, 10, 20) + "," + entry(6, 1, 10, 20, 30) + "," + entry(7, 7, 10, 1, 99) + "," +
        entry(8, 1, 15, 1, 99) + R"(,{"id":"9","name":"no"}])");
    // If the later state 1 for achievement 6 won, the bonus would read 50 instead of 20.
    const Counters counters{.states = {{5, 1}, {6, 0}, {6, 1}}, .qualities = {2, 2}};
    Achievements model;
    // The same view is applied twice. A model that added to its old contents would reach a bonus
    // of 40 and four qualities on the second pass.
    for (int time = 0; time < 2; ++time) {
        model.apply(readView(counters), definitions, {});
        EXPECT_EQ(model.curHpAdded(), 20);
        EXPECT_EQ(model.allHpAdded(), 200);
        EXPECT_EQ(model.getAllCanRecieveNum(), 1);
        EXPECT_EQ(model.view().qualities.size(), 2u);
    }
    // The first word on an achievement holds; neither type 7 nor sub-category 15 has a group.
    EXPECT_EQ(find(model, 0, 10, 6).state, AchieveTableInfo::ready);
    EXPECT_EQ(model.getDataMapWithType(0).at(10).size(), 2u);
    // An empty group counts as taken in full, since nothing in it is left to take.
    EXPECT_TRUE(Achievements::isFullRecieveWithMap(model.getDataMapWithType(3).at(10)));
    EXPECT_EQ(model.getCanRecieveNumWithBasicMap(0), 1);

    const auto place = model.take(6);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->functiontype, 10);
    // Taking the same id again must change nothing: 20 + 30 stays 50 rather than growing to 80.
    model.take(6);
    EXPECT_EQ(model.curHpAdded(), 50);
    EXPECT_EQ(model.getAllCanRecieveNum(), 0);
    EXPECT_FALSE(model.take(77));
}

TEST(AchievementsModel, TheRowsWriteLargeNumbersShortAndAFinishedOneAtItsTarget) {
    struct Case {
        int id, target, progress, state;
        std::string text;
    };
    // W is ten thousand and K a thousand, cut down rather than rounded: 15500 gives 1W, not 2W.
    // State 0 writes the target on both sides whatever the progress, and for id 60 the target of 7
    // is written as 1.
    for (const Case& test : std::vector<Case>{{1, 20000, 12345, -1, "1W/2W"},
                                              {1, 20000, 12345, 0, "2W/2W"},
                                              {1, 1000, 999, -1, "999/1K"},
                                              {60, 7, 1, -1, "1/1"},
                                              {1, 20000, 15500, -1, "1W/2W"}}) {
        const AchieveTableInfo achievement{
            .id = test.id, .complete1 = test.target, .state = test.state, .progress = test.progress};
        EXPECT_EQ(progressText(achievement), test.text) << test.id << " " << test.progress;
    }
}

/// What the character sheet gives the achievements: a content node, and the two replies.
class AchievementsHost : public Window {
public:
    // The book gets a callback instead of the node because content is set in the constructor body,
    // after book has been built. It also lets a test take the drawing place away between replies.
    AchievementsHost() : book([this]() -> Node* { return drawing ? content : nullptr; }) {
        content = add(make<Node>());
        content->setSize({470, 264});
        onReply(msg::achievementView,
                [this](BuffPacket& packet) { book.onGetAchieveViewCallBack(AchieveView::read(packet)); });
        onReply(msg::achievementGet,
                [this](BuffPacket& packet) { book.onGetAchieveGetCallBack(AchievementTaken::read(packet)); });
    }

    Node* content;
    bool drawing = true;
    AchievementsBook book;
};

class AchievementsTest : public StandInWorldTest {
protected:
    // Level 15 is the progress of the first group, whose targets are 10, 20 and 30, so the row of
    // achievement 3 reads 15/30.
    AchievementsTest() : StandInWorldTest({.playerId = 7, .nickname = "云游", .level = 15}) {}

    void SetUp() override {
        StandInWorldTest::SetUp();
        // The search path and the file come before the host, so the definitions can be found
        // whenever the book loads them.
        files().setSearchPaths({writableDirectory()});
        std::string table = "[" + entry(1, 1, 10, 10, 10) + "," + entry(2, 1, 10, 20, 20) + "," +
                            entry(3, 1, 10, 30, 30) + "," + entry(4, 1, 30, 5, 5, "战斗成就");
        // Thirty achievements in one group make its list long enough to scroll. Ids from 100 keep
        // clear of the first four.
        for (int id = 100; id < 130; ++id) table += "," + entry(id, 3, 10, id, 1, "好友成就");
        writeFile("pic/result.json", table + "]");
        host = scene().add(make<AchievementsHost>());
        step();
    }

    // Dereferences the book's panel, which is null until a view has been drawn, so call it after
    // pushing 1570 with drawing on.
    AchievementsPanel& panel() { return *host->book.panel(); }

    AchievementsHost* host = nullptr;
};

TEST_F(AchievementsTest, TheFirstSubCategoryShowsWithItsRowsStatesAndTheBonus) {
    // Puts up the wait for 1570, so the empty awaitedReply below shows that the view took it down.
    GameGc::show(1570);
    push(1570, view({.states = {{1, 1}, {2, 0}}, .allHp = 300}));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    ASSERT_NE(host->book.panel(), nullptr);
    EXPECT_EQ(panel().focus().type, 0);
    EXPECT_EQ(panel().focus().functiontype, 10);
    EXPECT_EQ(panel().details()->rowCount(), 3);
    // The highest id on top, a stamp for the one taken, a button for the one finished and a grey one otherwise.
    EXPECT_EQ(panel().details()->row(0), panel().row(3));
    EXPECT_TRUE(panel().row(3)->takeButton()->disabled());
    // Achievement 2 needs level 20 and the player has 15, yet its button is live: the state in the
    // view decides, not the progress.
    EXPECT_FALSE(panel().row(2)->takeButton()->disabled());
    EXPECT_EQ(panel().row(1)->takeButton(), nullptr);
    EXPECT_TRUE(showsPicture("npic_1609", panel().row(1)));
    EXPECT_TRUE(showsText("15/30", panel().row(3)));
    // 10 of 300 is 3.33 percent, cut to 3.
    EXPECT_EQ(panel().bar().percent(), 3);
    EXPECT_TRUE(showsText("10/300"));
    EXPECT_FALSE(panel().takeAllButton()->disabled());
    screenshot("achievements");
}

TEST_F(AchievementsTest, TakingOneStampsItsRowAndAddsItsBonusOnce) {
    push(1570, view({.states = {{2, 0}}}));
    tap(panel().row(2)->takeButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(1571, "0002")));
    EXPECT_EQ(awaitedReply(), 1571);
    // The reply comes twice, and the second must not add the 20 again, or the text would read
    // 40/200.
    push(1571, Fields().i16(2));
    push(1571, Fields().i16(2));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_EQ(panel().row(2)->takeButton(), nullptr);
    EXPECT_EQ(host->book.model().curHpAdded(), 20);
    EXPECT_TRUE(showsText("20/200"));
    EXPECT_TRUE(panel().takeAllButton()->disabled());
}

TEST_F(AchievementsTest, TheOneKeyButtonAsksForEveryFinishedOneAndTheFirstReplyLetsThePlayerOn) {
    push(1570, view({.states = {{104, 0}, {2, 0}, {1, 0}}}));
    tap(panel().takeAllButton());
    // The requests go out by ascending id although the view listed 104 first. They also reach past
    // the group on show: 0068 is 104, one of the friend achievements.
    EXPECT_THAT(takeSent(), ElementsAre(request(1571, "0001"), request(1571, "0002"), request(1571, "0068")));
    push(1571, Fields().i16(1));
    // One reply ends the wait while two are still to come, and those are applied when they arrive.
    EXPECT_EQ(awaitedReply(), std::nullopt);
    push(1571, Fields().i16(2));
    push(1571, Fields().i16(104));
    EXPECT_EQ(host->book.model().getAllCanRecieveNum(), 0);
    EXPECT_EQ(host->book.model().curHpAdded(), 10 + 20 + 1);
    // The rows of the group on show are stamped as their replies come.
    for (const int id : {1, 2}) {
        EXPECT_EQ(panel().row(id)->takeButton(), nullptr) << id;
        EXPECT_TRUE(showsPicture("npic_1609", panel().row(id))) << id;
    }
    EXPECT_TRUE(panel().row(3)->takeButton()->disabled());
}

TEST_F(AchievementsTest, AViewForATabNotShownIsStoredAndDrawsNothing) {
    host->drawing = false;
    GameGc::show(1570);
    push(1570, view({.states = {{1, 1}}}));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_EQ(host->book.panel(), nullptr);
    EXPECT_EQ(host->book.model().curHpAdded(), 10);
    // The view did not mention achievement 2, yet the reply that it was taken adds its 20 to the
    // 10.
    push(1571, Fields().i16(2));
    EXPECT_EQ(host->book.model().curHpAdded(), 30);
}

TEST_F(AchievementsTest, ALongGroupScrollsAndTypesFoldAndUnfold) {
    push(1570, view({}));
    // The first two types fold away, and the third comes into view.
    tap(panel().foldButton(0));
    EXPECT_FALSE(panel().unfolded(0));
    wait(0.5f);
    tap(panel().foldButton(1));
    EXPECT_FALSE(panel().unfolded(1));
    Node* friends = panel().subCategory(2, 10);
    ASSERT_NE(friends, nullptr);
    tap(friends);
    EXPECT_EQ(panel().focus().type, 2);
    EXPECT_EQ(panel().details()->rowCount(), 30);
    ASSERT_NE(panel().details()->indicator(), nullptr);
    EXPECT_TRUE(panel().details()->indicator()->visible());
    screenshot("achievements_long");

    tap(panel().foldButton(2));
    EXPECT_FALSE(panel().unfolded(2));
    // A folded type has no node for its sub-category, so it is looked up anew after unfolding
    // instead of using friends again.
    EXPECT_EQ(panel().subCategory(2, 10), nullptr);
    tap(panel().foldButton(2));
    EXPECT_NE(panel().subCategory(2, 10), nullptr);
    // The type's caption, in the middle of its title, folds it as its button does.
    wait(0.5f);
    tap(panel().foldButton(2)->parent()->child(1));
    EXPECT_FALSE(panel().unfolded(2)) << "a tap on the title";
    wait(0.5f);
    tap(panel().foldButton(2)->parent()->child(1));
    EXPECT_TRUE(panel().unfolded(2));
    // A type without definitions lists its sub-categories, each taken in full.
    EXPECT_NE(panel().subCategory(4, 50), nullptr);
}

}  // namespace
}  // namespace nimbo

namespace nimbo {
namespace {

using PackAchievementsTest = GameTest;

TEST_F(PackAchievementsTest, EverySubCategoryOfThePacksTableHasAnAchievementToNameIt) {
    Achievements model;
    // An empty view and player are enough here, because the groups are filled from the
    // definitions.
    model.apply({}, Achievements::loadDefinitions(), {});
    for (int type = 0; type < 6; ++type) {
        for (const int32_t key : Achievements::functionTypes(type)) {
            EXPECT_FALSE(model.getDataMapWithType(type).at(key).empty()) << "type " << type << ", sub-category " << key;
        }
    }
}

}  // namespace
}  // namespace nimbo
