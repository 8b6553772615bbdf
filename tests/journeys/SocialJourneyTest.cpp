/*
 * Plays the social window against the server's answers: friends, enemies, players nearby and the
 * team. The tests reach the window through the HUD's icon, then find each tab anew through static
 * lookups that give null while the window is closed. An action is a tap followed by a poll of the
 * model, the rows or a notice, because the answer comes later than the tap. Within a test the
 * order matters, since the chosen row, the team and the list's length carry over from step to
 * step.
 */
#include <gmock/gmock.h>

#include "character/other/GameOtherRolePortrait.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "social/chat/GamePrivateChat.h"
#include "social/friends/GameSocial.h"
#include "social/friends/GameSocialExt.h"
#include "social/friends/NearbyTab.h"
#include "social/friends/RelationsTab.h"
#include "social/friends/TeamTab.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/ScrollList.h"
#include "windows/ServerPagedList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using Button = RelationsTab::Button;

// The lookups may give null, but press, chooseTab and shieldMarked use what they find unchecked,
// so they are for use once the window and the tab are there.
class SocialJourney : public JourneyTest {
protected:
    /// From the log-in through the icon to the friends.
    GameSocial& openFromTheIcon() {
        logIn();
        settleInTheWorld();
        tap(findNode<GameControlPanel>()->featureIcon(feature::social));
        if (!waitInRealTime([this] { return relations() && relations()->list().rowCount() > 0; })) {
            // ADD_FAILURE records the timeout and goes on; a fatal ASSERT cannot be used in a
            // function that returns a value.
            ADD_FAILURE() << "the friends did not come";
        }
        wait(0.5f);
        return *social();
    }
    static GameSocial* social() { return findWindow<GameSocial>(WindowId::social); }
    static RelationsTab* relations() { return social() ? social()->tabAs<RelationsTab>() : nullptr; }
    static NearbyTab* nearby() { return social() ? social()->tabAs<NearbyTab>() : nullptr; }
    static TeamTab* team() { return social() ? social()->tabAs<TeamTab>() : nullptr; }

    // The pause comes before the tap, which keeps successive presses at least 0.4 seconds apart.
    void press(SkButton* button) {
        wait(0.4f);
        tap(button);
    }
    void chooseTab(int tab) {
        wait(0.4f);
        tap(social()->tabs()->item(tab));
    }
    /// Whether the friend's row shows his shield mark.
    static bool shieldMarked(int row) {
        // The mark is found by its place among the row's children. A missing mark and a hidden one
        // both count as not shielded; the row itself must exist.
        Node* mark = relations()->list().row(row)->child(2);
        return mark && mark->visible();
    }
};

TEST_F(SocialJourney, TheFriendsAreListedAndEachActionOnTheChosenOneIsAnswered) {
    GameSocial& window = openFromTheIcon();
    RelationsTab& friends = *relations();
    ASSERT_EQ(friends.list().rowCount(), 4);
    EXPECT_TRUE(showsText("流浪剑客", friends.list().row(0)));
    EXPECT_TRUE(showsText("22级", friends.list().row(0)));
    EXPECT_TRUE(shieldMarked(3)) << "夜行者 is shielded";
    EXPECT_TRUE(findSprite("npic_1531", friends.list().row(0))) << "the first is highlighted";
    EXPECT_TRUE(showsText("9001", &friends.details()));
    screenshot("social-journey-1-friends");

    // Row 2 is looked at first and row 1 last, so 小法师 in row 1 stays chosen and is the one that
    // the buttons below act on.
    tap(friends.list().row(2));
    EXPECT_TRUE(showsText("铁匠之子", &friends.details()));
    EXPECT_TRUE(showsPicture("pic/pic_1113", &friends.details())) << "offline";
    tap(friends.list().row(1));
    EXPECT_TRUE(showsText("小法师", &friends.details()));

    press(friends.button(Button::charm));
    // Index 1 of the model is the friend in row 1. The picture and the disabled state are checked
    // only after the new value is in, as they follow from the answer.
    ASSERT_TRUE(waitInRealTime([&] { return friends.relationModelVtr()[1].charm == 453; }));
    EXPECT_TRUE(showsPicture("npic/npic_1498", friends.button(Button::charm)));
    EXPECT_TRUE(friends.button(Button::charm)->disabled()) << "what has been given is no live button";
    EXPECT_TRUE(showsText("453", &friends.details()))
        << "小法师's one charm, which the flowers and the ranking show too";

    press(friends.button(Button::shield));
    ASSERT_TRUE(waitInRealTime([] { return shieldMarked(1); }));
    EXPECT_TRUE(showsPicture("npic/npic_1541", friends.button(Button::shield)));
    wait(0.5f);
    screenshot("social-journey-2-shielded");
    // The same button takes the shield off again, so the friend goes into the later steps as he
    // was at the start.
    press(friends.button(Button::shield));
    ASSERT_TRUE(waitInRealTime([] { return !shieldMarked(1); }));

    press(friends.button(Button::view));
    // The portrait window can be there before its data, so the poll waits for the sheet to hold a
    // value too.
    ASSERT_TRUE(waitInRealTime([] {
        auto* sheet = findNode<GameOtherRolePortrait>();
        return sheet && sheet->sheet().has_value();
    }));
    wait(0.5f);
    screenshot("social-journey-3-sheet");
    tap(findNode<GameOtherRolePortrait>()->frame().closeButton());
    wait(0.5f);

    press(friends.button(Button::whisper));
    // Looked up at once, without a poll: the whisper window is expected to open with the press
    // itself and not after an answer.
    auto* whisper = findNode<GamePrivateChat>();
    ASSERT_NE(whisper, nullptr);
    // 9002 is the id of the friend in row 1, which shows that the whisper goes to the chosen
    // friend and not to the first in the list.
    EXPECT_EQ(whisper->targetID(), 9002);
    whisper->editBox().setTextFieldString("晚上下副本");
    tap(whisper->controls().child(4));
    ASSERT_TRUE(appears("晚上下副本"));
    wait(0.5f);
    screenshot("social-journey-4-whisper");
    // The search starts at the whisper window, so the cross found is its own and not that of the
    // social window beneath.
    tap(findNode<WindowFrame>(whisper)->closeButton());
    wait(0.5f);

    press(friends.button(Button::invite));
    // The server takes the friend into a team the player leads, and the HUD lists him.
    ASSERT_TRUE(waitInRealTime([] {
        auto* hud = findNode<GameControlPanel>();
        return hud && !hud->getShortcutAsTeamVtr().empty();
    }));
    ASSERT_TRUE(appears("小法师加入了队伍"));
    wait(3);
    // The same press now gets another answer, because the first invitation has already put the
    // friend in the team.
    press(friends.button(Button::invite));
    ASSERT_TRUE(appears("小法师已在队伍中"));

    press(friends.button(Button::remove));
    ASSERT_TRUE(appears("是否删除该好友"));
    wait(0.5f);
    screenshot("social-journey-5-delete");
    tap(findSprite("npic_1107"));
    // The list goes from four rows to three only after the confirmation. The details then fall
    // back to the friend in the first row, as the one they showed is gone.
    ASSERT_TRUE(waitInRealTime([&] { return friends.list().rowCount() == 3; }));
    EXPECT_FALSE(showsText("小法师", &window));
    EXPECT_TRUE(showsText("流浪剑客", &friends.details()));
}

TEST_F(SocialJourney, TheEnemiesTheNearbyPagesAndTheirOptions) {
    openFromTheIcon();
    chooseTab(GameSocial::enemiesTab);
    // Friends and enemies are both shown by a RelationsTab, so finding the tab proves nothing. The
    // single row tells them apart, as the friends' list has four.
    ASSERT_TRUE(waitInRealTime([] { return relations() && relations()->list().rowCount() == 1; }));
    EXPECT_TRUE(showsText("黑风寨主", relations()->list().row(0)));
    // The tab for enemies has no charm button at all, which the lookup reports as null and not as
    // a disabled button.
    EXPECT_EQ(relations()->button(Button::charm), nullptr);
    wait(0.5f);
    screenshot("social-journey-6-enemies");

    chooseTab(GameSocial::nearbyTab);
    ASSERT_TRUE(appears("第1页/共3页"));
    EXPECT_TRUE(showsText("左滑显示下一页"));
    EXPECT_TRUE(showsText("流浪剑客", nearby()->playerRow(0)));
    // A quarter of the table's length, as the finger goes, turns its page.
    const Rect table = worldBoundsOf(&nearby()->list().table());
    // The 8 units on top put the drag clearly past the threshold: a table 400 wide gives 108 where
    // 100 would be a quarter. Each drag starts 10 units inside the edge it moves away from, so it
    // begins on the table.
    const float quarter = table.size.width / 4 + 8;
    dragBy(Point{table.right() - 10, table.center().y}, {-quarter, 0});
    ASSERT_TRUE(appears("第2页/共3页"));
    EXPECT_TRUE(showsText("右滑显示上一页"));
    wait(0.5f);
    screenshot("social-journey-7-page-two");
    dragBy(Point{table.left() + 10, table.center().y}, {quarter, 0});
    ASSERT_TRUE(appears("第1页/共3页"));

    // A player touched twice: the options open where the finger lifts, and another touch closes them.
    tap(nearby()->playerRow(1));
    tap(nearby()->playerRow(1));
    // The cast gives null both when nothing lies over the window and when something of another
    // type does, so the one check covers both.
    auto* options = dynamic_cast<GameSocialExt*>(social()->over());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->player().name, "小法师");
    EXPECT_EQ(options->column().button(3), nullptr) << "a friend is not offered to be befriended";
    wait(0.5f);
    screenshot("social-journey-8-options");
    tap(Point{470, 10});
    wait(0.5f);
    EXPECT_EQ(social()->over(), nullptr);
    tap(nearby()->playerRow(2));
    tap(nearby()->playerRow(2));
    options = dynamic_cast<GameSocialExt*>(social()->over());
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->column().button(3), nullptr) << "a stranger is";
    // Copied before the tap, because the options go away with the request and must not be read
    // through the pointer afterwards.
    const std::string stranger = options->player().name;
    tap(options->column().button(1));
    ASSERT_TRUE(appears("已添加" + stranger + "为好友")) << "the request is answered";
    wait(3);
    EXPECT_EQ(social()->over(), nullptr);

    tap(&nearby()->searchButton());
    // An empty field is answered with a notice and opens nothing, so the search with an id below
    // starts from the same window.
    ASSERT_TRUE(appears("ID不能为空"));
    wait(3);
    tap(&nearby()->searchField());
    type("9101");
    tap(&nearby()->searchButton());
    ASSERT_TRUE(waitInRealTime([] { return findNode<GameOtherRolePortrait>() != nullptr; }));
}

TEST_F(SocialJourney, TheTeamIsMadeHandedOverAndLeft) {
    openFromTheIcon();
    chooseTab(GameSocial::teamTab);
    ASSERT_TRUE(waitInRealTime([] { return team() && !team()->teamNearbyMap().empty(); }));
    // Reads the buttons in the order of their enum, with true for one that can be pressed. One
    // comparison then checks the whole row, so a button that is live when it should not be fails
    // as well.
    const auto pressable = [] {
        std::vector<bool> states;
        for (int index = 0; index < TeamTab::buttonCount; ++index) {
            states.push_back(!team()->button(static_cast<TeamTab::Button>(index))->disabled());
        }
        return states;
    };
    EXPECT_EQ(pressable(), (std::vector<bool>{false, false, false, false}));
    wait(0.5f);
    screenshot("social-journey-9-no-team");

    tap(team()->inviteButton(9001));
    // Two rows are the player and the friend. The table can still be missing while the team is
    // being made, hence the check before its rows are counted.
    ASSERT_TRUE(waitInRealTime([] { return team()->teamMemberTable() && team()->teamMemberTable()->rowCount() == 2; }));
    // The leader has all four buttons. After the leadership is handed over only the first stays
    // live, and without a team none is.
    ASSERT_TRUE(waitInRealTime([&] { return pressable() == std::vector<bool>{true, true, true, true}; }));
    EXPECT_TRUE(showsPicture("npic/npic_1449", team()->teamMemberTable()->row(0))) << "the player leads";
    EXPECT_TRUE(showsText("流浪剑客", team()->teamMemberTable()->row(1)));
    // The button is fetched anew at each poll and checked for null, so the wait holds even while
    // the row is not there.
    ASSERT_TRUE(waitInRealTime([] { return team()->inviteButton(9001) && team()->inviteButton(9001)->disabled(); }))
        << "a member is not offered the invitation again";
    EXPECT_FALSE(team()->inviteButton(9002)->disabled());
    wait(0.5f);
    screenshot("social-journey-10-team");

    // The member has to be chosen first, since the button names nobody.
    tap(team()->teamMemberTable()->row(1));
    press(team()->button(TeamTab::handOver));
    ASSERT_TRUE(waitInRealTime([&] { return pressable() == std::vector<bool>{true, false, false, false}; }));
    // The buttons and the badge are awaited one after the other, as they need not change in the
    // same frame. Both rows are checked, so a badge shown on both or on neither does not pass.
    ASSERT_TRUE(waitInRealTime([] {
        ScrollList* members = team()->teamMemberTable();
        return members && members->rowCount() == 2 && !showsPicture("npic/npic_1449", members->row(0)) &&
               showsPicture("npic/npic_1449", members->row(1));
    })) << "the badge has moved to the new leader";
    wait(0.5f);
    screenshot("social-journey-11-handed-over");

    press(team()->button(TeamTab::leave));
    ASSERT_TRUE(waitInRealTime([&] { return pressable() == std::vector<bool>{false, false, false, false}; }));
    // Either no table or an empty one will do for having no team.
    EXPECT_TRUE(!team()->teamMemberTable() || team()->teamMemberTable()->rowCount() == 0);

    // The table of players nearby asks for its next page when it is pulled past its end.
    const Rect table = worldBoundsOf(team()->nearbyTable());
    // A fling to its end, and a pull of a quarter of its height.
    flick(Point{table.center().x - 40, table.bottom() + 10}, {0, table.size.height * 0.6f});
    // The fling has to come to rest first, so that the pull below starts from the table's end and
    // goes past it. For a table 400 high the fling is 240 and the pull 108.
    wait(2);
    dragBy(Point{table.center().x - 40, table.bottom() + 10}, {0, table.size.height / 4 + 8});
    // The map gathers pages rather than replacing them, so its size is that of what has been
    // loaded so far.
    ASSERT_TRUE(waitInRealTime([] { return team()->teamNearbyMap().size() == 12; }));
    wait(0.5f);
    screenshot("social-journey-12-next-page");
}

}  // namespace
}  // namespace nimbo
