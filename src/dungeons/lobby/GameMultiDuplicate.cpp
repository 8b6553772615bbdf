/*
 * Runs the team dungeon window: a list of dungeons, the teams of the chosen one, the members of
 * the chosen team, and a strip of buttons for what the player may do. A tap on a dungeon asks the
 * server for its teams, and the reply refills the other two lists. Replies also move
 * DulplicateState_, from which updateBtnState draws the strip. Rows are known by their index in
 * the vectors behind them, so vector and list have to change together. gameInit must run before a
 * reply is handled, as it makes the panels and the strip.
 */
#include "dungeons/lobby/GameMultiDuplicate.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/DungeonTexts.h"
#include "core/wire/MessageIds.h"
#include "dungeons/lobby/GameMultiDuplicateExt.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/Selection.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize = wideFrame;
constexpr float frameDrop = 10;
constexpr Size panelSize{150, 234};
// Panels 150 wide with 8 or 4 between them: the first ends at 154 and the second starts at 158,
// then ends at 308 with the third at 312.
constexpr float panelLefts[] = {4, 158, 312};
constexpr int headerCaptions[] = {1671, 1672, 1673};
constexpr int rowsPerPage = 4;
constexpr Size stripSize{300, 38};
constexpr int popupTag = 2, popupZ = 2;
constexpr Rgb rowText{80, 29, 12};
constexpr Rgb joinedColour{0, 255, 0}, notJoinedColour{166, 166, 166};
constexpr int rowPicture = 1674, selectedRowPicture = 1675;

// Indexes panels_, panelLefts and headerCaptions alike, so the order here is the order on the
// screen.
enum Column { dungeonPanel, teamPanel, memberPanel };

/// The caption of a button of the strip; its pressed form is the next picture.
int captionOf(GameMultiDuplicate::Button button) {
    using enum GameMultiDuplicate::Button;
    switch (button) {
        case create: return 1676;
        case autoJoin: return 1678;
        case join: return 1707;
        case enterAlone: return 1695;
        case enterTogether: return 1697;
        case quit: return 1680;
        case invite: return 1701;
        case signUp: return 1705;
        case leave: return 1699;
    }
    // Reached by a value that no case names. The switch has no default, so that a compiler can
    // warn of an enumerator left out.
    return 0;
}

const ButtonLook& lookOf(GameMultiDuplicate::Button button) {
    using enum GameMultiDuplicate::Button;
    if (button == leave || button == quit) return ButtonLook::refuse;
    if (button == join || button == autoJoin || button == invite || button == signUp) return ButtonLook::plain;
    // What is not named above, such as create and the two enter buttons, gets the accepting look.
    return ButtonLook::accept;
}

SkLabelExtHTML* rowLabel(std::string_view markup, Rgb colour = rowText) {
    return make<SkLabelExtHTML>(markup, RichTextStyle{.size = 10, .color = colour});
}

/// A row's ground, which shows whether it is selected, and a node of the cell's size round it.
Node* makeRow(Size cell) {
    auto* row = make<Node>();
    row->setSize(cell);
    // The ground's tag 0 is the one markRow is given, to swap the picture when the row is chosen.
    row->add(getSprite(npic(rowPicture)), {.at = cell.center(), .anchor = anchor::center, .tag = 0});
    return row;
}

/// A chosen row shows on its ground.
const SelectionMark markRow = markGround(0, rowPicture, selectedRowPicture);

/// Places a label by its left edge and middle.
void placeLeftMiddle(Node* label, Point at) {
    if (label) label->setPosition({at.x, at.y - label->height() / 2});
}

int32_t ownId() {
    return GameData::getInstance().playerID;
}

constexpr int listTag = 1;

/// A panel's paged list of rows, one to a line, with its page indicator along the panel's right edge.
PagedGrid* makePagedList(Node& panel, Size cell, float gap, Point at, std::function<void(int row)> onTap,
                         const std::vector<Node*>& rows) {
    // Measured from the panel's corner, while the indicator is placed from the list's; hence the
    // subtraction of `at` below. In a panel 150 wide with the list at (2, 3), (144, 8) becomes
    // (142, 5).
    const Point indicatorCorner{panel.width() - 6, 8};
    auto* list =
        panel.add(make<PagedGrid>(PagedGridOptions{
                      .columns = 1,
                      .rows = rowsPerPage,
                      .cell = cell,
                      .gap = {0, gap},
                      .onTap = std::move(onTap),
                      .indicator = PageIndicatorPlace{.at = indicatorCorner - at, .length = panel.height() - 30},
                      .mark = markRow}),
                  {.at = at, .z = 1, .tag = listTag});
    list->setCells(rows);
    return list;
}

}  // namespace

GameMultiDuplicate::GameMultiDuplicate() {
    claimTouches(priority::window);
    onReply(msg::teamDungeonList, &GameMultiDuplicate::onGetDuplicateViewCallBack);
    onReply(msg::teamDungeonView, &GameMultiDuplicate::onGetDuplicateTeamViewCallBack);
    // Sign-up and join share one record type but not one packet layout, so each names its own
    // reader.
    onReply(msg::teamDungeonSignUp, &TeamMembersReply::readSignUp,
            &GameMultiDuplicate::onGetDuplicateTeamSignUpCallBack);
    onReply(msg::teamDungeonQuit, &GameMultiDuplicate::onGetDuplicateTeamQuitCallBack);
    onReply(msg::teamDungeonEnter, &GameMultiDuplicate::onGetDuplicateTeamEnterCallBack);
    onReply(msg::teamJoin, &TeamMembersReply::readJoin, &GameMultiDuplicate::onGetDuplicateTeamJoinCallBack);
    onReply(msg::teamAutoJoin, &GameMultiDuplicate::onGetDuplicateTeamAutoJoinCallBack);
}

void GameMultiDuplicate::gameInit() {
    const Size screen = windowSize();
    frame_ =
        add(make<WindowFrame>(FrameOptions{.size = frameSize, .title = npic(1670), .onClose = [this] { close(); }}),
            {.at = {screen.width / 2, screen.height / 2 - frameDrop}});
    content_ = frame_->add(make<Node>(), {.at = {7, 7}, .z = 2, .tag = 2});
    content_->setSize({frameSize.width - 14, frameSize.height - 24});
    // Has to come before the panels are made: makeTeamBasicPanel draws the strip from this state.
    DulplicateState_ = updateTeamState(DulplicateState_, false, false, 2);
    makeTeamBasicPanel();
}

void GameMultiDuplicate::makeTeamBasicPanel() {
    for (int panel = dungeonPanel; panel <= memberPanel; ++panel) {
        // The panel is placed by its middle, so half its size is added to the corner: the first
        // one's middle is at x 4 + 75 = 79.
        Node* ground = content_->add(
            makePanel(Panel::content, panelSize),
            {.at = Point{panelLefts[panel], content_->height() - 4 - panelSize.height} + panelSize.center(),
             .z = panel,
             .tag = panel});
        auto* holder = ground->add(make<Node>(), {.z = 1});
        holder->setSize(panelSize);
        // Lists are hung on this holder, not on the ground, and the header's z of 3 keeps it above
        // their z of 1.
        panels_[panel] = holder;
        if (Sprite* header = holder->add(getSprite(npic(1669)), {.z = 3})) {
            header->setPosition({panelSize.width / 2, panelSize.height - header->height() / 2});
            addCentered(header, getSprite(npic(headerCaptions[panel])));
        }
    }
    strip_ = content_->add(make<Node>(), {.z = 3, .tag = 3});
    strip_->setSize(stripSize);
    updateBtnState();
    detail_ = content_->add(
        makeCaptionedButton(ButtonLook::accept, {.normal = npic(1684)}, [this] { onGetDuplicateDetailInfoCallBack(); }),
        {.z = 4, .tag = 4});
    detail_->setPosition({content_->width() - detail_->width() / 2 - 30, 20});
    // Hidden until a dungeon is chosen; onSelectDungeon shows it.
    detail_->setVisible(false);
}

// Replies.

void GameMultiDuplicate::onGetDuplicateViewCallBack(const DungeonList& list) {
    // A list sent again is the whole list.
    DuplicateVtr_ = list.dungeons;
    makeDuplicateTablePanel();
}

void GameMultiDuplicate::onGetDuplicateTeamViewCallBack(const TeamsView& view) {
    // Both lists go before the teams are replaced, since their rows stand for indexes in the old
    // vector. The state is set before the new lists are made, because the member list reads it to
    // decide on its remove buttons.
    cleanTeamTable();
    cleanMemberTable();
    MulTiDuplicateTeamVtr_ = view.teams;
    DulplicateState_ = updateTeamState(DulplicateState_, view.memberFlag, view.leaderFlag, view.phase);
    makeTeamTablePanel();
    // The team that the player has made or joined is chosen at once, its members shown, as a tap on it would.
    const auto own = std::ranges::find_if(
        MulTiDuplicateTeamVtr_, [](const DuplicateTeamMapInfo& team) { return isInTeam(team.Members, ownId()); });
    if (own != MulTiDuplicateTeamVtr_.end()) onSelectTeam(static_cast<int>(own - MulTiDuplicateTeamVtr_.begin()));
    updateBtnState();
    GameGc::disappear();
}

void GameMultiDuplicate::onGetDuplicateTeamSignUpCallBack(const TeamMembersReply& signUp) {
    // Inserting keeps the record already held for a player; only new ids are added. The lists on
    // the screen are left as they are.
    JoinedMembers_.insert(signUp.members.begin(), signUp.members.end());
}

// Finds the team by its leader, the one member the reply and the list surely share, as the player
// may not yet be in the list's copy. That team's row is changed in place instead of building the
// list anew, so the chosen row stays chosen.
void GameMultiDuplicate::onGetDuplicateTeamJoinCallBack(const TeamMembersReply& join) {
    cleanMemberTable();
    JoinedMembers_ = join.members;
    int32_t leader = 0;
    for (const auto& [id, member] : JoinedMembers_) {
        if (member.IsLeader) leader = id;
    }
    for (int index = 0; index < std::ssize(MulTiDuplicateTeamVtr_); ++index) {
        DuplicateTeamMapInfo& team = MulTiDuplicateTeamVtr_[static_cast<size_t>(index)];
        if (!team.Members.contains(leader)) continue;
        team.Members = JoinedMembers_;
        // Tags 1 and 3 are the head count and the status that makeTeamRow gives a row.
        if (Node* row = TeamTable_ ? TeamTable_->cell(index) : nullptr) {
            // In the row's own colours, which read on its ground.
            if (auto* count = row->childAs<SkLabelExtHTML>(1)) {
                count->setString(text::fill(text::teamHeadCount, std::ssize(JoinedMembers_)));
            }
            if (auto* status = row->childAs<SkLabelExtHTML>(3)) {
                status->setStringColor(joinedColour);
                status->setString(text::teamJoined);
            }
        }
        break;
    }
    // The chosen team, now with the player among its members, shows them.
    const int team = PreTeamSelect();
    const bool inSelected = team >= 0 && team < std::ssize(MulTiDuplicateTeamVtr_) &&
                            isInTeam(MulTiDuplicateTeamVtr_[static_cast<size_t>(team)].Members, ownId());
    if (TeamTable_ && inSelected) makeTeamMemberTablePanel(JoinedMembers_);
    DulplicateState_ = updateTeamState(DulplicateState_, join.memberFlag, join.leaderFlag, 1);
    // Comes after the team's members are stored, because ownTeamSize counts them: a second member
    // turns enterAlone into enterTogether for the leader.
    updateBtnState();
}

// Lists.

void GameMultiDuplicate::makeDuplicateTablePanel() {
    Node& panel = *panels_[dungeonPanel];
    cleanDuplicateTable();
    // The 25 leaves room for the header: (234 - 25) / 4 - 1 = 51.25 a row, so four rows and three
    // gaps of 1 fill 208.
    const Size cell{panelSize.width - 8, (panelSize.height - 25) / rowsPerPage - 1};
    std::vector<Node*> rows;
    for (const DuplicateInfo& dungeon : DuplicateVtr_) {
        Node* row = makeRow(cell);
        row->add(rowLabel(dungeon.DuplicateName), {.at = cell.center(), .anchor = anchor::center, .z = 1});
        rows.push_back(row);
    }
    DuplicateTable_ = makePagedList(
        panel, cell, 1, {2, 3}, [this](int row) { onSelectDungeon(row); }, rows);
}

Node* GameMultiDuplicate::makeTeamRow(const DuplicateTeamMapInfo& team, int index) {
    const Size cell{panelSize.width - 10, (panelSize.height - 25) / rowsPerPage - 2};
    Node* row = makeRow(cell);
    // The tags of the labels below are a contract with the join reply, which finds the head count
    // and the status by them.
    row->setTag(index);
    const bool joined = isInTeam(team.Members, ownId());
    const int32_t leader = getTeamLeaderPlayerId(team.Members);
    // A leader of 0 means that the team has none; looking it up with at() would throw, so the name
    // stays empty.
    const std::string leaderName = leader ? team.Members.at(leader).PlayerName : std::string();
    placeLeftMiddle(row->add(rowLabel(text::fill(text::teamHeadCount, std::ssize(team.Members))), {.z = 1, .tag = 1}),
                    {16, cell.height - 12});
    auto* name = row->add(rowLabel(leaderName), {.z = 1, .tag = 2});
    // placeLeftMiddle takes half the height off again, so the name's lower edge is at 10 however
    // tall the label is.
    placeLeftMiddle(name, {16, name->height() / 2 + 10});
    placeLeftMiddle(
        row->add(rowLabel(joined ? text::teamJoined : text::teamNotJoined, joined ? joinedColour : notJoinedColour),
                 {.z = 1, .tag = 3}),
        {90, cell.height / 2});
    return row;
}

void GameMultiDuplicate::makeTeamTablePanel() {
    Node& panel = *panels_[teamPanel];
    // The same cell as in makeTeamRow, 140 by 50.25; the two have to change together or the rows
    // no longer fit their places. Unlike the other two list builders, this one does not remove the
    // old list, so the caller does that first.
    const Size cell{panelSize.width - 10, (panelSize.height - 25) / rowsPerPage - 2};
    std::vector<Node*> rows;
    for (int index = 0; index < std::ssize(MulTiDuplicateTeamVtr_); ++index) {
        rows.push_back(makeTeamRow(MulTiDuplicateTeamVtr_[static_cast<size_t>(index)], index));
    }
    TeamTable_ = makePagedList(
        panel, cell, 2, {3, 3}, [this](int row) { onSelectTeam(row); }, rows);
}

void GameMultiDuplicate::makeTeamMemberTablePanel(const TeamMembers& members) {
    Node& panel = *panels_[memberPanel];
    cleanMemberTable();
    const Size size{panelSize.width - 10, panelSize.height - 25};
    MemberTable_ = panel.add(
        make<ScrollList>(ScrollListOptions{
            .size = size, .indicator = false, .onTap = [this](int row) { onSelectMember(row); }, .mark = markRow}),
        {.at = {3, 3}, .z = 1, .tag = listTag});
    // Leaders first, then the others in the map's order. The pointers lead into `members`, which
    // must stay unchanged until the rows are made.
    std::vector<const DuplicateTeamInfo*> order;
    for (const auto& [id, member] : members) {
        if (member.IsLeader) order.insert(order.begin(), &member);
    }
    for (const auto& [id, member] : members) {
        if (!member.IsLeader) order.push_back(&member);
    }
    // Needs both: the player leads a team, and this is that team. Another team's members are shown
    // without buttons.
    const bool mayRemove = DulplicateState_ == DulplicateTeamState::leading && isInTeam(members, ownId());
    std::vector<Node*> rows;
    for (const DuplicateTeamInfo* member : order) {
        const Size cell{size.width, 50};
        Node* row = makeRow(cell);
        placeLeftMiddle(row->add(rowLabel(text::fill(text::teamMemberLevel, member->Level)), {.z = 1, .tag = 0}),
                        {15, cell.height - 15});
        auto* name = row->add(rowLabel(member->PlayerName), {.z = 1, .tag = 1});
        placeLeftMiddle(name, {15, name->height() / 2 + 8});
        placeLeftMiddle(row->add(rowLabel(member->IsLeader ? text::teamLeader : text::teamMember), {.z = 1, .tag = 2}),
                        {55, cell.height - 15});
        if (mayRemove) {
            // Buttons appear only in the player's own team while the player leads it, so the
            // leader's row is taken as the player's own and disbands the team; the other rows
            // remove their member. The id is copied for the callback, which outlives the loop.
            const bool own = member->IsLeader;
            const int32_t player = member->PlayerID;
            auto* button = makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(own ? 1682 : 1703),
                                               [this, own, player] { onSelectMemberOperBtnCallBack(own, player); });
            // Clear of the row's rounded end, which the button would otherwise reach.
            constexpr float endMargin = 6;
            // A button 60 wide in a row of 140 gets x = 140 - 30 - 6 = 104; one 40 wide would
            // reach 114 and is held at 110.
            const float x = std::min(110.f, cell.width - button->width() / 2 - endMargin);
            row->add(button, {.at = {x, cell.height / 2}, .z = 2, .tag = 3});
        }
        rows.push_back(row);
    }
    MemberTable_->setRows(rows);
}

void GameMultiDuplicate::cleanDuplicateTable() {
    discard(DuplicateTable_);
}

void GameMultiDuplicate::cleanTeamTable() {
    discard(TeamTable_);
}

void GameMultiDuplicate::cleanMemberTable() {
    discard(MemberTable_);
}

// Taps.

void GameMultiDuplicate::onSelectMemberOperBtnCallBack(bool ownRow, int32_t player) {
    // Tested again at the tap, since the state may have changed after the row was drawn.
    if (DulplicateState_ != DulplicateTeamState::leading || !dungeonSelected()) return;
    ownRow ? GameApp::sendCommand(msg::teamDisband, 1, dungeonId())
           : GameApp::sendCommand(msg::teamKick, 0, player, 1, dungeonId());
}

void GameMultiDuplicate::onSelectDungeon(int index) {
    if (index < 0 || index >= std::ssize(DuplicateVtr_)) return;
    // Must come before the request: dungeonId() reads the chosen row, and would otherwise give the
    // dungeon chosen before.
    DuplicateTable_->select(index);
    askAndWait(msg::teamDungeonView, &GameApp::send_Duplicate_TeamView, dungeonId());
    detail_->setVisible(true);
}

// Called by a tap and by the team view's reply, and needs the team list to exist. A tap on the
// team already chosen only rebuilds the member list; a change of team also offers the join button.
void GameMultiDuplicate::onSelectTeam(int index) {
    if (index < 0 || index >= std::ssize(MulTiDuplicateTeamVtr_)) return;
    cleanMemberTable();
    if (index != TeamTable_->selected()) {
        TeamTable_->select(index);
        showJoinButton();
    }
    makeTeamMemberTablePanel(MulTiDuplicateTeamVtr_[static_cast<size_t>(index)].Members);
}

void GameMultiDuplicate::onSelectMember(int index) {
    if (!MemberTable_ || index < 0 || index >= MemberTable_->rowCount()) return;
    MemberTable_->select(index);
}

void GameMultiDuplicate::onGetDuplicateDetailInfoCallBack() {
    removeTagged(popupTag);
    auto* popup = add(make<GameMultiDuplicateExt>(), {.z = popupZ, .tag = popupTag});
    popup->gameInit();
    // With no dungeon chosen the popup still opens, but no details are asked for.
    if (!dungeonSelected()) return;
    askAndWait(msg::teamDungeonDetail, &GameApp::send_Duplicate_TeamDetailInfo, dungeonId());
}

int GameMultiDuplicate::PreDuplicateSelect() const {
    // With no list the answer is -1, which the callers' range checks treat as no choice.
    return DuplicateTable_ ? DuplicateTable_->selected() : -1;
}

int GameMultiDuplicate::PreTeamSelect() const {
    return TeamTable_ ? TeamTable_->selected() : -1;
}

int GameMultiDuplicate::PreMemberSelect() const {
    return MemberTable_ ? MemberTable_->selected() : -1;
}

bool GameMultiDuplicate::dungeonSelected() const {
    // The upper bound is tested too, because dungeonId() indexes the vector on the strength of
    // this answer.
    return PreDuplicateSelect() >= 0 && PreDuplicateSelect() < std::ssize(DuplicateVtr_);
}

int32_t GameMultiDuplicate::dungeonId() const {
    return dungeonSelected() ? DuplicateVtr_[static_cast<size_t>(PreDuplicateSelect())].DuplicateID : 0;
}

int32_t GameMultiDuplicate::ownTeamSize() const {
    // Looks in the teams of the dungeon on view; 0 when the player is in none of them.
    // updateBtnState treats 0 like 1, as a player alone.
    for (const DuplicateTeamMapInfo& team : MulTiDuplicateTeamVtr_) {
        if (isInTeam(team.Members, ownId())) return static_cast<int32_t>(team.Members.size());
    }
    return 0;
}

// The strip.

std::vector<SkButton*> GameMultiDuplicate::stripButtons() const {
    std::vector<SkButton*> buttons;
    for (const auto& child : strip_->children()) {
        if (auto* button = dynamic_cast<SkButton*>(child.get())) buttons.push_back(button);
    }
    // Sorted by x, so that the answer runs from left to right whatever order the strip keeps its
    // children in.
    std::ranges::sort(buttons, {}, [](const SkButton* button) { return button->position().x; });
    return buttons;
}

void GameMultiDuplicate::updateBtnState() {
    std::vector<Button> ids;
    // The buttons are listed from left to right. In the state `none` the list stays empty and the
    // strip is cleared.
    switch (DulplicateState_) {
        case DulplicateTeamState::none: break;
        case DulplicateTeamState::free: ids = {create, joinOffered_ ? join : autoJoin}; break;
        case DulplicateTeamState::leading: ids = {ownTeamSize() < 2 ? enterAlone : enterTogether, quit, invite}; break;
        case DulplicateTeamState::leadingToSignUp: ids = {signUp}; break;
        case DulplicateTeamState::member:
        case DulplicateTeamState::memberToSignUp: ids = {leave}; break;
    }
    // The offer lasts for one drawing: the next call puts autoJoin back unless showJoinButton has
    // set the flag again.
    joinOffered_ = false;
    updateBtn(ids);
}

void GameMultiDuplicate::updateBtn(const std::vector<Button>& ids) {
    strip_->removeChildren();
    std::vector<SkButton*> buttons;
    for (Button id : ids) {
        buttons.push_back(makeCaptionedButton(lookOf(id), ButtonCaptions::pair(captionOf(id)),
                                              [this, id] { onSelectBtnItemCallBack(id); }));
    }
    // The first button's width stands for all of them; with no buttons, front() must not be
    // called.
    const float width = buttons.empty() ? 0 : buttons.front()->width();
    // Equal gaps between the buttons and at both ends: three buttons 80 wide leave (300 - 240) / 4
    // = 15, which puts their middles at 55, 150 and 245.
    const float gap = (stripSize.width - std::ssize(buttons) * width) / (std::ssize(buttons) + 1);
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // Each button's tag is its Button value, by which showJoinButton finds autoJoin on the
        // strip.
        strip_->add(buttons[static_cast<size_t>(index)],
                    {.at = {gap + width / 2 + index * (width + gap), stripSize.height / 2 + 3},
                     .z = static_cast<int>(ids[static_cast<size_t>(index)]),
                     .tag = static_cast<int>(ids[static_cast<size_t>(index)])});
    }
}

void GameMultiDuplicate::showJoinButton() {
    // Only a free player gets the offer, and only while autoJoin is on the strip; if join is there
    // already, nothing is redrawn.
    if (DulplicateState_ != DulplicateTeamState::free || !strip_->child(autoJoin)) return;
    joinOffered_ = true;
    updateBtnState();
}

void GameMultiDuplicate::onSelectBtnItemCallBack(Button button) {
    // Read once for the whole switch: without a chosen dungeon no button sends anything, and the
    // strip is merely redrawn.
    const bool dungeon = dungeonSelected();
    switch (button) {
        case create:
        case signUp:
            if (!dungeon) break;
            askAndWait(msg::teamDungeonSignUp, &GameApp::send_Duplicate_TeamSignUp, dungeonId());
            break;
        case join: {
            const int team = PreTeamSelect();
            if (!dungeon || team < 0 || team >= std::ssize(MulTiDuplicateTeamVtr_)) break;
            // A team is named to the server by its leader's id, not by its row or its dungeon.
            askAndWait(msg::teamJoin, getTeamLeaderPlayerId(MulTiDuplicateTeamVtr_[static_cast<size_t>(team)].Members));
            break;
        }
        case autoJoin:
            if (!dungeon) break;
            askAndWait(msg::teamAutoJoin, &GameApp::send_Duplicate_TeamAutoJoin, dungeonId());
            break;
        case leave:
            if (dungeon) GameApp::sendCommand(msg::teamLeave, 1, dungeonId());
            break;
        case invite:
            if (!dungeon) break;
            askAndWait(msg::teamInvite, &GameApp::send_Duplicate_TeamInvite, dungeonId());
            break;
        case quit:
            if (!dungeon) break;
            askAndWait(msg::teamDungeonQuit, &GameApp::send_Duplicate_TeamQuit, dungeonId());
            break;
        case enterAlone:
        case enterTogether:
            if (!dungeon) break;
            askAndWait(msg::teamDungeonEnter, dungeonId());
            break;
    }
    // The join offer is spent by now, so a free player who has pressed join sees autoJoin again
    // until another team is chosen.
    updateBtnState();
}

}  // namespace nimbo
