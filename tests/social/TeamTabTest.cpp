/*
 * Plays the server to the social window's team tab, checking what the tab shows and the exact
 * commands it sends. Opening the tab makes a request, which a teamMembers push answers. The
 * player's role arrives apart from the member list, through stateBits, so a test about leading
 * needs both. takeAsked also empties the record of what was sent, so a check covers what has gone
 * out since the call before.
 */
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "social/SocialTest.h"
#include "social/friends/GameSocialExt.h"
#include "social/friends/RelationsTab.h"
#include "social/friends/TeamTab.h"
#include "support/engine/Find.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SoTableView.h"
#include "windows/Gauge.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Button = TeamTab::Button;

constexpr int32_t walker = 9001, mage = 9002;

Fields member(int32_t id, std::string_view name, int hp, bool leader, int8_t look = 0, int8_t job = 0) {
    return Fields().i32(id).str(name).i8(hp).i8(look).i8(0).i8(job).i8(leader ? 1 : 0);
}

/// The team as the server tells it, with the walkers' page of players nearby.
Fields team(std::vector<Fields> members, int pageCount = 2) {
    // The count must match the entries that follow. After them comes the same header as in
    // nearbyPage: number of pages, page index, number of players.
    Fields fields = Fields().i8(std::ssize(members));
    for (const Fields& each : members) fields.add(each);
    fields.i8(pageCount).i8(0).i8(2);
    // Only the mage is marked as being in a team, so the two rows get different invite buttons.
    return fields.add(nearbyPlayer(walker, "流浪剑客", 22, 0)).add(nearbyPlayer(mage, "小法师", 24, 2, true));
}

class TeamTabTest : public SocialTest {
protected:
    void SetUp() override {
        // The base class has to enter the town and drop its messages first; the request made on
        // opening is then all that takeAsked finds.
        SocialTest::SetUp();
        openSocial(GameSocial::teamTab);
    }

    TeamTab& tab() const {
        // Throws instead of asserting, because gtest's ASSERT macros need a function that returns
        // void.
        auto* shown = social().tabAs<TeamTab>();
        if (!shown) throw std::runtime_error("the team tab is not shown");
        return *shown;
    }
    /// The server tells the role of its place in a team: 2 in one, 4 leading.
    void stateBits(int64_t bits) {
        // The bits add up: 6 is in a team (2) and leading it (4), 0 is neither. Frames run
        // afterwards, so that a test can read the buttons straight away.
        push(1228, Fields().i8(21).i32(playerId).i64(bits));
        wait(0.6f);
    }
    std::vector<bool> enabled() const {
        std::vector<bool> states;
        for (int index = 0; index < TeamTab::buttonCount; ++index) {
            // The states stand in the order of Button's values, which the ElementsAre lists rely
            // on.
            states.push_back(!tab().button(static_cast<Button>(index))->disabled());
        }
        return states;
    }
    Node* memberRow(int index) const { return tab().teamMemberTable()->row(index); }
    // The leader's badge is the row's second child; a row without one must give null there.
    bool badged(int index) const { return memberRow(index)->child(1) != nullptr; }
    void press(Button which) {
        wait(0.4f);
        tap(tab().button(which));
    }
    void leadATeamWithTheWalker() {
        stateBits(6);
        push(msg::teamMembers, team({member(playerId, "阿福", 80, true), member(walker, "流浪剑客", 65, false)}));
        // Drops whatever the role and the list made the tab send, so the next check starts from
        // nothing.
        takeAsked();
    }
};

TEST_F(TeamTabTest, WithoutATeamNothingCanBePressedButAnInvitation) {
    EXPECT_THAT(takeAsked(), ElementsAre(command("S:11462")));
    EXPECT_EQ(awaitedReply(), msg::teamMembers);
    push(msg::teamMembers, team({}));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    EXPECT_THAT(enabled(), ElementsAre(false, false, false, false));
    ASSERT_EQ(tab().teamNearbyMap().size(), 2u);
    EXPECT_TRUE(showsText("流浪剑客", tab().nearbyTable()));
    EXPECT_TRUE(showsText("法师", tab().nearbyTable()));
    EXPECT_TRUE(showsPicture("pic/pic_5257", tab().inviteButton(walker)));
    EXPECT_TRUE(showsPicture("pic/pic_5256", tab().inviteButton(mage))) << "he is in a team: ask to join it";
    screenshot("social-team-none");

    tap(tab().inviteButton(walker));
    EXPECT_THAT(takeAsked(), ElementsAre(command("S:11460&0&9001")));
    // Just the button that was used goes dead; the other player can still be asked.
    EXPECT_TRUE(tab().inviteButton(walker)->disabled());
    EXPECT_FALSE(tab().inviteButton(mage)->disabled());
}

TEST_F(TeamTabTest, ALeaderHandsTheLeadOverAndThenLeaves) {
    push(msg::teamMembers, team({}));
    leadATeamWithTheWalker();
    EXPECT_THAT(enabled(), ElementsAre(true, true, true, true));
    ASSERT_EQ(tab().teamMemberTable()->rowCount(), 2);
    EXPECT_TRUE(badged(0));
    EXPECT_FALSE(badged(1));
    EXPECT_TRUE(showsText("流浪剑客", memberRow(1)));
    EXPECT_EQ(findNode<Gauge>(memberRow(1))->percent(), 65);
    screenshot("social-team-leading");

    // Both buttons are enabled at this point, so it is the lack of a chosen member that stops the
    // command, not a dead button.
    press(Button::handOver);
    press(Button::kick);
    EXPECT_THAT(takeAsked(), IsEmpty()) << "no member is chosen";
    tap(memberRow(1));
    press(Button::handOver);
    EXPECT_THAT(takeAsked(), ElementsAre(command("S:11464&0&9001")));
    EXPECT_EQ(awaitedReply(), msg::teamHandOver);
    // This reply is enough to move the badge. The role that rules the buttons comes separately,
    // through stateBits below.
    push(msg::teamHandOver, "01");
    EXPECT_FALSE(badged(0));
    EXPECT_TRUE(badged(1));
    stateBits(2);
    EXPECT_THAT(enabled(), ElementsAre(true, false, false, false));

    press(Button::leave);
    EXPECT_THAT(takeAsked(), ElementsAre(command("S:11461&0")));
    // The table goes as soon as the player leaves, before the server has answered anything.
    EXPECT_EQ(tab().teamMemberTable(), nullptr);
    stateBits(0);
    EXPECT_THAT(enabled(), ElementsAre(false, false, false, false));
}

TEST_F(TeamTabTest, TheChosenMemberIsTheOneActedOnWhateverWasTouchedSince) {
    push(msg::teamMembers, team({}));
    leadATeamWithTheWalker();
    tap(memberRow(1));
    // A nearby player touched opens his options, and leaves the chosen member as he was.
    tap(tab().nearbyTable()->item(1));
    ASSERT_NE(dynamic_cast<GameSocialExt*>(social().over()), nullptr);
    EXPECT_EQ(dynamic_cast<GameSocialExt*>(social().over())->player().id, mage);
    tap(Point{5, 5});
    step();
    EXPECT_EQ(social().over(), nullptr) << "a touch elsewhere closes the options";
    press(Button::kick);
    EXPECT_THAT(takeAsked(), ElementsAre(command("S:11463&0&9001&0")));

    // A new team forgets the member chosen in the old one.
    push(msg::teamMembers, team({member(playerId, "阿福", 80, true), member(mage, "小法师", 50, false)}));
    press(Button::handOver);
    EXPECT_THAT(takeAsked(), IsEmpty());
}

TEST_F(TeamTabTest, TheLeadGoesOnlyToAMemberWhoIsStillInTheTeam) {
    push(msg::teamMembers, team({}));
    leadATeamWithTheWalker();
    tap(memberRow(1));
    press(Button::handOver);
    // The new list lands between the request and its reply, and puts the mage in row 1, where the
    // walker was. A tab that remembered the row and not the member would now badge the mage.
    push(msg::teamMembers, team({member(playerId, "阿福", 80, true), member(mage, "小法师", 50, false)}));
    push(msg::teamHandOver, "01");
    EXPECT_TRUE(badged(0)) << "the walker has left";
    EXPECT_FALSE(badged(1));
}

TEST_F(TeamTabTest, TouchingTheChosenMemberAgainOffersHisSheetAndFriendship) {
    push(msg::teamMembers, team({}));
    leadATeamWithTheWalker();
    tap(memberRow(1));
    EXPECT_EQ(social().over(), nullptr);
    // The first tap only chose the member; this second one on the same row opens the options.
    tap(memberRow(1));
    auto* options = dynamic_cast<GameSocialExt*>(social().over());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->player().id, walker);
    screenshot("social-team-options");
    tap(options->column().button(1));
    // The last four bytes are the walker's id: 0x2329 is 9001.
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::relationOperate, "00 00 00002329")));
    EXPECT_EQ(awaitedReply(), msg::relationOperate);
    step();
    EXPECT_EQ(social().over(), nullptr);
}

TEST_F(TeamTabTest, APlainMemberInvitesNoOneAndAFullTeamNoOneMore) {
    stateBits(2);
    push(msg::teamMembers, team({member(mage, "小法师", 50, true), member(playerId, "阿福", 80, false)}));
    EXPECT_TRUE(tab().inviteButton(walker)->disabled());
    EXPECT_TRUE(showsPicture("pic/pic_5270", tab().inviteButton(walker)));
    EXPECT_THAT(enabled(), ElementsAre(true, false, false, false));

    // Four members fill a team, so even a leader's invite button is disabled, with another picture
    // than a plain member sees.
    stateBits(6);
    push(msg::teamMembers, team({member(playerId, "阿福", 80, true), member(mage, "小法师", 50, false),
                                 member(9101, "白云1", 90, false), member(9102, "林风2", 120, false)}));
    EXPECT_TRUE(tab().inviteButton(walker)->disabled());
    EXPECT_TRUE(showsPicture("pic/pic_5269", tab().inviteButton(walker)));
    EXPECT_EQ(findNode<Gauge>(memberRow(3))->percent(), 100) << "a health above 100 fills the bar";
}

TEST_F(TeamTabTest, PullingTheNearbyTablePastItsEndAsksForTheNextPageUntilTheLast) {
    push(msg::teamMembers, team({}));
    takeAsked();
    dragBy(tab().nearbyTable(), {0, 120});
    wait(1);
    EXPECT_THAT(takeAsked(), ElementsAre(request(msg::nearbyPlayers, "01 01")));
    EXPECT_EQ(awaitedReply(), msg::nearbyPlayers);
    // Page 1 of 2 with one player: the two from the team message and this one make three. As it is
    // the last page, the next pull must send nothing.
    push(msg::nearbyPlayers, Fields().i8(2).i8(1).i8(1).add(nearbyPlayer(9101, "白云1", 15, 0)));
    EXPECT_EQ(tab().teamNearbyMap().size(), 3u) << "pages pile up";
    dragBy(tab().nearbyTable(), {0, 120});
    wait(1);
    EXPECT_THAT(takeAsked(), IsEmpty()) << "the last page";
}

TEST_F(TeamTabTest, AnInviteButtonScrolledOutOfViewTakesNoTap) {
    push(msg::teamMembers, Fields().i8(0).add(nearbyPage(0)));
    // Taken before the drag, since the button moves with its row.
    const Point first = Spot(tab().inviteButton(9100)).point.value();
    // The finger lands to the left of the button and below it, so the drag scrolls the table
    // without pressing the button.
    dragBy(Point{first.x - 150, first.y - 60}, {0, 80});
    wait(1);
    takeAsked();
    // Where the first row's button has gone, above the table.
    tap(first + Point{0, 80});
    EXPECT_THAT(takeAsked(), IsEmpty());
    // A button still in view does answer, which shows that the silence above was due to the place
    // tapped and not to a table that takes no taps.
    tap(tab().inviteButton(9104));
    EXPECT_THAT(takeAsked(), ElementsAre(command("S:11460&0&9104")));
}

TEST_F(TeamTabTest, RepliesForTheTeamOffItsTabChangeNothingThere) {
    push(msg::teamMembers, team({}));
    tapTab(GameSocial::friendsTab);
    push(msg::friendList, fourFriends());
    push(msg::teamMembers, team({member(playerId, "阿福", 80, true)}));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    push(msg::teamHandOver, "01");
    push(msg::nearbyPlayers, nearbyPage(0));
    ASSERT_NE(social().tabAs<RelationsTab>(), nullptr);
    // Four rows are the four friends. The nearby page just pushed held six players, so a reply
    // that reached the wrong list would change the count.
    EXPECT_EQ(social().tabAs<RelationsTab>()->list().rowCount(), 4);
}

}  // namespace
}  // namespace nimbo
