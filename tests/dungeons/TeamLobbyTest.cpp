/*
 * Tests the team lobby, where a dungeon is chosen, then a team, and a strip of buttons offers what
 * the player may do next. The helpers write the server's lists of dungeons, teams and members; the
 * tests push them, tap, and compare the strip and the requests sent. A dungeon has to be chosen
 * before the teams are pushed, and chooseDungeon does that. The last test repeats the leader's
 * view on several screen sizes to check that nothing overlaps.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/wire/MessageIds.h"
#include "dungeons/lobby/GameMultiDuplicate.h"
#include "dungeons/lobby/GameMultiDuplicateExt.h"
#include "support/engine/Find.h"
#include "support/game/GameTest.h"
#include "support/game/GoodsFields.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Button = GameMultiDuplicate::Button;

// The id that marks a member as the player himself in the lists below.
constexpr int32_t own = 7;

// The last byte tells the leader from the others; the 30 and the zeros are the same for each
// member here.
Fields member(int32_t id, std::string_view name, bool leader) {
    return Fields().i32(id).str(name).i8(0).i8(0).i8(30).i8(0).i8(leader ? 1 : 0);
}

Fields dungeons(int count) {
    Fields fields = Fields().i8(count);
    for (int index = 0; index < count; ++index) fields.i32(index + 1).str("幽影洞").i8(0);
    return fields;
}

/// The walkers' team, and the player's own when he leads one.
Fields teams(bool leads, int phase, bool memberFlag, bool leaderFlag) {
    // The walkers' team comes first, so it has index 0 and the player's own, when present, index
    // 1. After the teams follow the phase, the member flag and the leader flag, the values that
    // updateTeamState judges by.
    Fields fields = Fields().i8(leads ? 2 : 1);
    fields.i8(2).add(member(9002, "小法师", true)).add(member(9001, "流浪剑客", false)).i8(0);
    if (leads) fields.i8(1).add(member(own, "云游", true)).i8(0);
    return fields.i8(phase).i8(memberFlag).i8(leaderFlag);
}

class TeamLobbyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        lobby_ = openWindowAs<GameMultiDuplicate>(WindowId::multiDuplicate);
        ASSERT_NE(lobby_.get(), nullptr);
        step();
    }

    GameMultiDuplicate& lobby() const { return *lobby_; }
    // The tags are compared with the Button values, so a test checks both which buttons show and
    // in what order.
    std::vector<int> strip() const {
        std::vector<int> tags;
        for (SkButton* button : lobby().stripButtons()) tags.push_back(button->tag());
        return tags;
    }
    void chooseDungeon() {
        // The list holds one dungeon, whose id is 1 since ids start one above the index. Checking
        // the view request here also takes it off the record, so the tests begin with nothing
        // sent.
        push(msg::teamDungeonList, dungeons(1));
        tap(lobby().DuplicateTable()->cell(0));
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::teamDungeonView, Fields().i32(1))));
    }

    Weak<GameMultiDuplicate> lobby_;
};

TEST(TeamStateTest, PhaseTwoShowsNothingAndTheLeaderFlagWins) {
    struct Case {
        bool member, leader;
        int phase;
        DulplicateTeamState from, to;
    };
    // Phase 2 gives none from any flags tried here, phase 1 gives the plain states and phase 0
    // those still to sign up. With both flags set the leader's counts. Phase 3 keeps the old
    // state: the last case stays leading although the member flag alone would make him a member.
    for (const Case& each : std::vector<Case>{
             {false, false, 2, DulplicateTeamState::leading, DulplicateTeamState::none},
             {true, true, 1, DulplicateTeamState::free, DulplicateTeamState::leading},
             {false, true, 0, DulplicateTeamState::free, DulplicateTeamState::leadingToSignUp},
             {true, false, 1, DulplicateTeamState::free, DulplicateTeamState::member},
             {true, false, 0, DulplicateTeamState::free, DulplicateTeamState::memberToSignUp},
             {false, false, 1, DulplicateTeamState::leading, DulplicateTeamState::free},
             {true, false, 3, DulplicateTeamState::leading, DulplicateTeamState::leading},
         }) {
        EXPECT_EQ(updateTeamState(each.from, each.member, each.leader, each.phase), each.to)
            << each.member << each.leader << each.phase;
    }
}

TEST_F(TeamLobbyTest, ADungeonListSentAgainReplacesThePagesOfTheFirst) {
    EXPECT_THAT(strip(), IsEmpty());
    // A page holds four: five dungeons need a second page and with it the indicator, while the
    // four sent later fit on one and the indicator goes.
    push(msg::teamDungeonList, dungeons(5));
    EXPECT_EQ(lobby().DuplicateTable()->pageCount(), 2);
    auto* indicator = findNode<ScrollIndicator>(&lobby());
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->visible());
    const float top = indicator->thumb()->position().y;
    // Coordinates grow upwards, so adding 200 to y drags the cell up and brings in the next page.
    drag(lobby().DuplicateTable()->cell(0), Spot(lobby().DuplicateTable()->cell(0)).point.value() + Point{0, 200});
    wait(1);
    EXPECT_EQ(lobby().DuplicateTable()->page(), 1);
    EXPECT_LT(indicator->thumb()->position().y, top) << "the thumb goes down with the page";
    // The shorter list arrives while the second page is showing, a page that no longer exists
    // afterwards.
    push(msg::teamDungeonList, dungeons(4));
    EXPECT_EQ(findNode<ScrollIndicator>(&lobby()), nullptr);
    EXPECT_EQ(lobby().DuplicateVtr().size(), 4u);
    EXPECT_EQ(lobby().DuplicateTable()->pageCount(), 1);
    EXPECT_FALSE(lobby().detailButton()->visible());
}

TEST_F(TeamLobbyTest, CreatesATeamLeadsItAndEntersTheDungeon) {
    chooseDungeon();
    EXPECT_TRUE(lobby().detailButton()->visible());
    push(msg::teamDungeonView, teams(false, 1, false, false));
    EXPECT_THAT(strip(), ElementsAre(Button::create, Button::autoJoin));

    tap(lobby().stripButtons()[0]);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::teamDungeonSignUp, Fields().i32(1))));
    // The answer to signing up brings the new team's member; the view pushed after it brings the
    // team itself and the leader flag that changes the strip.
    push(msg::teamDungeonSignUp, Fields().i8(1).add(member(own, "云游", true)));
    push(msg::teamDungeonView, teams(true, 1, false, true));
    EXPECT_THAT(strip(), ElementsAre(Button::enterAlone, Button::quit, Button::invite));

    // His new team is chosen at once with its members shown, untapped; as its leader he may disband it.
    ASSERT_NE(lobby().MemberTable(), nullptr);
    EXPECT_EQ(lobby().TeamTable()->selected(), 1);
    EXPECT_TRUE(showsText("云游", lobby().MemberTable()));
    Node* row = lobby().MemberTable()->row(0);
    // Child 3 of a member row is its button. It exists where the player may act on the team, so it
    // is null in the row of the walkers' team below.
    ASSERT_NE(row->child(3), nullptr);
    tap(row->child(3));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11465&1&1")));
    // But not another's.
    tap(lobby().TeamTable()->cell(0));
    EXPECT_EQ(lobby().MemberTable()->row(1)->child(3), nullptr);

    wait(0.5f);
    tap(lobby().stripButtons()[0]);
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11715&1")));
}

TEST_F(TeamLobbyTest, ATappedTeamTurnsAutoJoinIntoJoinUntilTheNextPress) {
    chooseDungeon();
    push(msg::teamDungeonView, teams(false, 1, false, false));
    tap(lobby().TeamTable()->cell(0));
    EXPECT_THAT(strip(), ElementsAre(Button::create, Button::join));
    EXPECT_TRUE(showsText("流浪剑客", lobby().MemberTable()));
    wait(0.5f);
    expectReadable(*this, lobby(), "team-lobby", screenshot("team-lobby"));

    tap(lobby().stripButtons()[1]);
    // A team is named by its leader's id: 9002 leads the walkers.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11716&9002")));
    EXPECT_THAT(strip(), ElementsAre(Button::create, Button::autoJoin));

    Fields joined = Fields().i8(3).add(member(9002, "小法师", true)).add(member(9001, "流浪剑客", false));
    push(msg::teamJoin, joined.add(member(own, "云游", false)).i8(1).i8(0));
    // The reply lists the whole team again. The members replace the two known before; appended,
    // they would make five.
    EXPECT_EQ(lobby().MulTiDuplicateTeamVtr()[0].Members.size(), 3u);
    EXPECT_TRUE(showsText("(3/5)", lobby().TeamTable()->cell(0)));
    EXPECT_THAT(strip(), ElementsAre(Button::leave));
    ASSERT_NE(lobby().MemberTable(), nullptr) << "the team joined shows its members";
    EXPECT_TRUE(showsText("云游", lobby().MemberTable()));
    wait(0.5f);
    expectReadable(*this, lobby(), "team-lobby-joined", screenshot("team-lobby-joined"));
}

TEST_F(TeamLobbyTest, ATappedMemberIsMarkedAndAsksForNothing) {
    chooseDungeon();
    push(msg::teamDungeonView, teams(false, 1, false, false));
    tap(lobby().TeamTable()->cell(0));
    ASSERT_NE(lobby().MemberTable(), nullptr);
    EXPECT_EQ(lobby().PreMemberSelect(), -1);
    // A selected row is recognised by its picture, so the test sees what is drawn as well as the
    // index kept by the lobby.
    const auto marked = [&](int row) {
        return findSprite("npic/npic_1675", lobby().MemberTable()->row(row)) != nullptr;
    };

    tap(lobby().MemberTable()->row(1));
    EXPECT_EQ(lobby().PreMemberSelect(), 1);
    EXPECT_TRUE(marked(1));
    tap(lobby().MemberTable()->row(0));
    EXPECT_EQ(lobby().PreMemberSelect(), 0);
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1)) << "the row left goes back to its own picture";
    EXPECT_THAT(takeSent(), IsEmpty());

    // Tapping the team rebuilds its member list, and an index kept from the old rows would mark
    // one that nobody tapped.
    tap(lobby().TeamTable()->cell(0));
    EXPECT_EQ(lobby().PreMemberSelect(), -1) << "a member list built anew has no selection";
}

TEST_F(TeamLobbyTest, TheDetailPopUpTellsTheDungeonAnewAndOpensItsRewards) {
    chooseDungeon();
    push(msg::teamDungeonView, teams(false, 1, false, false));
    tap(lobby().detailButton());
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::teamDungeonDetail, Fields().i32(1))));
    auto* popup = findNode<GameMultiDuplicateExt>();
    ASSERT_NE(popup, nullptr);
    const auto detail = [](int rewards) {
        Fields fields = Fields().i32(1).str("幽影洞").str("击败石魔像").i8(rewards);
        for (int index = 0; index < rewards; ++index)
            writeGoods(fields, {.id = 500 + index, .name = "药", .icon = 380, .quality = 1}, goodsLayouts::brief);
        return fields;
    };
    // The pop-up has eight cells, so the ninth reward finds no place. The second reply then has to
    // replace the list, leaving two.
    push(msg::teamDungeonDetail, detail(9));
    EXPECT_EQ(popup->rewards()->children().size(), 8u);
    push(msg::teamDungeonDetail, detail(2));
    EXPECT_EQ(popup->info()->Rewards.size(), 2u);

    // Ids run from 500, so the second cell asks for 501.
    tap(popup->rewards()->child(1));
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11378&4&0&501&0")));
    GameGc::disappear();
    // With two rewards the sixth cell is empty, and a tap on it must ask for nothing.
    tap(popup->rewards()->child(5));
    EXPECT_THAT(takeSent(), IsEmpty());
}

/// The lobby on each screen that the game is played on.
class TeamLobbyScreens : public TeamLobbyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
};

TEST_P(TeamLobbyScreens, TheLeadersButtonsStayInsideTheirMembersRows) {
    chooseDungeon();
    push(msg::teamDungeonSignUp, Fields().i8(1).add(member(own, "云游", true)));
    // The player leads a team of two, so both rows carry a button and both can be measured. The
    // flags that follow, 0 and 1, make him leader and not member.
    Fields team = Fields().i8(1).i8(2).add(member(own, "云游", true)).add(member(9001, "流浪剑客", false)).i8(0);
    push(msg::teamDungeonView, team.i8(1).i8(0).i8(1));
    ASSERT_NE(lobby().MemberTable(), nullptr);
    const Rect list = shownPart(*lobby().MemberTable());
    for (int index = 0; index < 2; ++index) {
        Node* row = lobby().MemberTable()->row(index);
        ASSERT_NE(row, nullptr);
        auto* button = row->childAs<SkButton>(3);
        ASSERT_NE(button, nullptr) << "row " << index;
        Node* face = button->child(SkButton::imageTag);
        ASSERT_NE(face, nullptr);
        // The drawn face is measured, not the button node, whose own bounds need not match what
        // the player sees.
        const Rect ground = row->child(0)->worldBounds(), shown = face->worldBounds();
        EXPECT_LE(shown.right(), ground.right() - 3) << "row " << index << "'s button runs to its edge";
        // The row may be wider than the part of the list that is shown, so a button inside its row
        // could still be cut off; both edges are checked, with 3 to spare.
        EXPECT_LE(shown.right(), list.right() - 3) << "row " << index << "'s button runs to the list's edge";
        for (SkLabelExtHTML* label : findAll<SkLabelExtHTML>(row)) {
            // A label that reaches past the face's left edge would run under the button.
            EXPECT_LE(label->worldBounds().right(), shown.left()) << "row " << index << ": " << textOf(label);
        }
    }
    // The size in the name keeps the pictures of the three screens apart.
    const std::string place = fmt::format("team-lobby-leader-{}x{}", GetParam().width, GetParam().height);
    expectReadable(*this, lobby(), place, screenshot(place));
}

INSTANTIATE_TEST_SUITE_P(Screens, TeamLobbyScreens, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace nimbo
