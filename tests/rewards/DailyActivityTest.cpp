/*
 * Tests the daily activities window: the list on the left, the page for the selected activity, its
 * rewards and the button that leads there. The latest helper turns a vector of Activity into the
 * one reply that fills the window; each push replaces the whole list and shows its first entry, or
 * an empty page if there is none. Taps are then checked by the request they send and the reply
 * they wait for. Answering a request and emptying the record between steps keeps each check to its
 * own tap.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "rewards/dailyactivity/GameDailyActivity.h"
#include "support/game/GoodsFields.h"
#include "support/game/WindowTest.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CellGrid.h"
#include "windows/ScrollList.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// For a currency, id holds the amount: {1, 50} is 50 gold and {0, 1} is 1 silver, while {2, 501}
// is the item with id 501.
struct Reward {
    int kind;
    int id;
};

struct Activity {
    std::string name;
    int iconType = 0;
    int icon = 450;
    // Sent back as the first byte of the map request, followed by target. With 0 the activity has
    // no way there and its go button is hidden.
    int pathKind = 0;
    int target = 0;
    std::vector<Reward> goods;
};

/// The latest-activities reply: an item reward is named after its id and drawn with icon 540.
Fields latest(const std::vector<Activity>& activities) {
    Fields fields = Fields().i8(static_cast<int64_t>(activities.size()));
    for (const Activity& activity : activities) {
        fields.str(activity.name).i8(activity.iconType).i16(activity.icon);
        // The prefix makes the detail text differ from the bare name, so a match on the page
        // cannot come from the title alone.
        fields.str("详情:" + activity.name).str("每日开放").str("组队更佳").i8(activity.pathKind).i32(activity.target);
        fields.i8(static_cast<int64_t>(activity.goods.size()));
        for (const Reward& goods : activity.goods) {
            const std::string name = "物品" + std::to_string(goods.id);
            writeGoods(fields, {.kind = goods.kind, .id = goods.id, .name = name, .icon = 540, .quality = 3},
                       goodsLayouts::kinded);
        }
    }
    return fields;
}

// The icon type decides how the icon number is read: type 1 with icon 2 draws portrait/monster2,
// type 0 with icon 530 draws props/530.
const std::vector<Activity> twoActivities{
    {"讨伐灰狼", 1, 2, 2, 7, {{1, 50}, {2, 501}, {0, 1}}},
    {"押镖", 0, 530, 0, 0, {{0, 20000}}},
};

class DailyActivityTest : public WindowTest<GameDailyActivity> {
protected:
    DailyActivityTest() : WindowTest({.id = WindowId::dailyActivity}) {}
};

TEST_F(DailyActivityTest, ListsTheActivitiesAndShowsTheFirstWithItsRewardsAndTheWayThere) {
    GameDailyActivity& window = open();
    EXPECT_EQ(window.leftList()->rowCount(), 0);
    // Before a list arrives there is no button at all. Once a page is shown the button exists even
    // for an activity without a way, but hidden, so callers must tell null from not shown.
    EXPECT_EQ(window.goButton(), nullptr);

    push(msg::latestActivities, latest(twoActivities));
    ASSERT_EQ(window.leftList()->rowCount(), 2);
    EXPECT_TRUE(showsText("讨伐灰狼", window.leftList()->row(0)));
    EXPECT_TRUE(showsPicture("portrait/monster2", window.leftList()->row(0)));
    EXPECT_TRUE(showsPicture("props/530", window.leftList()->row(1)));
    // Only the last cell goes without its line.
    EXPECT_TRUE(showsPicture("npic/npic_1062", window.leftList()->row(0)));
    EXPECT_FALSE(showsPicture("npic/npic_1062", window.leftList()->row(1)));

    EXPECT_EQ(window.shownIndex(), 0);
    EXPECT_TRUE(showsText("详情:讨伐灰狼", window.detail()));
    EXPECT_TRUE(showsText("每日开放", window.page()));
    EXPECT_TRUE(showsText("组队更佳", window.page()));
    ASSERT_NE(window.rewards(), nullptr);
    ASSERT_EQ(window.rewards()->cellCount(), 3);
    // Gold of 50 shows its amount, the item no number (its count is not sent), silver of 1 none.
    EXPECT_TRUE(showsPicture("npic/npic_1851", window.rewards()->cell(0)));
    EXPECT_TRUE(showsText("50", window.rewards()->cell(0)));
    EXPECT_TRUE(showsPicture("props/540", window.rewards()->cell(1)));
    EXPECT_THAT(shownTexts(window.rewards()->cell(1)), IsEmpty());
    EXPECT_THAT(shownTexts(window.rewards()->cell(2)), IsEmpty());
    screenshot("daily-activity");

    // A currency reward has no details to ask for; the item next to it sends its id, 501.
    tap(window.rewards()->cell(0));
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(window.rewards()->cell(1));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11378&4&0&501&0"));
    EXPECT_EQ(awaitedReply(), msg::itemView);
    // Answers the item request and then empties the record, so that the go button's map request is
    // the only one seen further down.
    push(msg::itemView, Fields().i8(0));
    takeSent();

    ASSERT_TRUE(window.goButton()->shown());
    // Path kind 2 and target 7 of the first activity come back as 02 and 00000007; the last number
    // is 0.
    tap(window.goButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mapPath, "02 00000007 00000000")));
    EXPECT_EQ(awaitedReply(), msg::mapPath);
}

TEST_F(DailyActivityTest, AnotherRowReplacesThePageAndAnActivityWithoutAWayHasNoGoButton) {
    GameDailyActivity& window = open();
    push(msg::latestActivities, latest(twoActivities));
    tap(window.leftList()->row(1));
    EXPECT_EQ(window.shownIndex(), 1);
    EXPECT_TRUE(showsText("详情:押镖", window.detail()));
    EXPECT_FALSE(showsText("讨伐灰狼", window.page()));
    EXPECT_TRUE(showsText("20000", window.rewards()->cell(0)));
    EXPECT_FALSE(window.goButton()->shown());
    // A hidden button must not act either, even when the tap lands on its place.
    tap(window.goButton());
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(DailyActivityTest, ASecondListReplacesTheFirstAndAnEmptyOneLeavesAnEmptyPage) {
    GameDailyActivity& window = open();
    push(msg::latestActivities, latest(twoActivities));
    // This activity has no goods, and then the reward grid is null rather than a grid of no cells.
    // Its path kind 1 and target 1 give the 01 and 00000001 in the request below.
    push(msg::latestActivities, latest({{"答题", 0, 450, 1, 1, {}}}));
    EXPECT_EQ(window.activities().size(), 1u);
    EXPECT_EQ(window.leftList()->rowCount(), 1);
    EXPECT_EQ(window.rewards(), nullptr);
    tap(window.goButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::mapPath, "01 00000001 00000000")));
    push(msg::mapPath, Fields().i8(0));

    // With no activities the index falls to -1 and the button from the previous page is removed,
    // so neither can refer to an entry that is gone.
    push(msg::latestActivities, latest({}));
    EXPECT_EQ(window.leftList()->rowCount(), 0);
    EXPECT_EQ(window.shownIndex(), -1);
    EXPECT_EQ(window.goButton(), nullptr);
    EXPECT_THAT(shownTexts(window.page()), IsEmpty());
}

}  // namespace
}  // namespace nimbo
