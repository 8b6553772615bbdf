/*
 * Exercises the friends and enemies lists of the social window with hand-pushed replies, checking
 * rows, details, buttons and the requests they send. The first tests follow one chosen friend,
 * whose id goes into each button's request and whose row and details follow the answers. The last
 * two switch tabs repeatedly and look at the network engine's handlers, because a tab is created
 * when chosen and must take its registrations along when it goes. For the same reason the fixture
 * looks up the current tab at each use instead of keeping a pointer.
 */
#include <gmock/gmock.h>

#include "core/net/GameNetEngine.h"
#include "core/wire/MessageIds.h"
#include "social/SocialTest.h"
#include "social/chat/GamePrivateChat.h"
#include "social/friends/RelationsTab.h"
#include "social/friends/TeamTab.h"
#include "support/engine/Find.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Button = RelationsTab::Button;

// Rows, buttons and details are reached through the tab shown at that moment, so the helpers work
// for friends and enemies alike but not while the team tab is up.
class FriendsTabTest : public SocialTest {
protected:
    RelationsTab& tab() const {
        auto* shown = social().tabAs<RelationsTab>();
        // Throwing makes a test that is on the wrong tab fail with a clear message instead of
        // going on with a null tab.
        if (!shown) throw std::runtime_error("no relations tab is shown");
        return *shown;
    }
    Node* row(int index) const { return tab().list().row(index); }
    void press(Button which) {
        // Lets 0.4 seconds pass before the tap, so that two presses in a row, such as invite and
        // charm, do not fall on the same moment.
        wait(0.4f);
        tap(tab().button(which));
    }
    /// Whether the row's ground shows it highlighted.
    bool highlighted(int index) const { return findSprite("npic_1531", row(index)) != nullptr; }
    // The mark is found by its place, as the row's child at index 2, so a change in the order of a
    // row's children breaks this check. A missing mark and a hidden one both count as unmarked.
    bool shieldMarked(int index) const {
        Node* mark = row(index)->child(2);
        return mark && mark->visible();
    }
};

TEST_F(FriendsTabTest, ListsTheFriendsWithTheFirstChosenAndShowsAnotherOnATap) {
    openSocial();
    EXPECT_THAT(takeAsked(), IsEmpty()) << "the opener asked for the friends";
    push(msg::friendList, fourFriends());
    ASSERT_EQ(tab().list().rowCount(), 4);
    EXPECT_TRUE(showsText("流浪剑客", row(0)));
    EXPECT_TRUE(showsText("22级", row(0)));
    EXPECT_TRUE(showsPicture("portrait/portrait_00", row(0)));
    EXPECT_TRUE(showsPicture("portrait/portrait_12", row(1)));
    EXPECT_TRUE(highlighted(0));
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(shieldMarked(3));
    EXPECT_FALSE(shieldMarked(0));
    // The text is found first and then the label around it, since the colour belongs to the label.
    // Grey 166 marks a friend who is offline.
    const auto* offline = enclosing<SkLabelExtShadow>(findText("铁匠之子", row(2)));
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(offline->getTextColor(), (Rgb{166, 166, 166}));
    EXPECT_TRUE(showsText("9001", &tab().details()));
    EXPECT_TRUE(showsText("剑士", &tab().details()));
    EXPECT_FALSE(showsPicture("pic/pic_1113", &tab().details()));
    screenshot("social-friends");

    tap(row(2));
    EXPECT_TRUE(highlighted(2));
    EXPECT_FALSE(highlighted(0));
    EXPECT_TRUE(showsText("铁匠之子", &tab().details()));
    EXPECT_TRUE(showsText("机械师", &tab().details()));
    EXPECT_TRUE(showsPicture("pic/pic_1113", &tab().details())) << "offline";
    EXPECT_EQ(tab().friendSelect(), 2);
    // Choosing a row fills the details from the list already received, without another request.
    EXPECT_THAT(takeAsked(), IsEmpty());
}

TEST_F(FriendsTabTest, TheButtonsActOnTheChosenFriend) {
    openSocial();
    push(msg::friendList, fourFriends());
    tap(row(1));

    press(Button::invite);
    press(Button::charm);
    // Both commands carry 9002, the friend in row 1, and come in the order of the presses. Neither
    // puts up a wait.
    EXPECT_THAT(takeAsked(), ElementsAre(command("S:11460&0&9002"), command("S:11207&9002&0&0&0")));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    // The answer is an id and a new charm value: 0000232A is 9002 and 00000035 is 53.
    push(msg::addCharm, "0000232A 00000035");
    EXPECT_TRUE(showsText("53", &tab().details()));
    EXPECT_TRUE(showsPicture("npic/npic_1498", tab().button(Button::charm)));
    // This one is for 9001, who is not chosen: the stored charm becomes 0x64 = 100, but the mark
    // for charm given is left unset.
    push(msg::addCharm, "00002329 00000064");
    EXPECT_EQ(tab().relationModelVtr()[0].charm, 100);
    EXPECT_FALSE(tab().relationModelVtr()[0].charmWasGiven()) << "only the chosen friend is marked";

    press(Button::shield);
    // The request has the wanted state first and then the id, while the answer below has the id
    // first and then the state.
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::relationShield, "01 0000232A")));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    push(msg::relationShield, "0000232A 01");
    EXPECT_TRUE(shieldMarked(1));
    EXPECT_TRUE(showsPicture("npic/npic_1541", tab().button(Button::shield)));
    // The same button now asks for 00, because the answer has marked this friend as shielded.
    press(Button::shield);
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::relationShield, "00 0000232A")));
    // An answer for another friend leaves the chosen one's button as it is.
    push(msg::relationShield, "00002329 01");
    EXPECT_TRUE(shieldMarked(0));
    EXPECT_TRUE(showsPicture("npic/npic_1541", tab().button(Button::shield)));
    push(msg::relationShield, "0000232A 00");
    EXPECT_FALSE(shieldMarked(1));
    EXPECT_TRUE(showsPicture("npic/npic_1516", tab().button(Button::shield)));
}

TEST_F(FriendsTabTest, ViewingAndWhisperingOpenOverTheWindow) {
    openSocial();
    push(msg::friendList, fourFriends());
    // No row was tapped, so the request is for 9001, the first friend, who is chosen as soon as
    // the list arrives.
    press(Button::view);
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::playerAttributes, "00002329")));
    EXPECT_EQ(awaitedReply(), msg::playerAttributes);
    ASSERT_NE(social().over(), nullptr);

    // Viewing waits for its reply, unlike inviting or shielding; the failure answers that request
    // before the sheet is taken off and the next button is pressed.
    pushFailure(msg::playerAttributes);
    social().over()->detach();
    step();
    press(Button::whisper);
    auto* whisper = dynamic_cast<GamePrivateChat*>(social().over());
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->targetID(), 9001);
    EXPECT_EQ(whisper->nickName(), "流浪剑客");
}

TEST_F(FriendsTabTest, DeletingAsksFirstAndTheAnswerTakesTheRowAway) {
    openSocial();
    push(msg::friendList, fourFriends());
    tap(row(1));
    press(Button::remove);
    EXPECT_THAT(takeAsked(), IsEmpty()) << "not before the answer";
    EXPECT_THAT(popUps(), ElementsAre("是否删除该好友"));
    wait(0.5f);
    tap(findSprite("npic_1107"));
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::relationOperate, "00 01 0000232A")));
    EXPECT_EQ(awaitedReply(), msg::relationOperate);

    push(msg::relationOperate, "01 0000232A");
    EXPECT_EQ(tab().list().rowCount(), 3);
    // Searched in the whole window, so the name must be gone from the details as well as from the
    // list.
    EXPECT_FALSE(showsText("小法师", &social()));
    // With the chosen row deleted, the choice falls back to row 0, and highlight, index and
    // details must agree on it.
    EXPECT_TRUE(highlighted(0));
    EXPECT_EQ(tab().friendSelect(), 0);
    EXPECT_TRUE(showsText("流浪剑客", &tab().details()));
    // A refusal is a lone 00 with no id after it. The next answer reports success for 0x63 = 99,
    // an id that no row has.
    push(msg::relationOperate, "00");
    push(msg::relationOperate, "01 00000063");
    EXPECT_EQ(tab().list().rowCount(), 3) << "neither a refusal nor a stranger changes the list";
}

TEST_F(FriendsTabTest, TheLastFriendDeletedLeavesNothingToActOn) {
    openSocial();
    push(msg::friendList, Fields().i8(1).add(relation(9001, "流浪剑客", 22, 0, 0)));
    push(msg::relationOperate, "01 00002329");
    EXPECT_EQ(tab().list().rowCount(), 0);
    EXPECT_FALSE(showsText("流浪剑客", &tab().details()));
    // The buttons are still there with an empty list, so each press has to cope with there being
    // no chosen friend.
    press(Button::view);
    press(Button::charm);
    EXPECT_THAT(takeAsked(), IsEmpty());
}

TEST_F(FriendsTabTest, EmptyListsSayWhoIsMissing) {
    openSocial();
    push(msg::friendList, "00");
    wait(0.1f);
    EXPECT_TRUE(showsText("您还没有好友，请尽快添加!"));

    tapTab(GameSocial::enemiesTab);
    // The enemies tab asks for its own list, with 01 as the kind, and waits for it.
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::friendList, "01")));
    EXPECT_EQ(awaitedReply(), msg::friendList);
    push(msg::friendList, "00");
    wait(0.1f);
    EXPECT_TRUE(showsText("您还没有任何仇人!"));
}

TEST_F(FriendsTabTest, TheEnemiesTabOffersOnlyTheSheetOfTheFirstEnemy) {
    openSocial();
    push(msg::friendList, fourFriends());
    // Row 3 is chosen among the friends first, to show that the choice does not carry over: the
    // new tab starts at its own first row.
    tap(row(3));
    tapTab(GameSocial::enemiesTab);
    push(msg::friendList, Fields().i8(1).add(relation(9201, "黑风寨主", 33, 1, 0)));
    EXPECT_EQ(tab().kind(), RelationsTab::Kind::enemies);
    EXPECT_NE(tab().button(Button::view), nullptr);
    // The other buttons do not exist on this tab, rather than being hidden, so code that handles
    // both kinds must expect null for them.
    for (Button other : {Button::whisper, Button::shield, Button::invite, Button::remove, Button::charm}) {
        EXPECT_EQ(tab().button(other), nullptr);
    }
    screenshot("social-enemies");
    takeAsked();
    press(Button::view);
    // 000023F1 is 9201, the one enemy in the list.
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::playerAttributes, "000023F1")));
}

// Each tab is made as it is chosen and hears its own replies; one that has gone leaves no handler behind, so a reply
// that was on its way to it finds no one, and the tab shown goes on with its own.
TEST_F(FriendsTabTest, ATabThatGoesWhileItsReplyIsOnItsWayLeavesNoHandlerBehind) {
    const GameNetEngine& net = GameNetEngine::getInstance();
    openSocial();
    EXPECT_TRUE(net.hasListener(msg::relationShield));
    EXPECT_FALSE(net.hasListener(msg::teamMembers));

    // Only the first round leaves the friends tab; the next two leave the enemies tab, which is
    // the same class and must drop the same handlers.
    for (int round = 0; round < 3; ++round) {
        tapTab(GameSocial::teamTab);
        ASSERT_NE(social().tabAs<TeamTab>(), nullptr);
        EXPECT_FALSE(net.hasListener(msg::relationShield)) << "the friends tab took its handlers with it";
        EXPECT_FALSE(net.hasListener(msg::addCharm));
        EXPECT_TRUE(net.hasListener(msg::teamMembers));
        // The friends' answers, late: nobody hears them now, and the team tab is as it was.
        push(msg::friendList, fourFriends());
        push(msg::relationShield, "0000232A 01");
        push(msg::addCharm, "0000232A 00000035");
        EXPECT_EQ(social().tabAs<TeamTab>()->teamMemberTable(), nullptr);

        tapTab(GameSocial::enemiesTab);
        EXPECT_FALSE(net.hasListener(msg::teamMembers)) << "nor did the team tab leave its own";
        // A team reply arriving after the team tab has gone must neither fail nor disturb the
        // enemies tab, which then takes the list pushed after it.
        push(msg::teamMembers, "00 01 00 00");
        push(msg::friendList, fourFriends());
        ASSERT_NE(social().tabAs<RelationsTab>(), nullptr);
        EXPECT_EQ(social().tabAs<RelationsTab>()->kind(), RelationsTab::Kind::enemies);
        EXPECT_EQ(tab().list().rowCount(), 4) << "the tab shown hears its own list";
    }
    // The list just received contained 9001, yet it came to the enemies tab. The same list on the
    // friends tab, below, does make 9001 a friend.
    EXPECT_FALSE(social().isFriend(9001)) << "the enemies are no friends";

    tapTab(GameSocial::friendsTab);
    push(msg::friendList, fourFriends());
    EXPECT_TRUE(social().isFriend(9001));
    social().close();
    step();
    // The handler for the list goes with the window, so it is checked after the close and one more
    // step.
    EXPECT_FALSE(net.hasListener(msg::friendList)) << "nor does the window, once closed";
}

// A tab made anew at each choice takes its entry on the window with it: however often the player switches, the
// window listens as it did after the first switch.
TEST_F(FriendsTabTest, AHundredSwitchesOfTabLeaveNoEntryBehindOnTheWindow) {
    const GameNetEngine& net = GameNetEngine::getInstance();
    openSocial();
    tapTab(GameSocial::teamTab);
    // Counted with the team tab shown, and each round ends on that tab again, so the two counts
    // compare like with like.
    const size_t entries = social().stageListenerCount();
    const size_t handlers = net.handlerCount();
    // Fifty rounds of two switches make the hundred. If each new friends tab left one entry
    // behind, the count would end 50 above the first one.
    for (int round = 0; round < 50; ++round) {
        tapTab(GameSocial::friendsTab);
        tapTab(GameSocial::teamTab);
    }
    ASSERT_NE(social().tabAs<TeamTab>(), nullptr);
    EXPECT_EQ(social().stageListenerCount(), entries);
    EXPECT_EQ(net.handlerCount(), handlers);
}

}  // namespace
}  // namespace nimbo
