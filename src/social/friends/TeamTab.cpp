/*
 * Shows the own team beside the players nearby, and sends the requests to invite, kick, hand over,
 * leave or disband. One reply brings the members and a first page of nearby players; pulling the
 * nearby table past its end asks for further pages, which are gathered by player id in
 * teamNearbyMap_. roleTeamState_, worked out from the own role's state bits, decides which team
 * buttons are enabled and how a nearby row's invite button looks. Both tables are rebuilt from the
 * stored records, so those and the state have to be up to date before the rows are made.
 */
#include "social/friends/TeamTab.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/wire/MessageIds.h"
#include "social/friends/GameSocialExt.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/CaptionedButton.h"
#include "windows/ColumnRow.h"
#include "windows/Gauge.h"
#include "windows/PlayerPortrait.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr Size memberPanelSize{150, 240};
constexpr Size nearbyPanelSize{296, 202};
// The member panel ends at x 158, which leaves a gap of 4 before the nearby panel. That one starts
// at y 46, above the bar of buttons, which is 38 high.
constexpr Point memberPanelCorner{8, 8}, nearbyPanelCorner{162, 46};
constexpr float barHeight = 38;
constexpr float nearbyRowHeight = 42;
constexpr float textSize = 10;
constexpr float stateSeconds = 0.5f;
constexpr int memberRowPicture = 1526, selectedMemberRowPicture = 1527;
constexpr Rgb nameColour = color::black;
constexpr Rgb rowText = color::white, rowOutline{88, 55, 27};
constexpr size_t fullTeam = 4;
/// The indicator counts a quarter of a view for each player listed, however tall the rows.
constexpr float pagesPerPlayer = 0.25f;
/// How far past its end the table is pulled to ask for more, as a share of its height.
constexpr float pullShare = 0.25f;

enum MemberChild { groundTag = 0, badgeTag = 1, nameTag = 2, healthTag = 3, faceTag = 4 };
// Found again by inviteButton, which looks for this tag inside a row.
constexpr int inviteTag = 1;

/// The own role's state bits, while it stands on a map.
std::optional<int64_t> ownActionStatus() {
    auto* sprites = GameData::getInstance().getManage<GameSpriteManage>();
    // Either the sprites or the role may be absent. The empty result then counts as being in no
    // team.
    const GameRole* role = sprites ? sprites->role() : nullptr;
    return role ? std::optional(role->actionStatus) : std::nullopt;
}

/// The nearby table's columns: name, career, level.
const ColumnRow nearbyColumns = ColumnRow::at({0.2f, 0.45f, 0.6f});

/// The names of the nearby table's columns, on their bar.
Node* makeNearbyTableBarNode() {
    Sprite* bar = getSprite(npic(1534));
    if (bar) nearbyColumns.fill(*bar, {getSprite(npic(1535)), getSprite(npic(1536)), getSprite(npic(1537))});
    return bar;
}

TextLabel* rowLabel(std::string_view text) {
    return make<TextLabel>(text, TextStyle{.size = textSize, .color = rowText, .outline = rowOutline});
}

/// What an invite button says, as the player's place in a team and the other's allow.
std::pair<int, int> inviteCaptions(TeamState state, const TeamNearbyList& player) {
    // Each pair is the enabled caption, then the grey one. The other player's team matters only
    // while the own role has none; a leader gets 5257 and 5269 in either case.
    if (state == TeamState::none && player.inTeam()) return {5256, 5268};
    if (state == TeamState::leader) return {5257, 5269};
    return {5257, 5270};
}

}  // namespace

TeamTab::TeamTab(GameSocial& window) : SocialTab(window, GameSocial::teamTab) {
    onReply(msg::teamMembers, &TeamTab::onGetTeamMsgCallBack);
    onReply(msg::nearbyPlayers, &TeamTab::onGetNearbyListCallBack);
    // A kick's answer changes nothing here. The members shown are replaced only by a teamMembers
    // reply.
    onReply(msg::teamKick, [] {});
    onReply(msg::teamHandOver, &TeamTab::onGetTeamChangeLeaderCallBack);
    makeTeamBasicPanel();
}

void TeamTab::request() {
    // The state bits change without any call to this tab, so they are looked at twice a second to
    // keep the team buttons in step.
    memberPanel_->every("upDateTeamState", stateSeconds, [this] { upDateTeamState(); });
    gotoTeam();
    askAndWait(msg::teamMembers);
}

void TeamTab::makeTeamBasicPanel() {
    Node& area = content();
    memberPanel_ = area.add(makePanel(Panel::content, memberPanelSize),
                            {.at = memberPanelCorner + memberPanelSize.center(), .tag = 0});
    if (Sprite* header = memberPanel_->add(getSprite(npic(1533)), {.z = 1})) {
        header->setPosition({memberPanelSize.width / 2, memberPanelSize.height - 4 - header->height() / 2});
        addCentered(header, getSprite(npic(1538)));
    }

    nearbyPanel_ = area.add(makePanel(Panel::content, nearbyPanelSize),
                            {.at = nearbyPanelCorner + nearbyPanelSize.center(), .tag = 1});
    // A running upper edge, starting at 198. With a title 20 high and a column bar 16 high it
    // falls to 176 and then 158, and the table gets the 154 that remain above its bottom margin. A
    // missing picture takes no room and leaves more to the table.
    float top = nearbyPanelSize.height - 4;
    if (Sprite* title = nearbyPanel_->add(getSprite(npic(1539)), {.z = 1})) {
        title->setPosition({nearbyPanelSize.width / 2, top - title->height() / 2});
        top -= title->height() + 2;
    }
    if (Node* columns = nearbyPanel_->add(makeNearbyTableBarNode(), {.z = 1, .tag = 1})) {
        columns->setPosition({nearbyPanelSize.width / 2, top - columns->height() / 2});
        top -= columns->height() + 2;
    }

    const Size tableSize{nearbyPanelSize.width - 12, top - 4};
    nearbyTable_ = nearbyPanel_->add(make<SoTableView>(tableSize), {.at = {4, 4}, .z = 1, .tag = 3});
    nearbyTable_->table().setTopDown(true);
    nearbyTable_->reBoundOffset = {0, tableSize.height * pullShare};
    nearbyTable_->onNext = [this] { onRequestNextPageNearbyList(); };
    nearbyTable_->onScroll = [this] { tableListDidScrollCallBack(); };
    // The callback's index is ignored: the row's tag carries the player id, which holds good
    // however the rows are ordered.
    nearbyTable_->onSelect = [this](Node& row, int) { onTeamSelectNearbyListItemCallBack(row.tag()); };
    indicator_ =
        nearbyPanel_->add(make<ScrollIndicator>(tableSize.height), {.at = {nearbyPanelSize.width - 7, 6}, .z = 2});

    buttonBar_ = area.add(make<Node>(), {.z = 1, .tag = 2});
    buttonBar_->setSize({area.width(), barHeight});
    for (int index = 0; index < buttonCount; ++index) {
        SkButton* button =
            makeCaptionedButton(ButtonLook::accept, {.normal = pic(5260 + index), .disabled = pic(5264 + index)},
                                [this, index] { onSelectBtnItemCallBack(static_cast<Button>(index)); });
        // The bar spans the whole area, but its buttons are centred under the nearby panel, at x
        // 310. With buttons 60 wide, indices 0 to 3 land at 205, 275, 345 and 415.
        const float middle = nearbyPanelCorner.x + nearbyPanelSize.width / 2;
        buttonBar_->add(
            button, {.at = {middle + (static_cast<float>(index) - 1.5f) * (button->width() + 10), barHeight / 2 + 3},
                     .tag = index});
    }
    // With no players yet this adds just the blank filler, so the table has content and the
    // indicator a position before the first reply.
    makeNearbyTableList();
    upDateTeamState();
}

SkButton* TeamTab::button(Button which) const {
    return buttonBar_->childAs<SkButton>(static_cast<int>(which));
}

// The player's place in the team.

void TeamTab::upDateTeamState() {
    // Only the team buttons follow at once. The invite buttons take the state in when
    // makeNearbyRow builds them, and keep it until the next rebuild.
    roleTeamState_ = teamStateOf(ownActionStatus());
    updateBtnState();
}

void TeamTab::updateBtnState() {
    for (int index = 0; index < buttonCount; ++index) {
        // Leaving needs a team of any standing; the other buttons need the lead.
        const bool enabled = index == leave ? roleTeamState_ != TeamState::none : roleTeamState_ == TeamState::leader;
        if (SkButton* each = button(static_cast<Button>(index))) each->setDisable(!enabled);
    }
}

void TeamTab::onSelectBtnItemCallBack(Button which) {
    switch (which) {
        case leave:
        case disband:
            // Neither request is waited for: the member table goes at once, after which
            // selectedMember finds nobody. The state read here may still be the old one, and the
            // timer catches the change.
            GameApp::sendCommand(which == leave ? msg::teamLeave : msg::teamDisband, 0);
            upDateTeamState();
            return cleanTeamMemberTable();
        case handOver:
            if (const TeamMemberInfo* member = selectedMember()) {
                // The reply's handler is given no id, so the chosen member is remembered here,
                // before asking.
                handedTo_ = member->playerId;
                askAndWait(msg::teamHandOver, 0, member->playerId);
                upDateTeamState();
            }
            return;
        case kick:
            if (const TeamMemberInfo* member = selectedMember()) {
                GameApp::sendCommand(msg::teamKick, 0, member->playerId, 0);
            }
            return;
    }
}

// The pointer leads into teamMemberVtr_ and is good only until the next teamMembers reply replaces
// the list, so use it at once and do not store it.
const TeamMemberInfo* TeamTab::selectedMember() const {
    const int chosen = preTeamMemberSelect();
    if (chosen < 0 || chosen >= std::ssize(teamMemberVtr_)) return nullptr;
    return &teamMemberVtr_[static_cast<size_t>(chosen)];
}

int TeamTab::preTeamMemberSelect() const {
    // -1 stands for no table as well as for no choice; selectedMember turns both into null.
    return teamMemberTable_ ? teamMemberTable_->selected() : -1;
}

// Replies.

void TeamTab::onGetTeamMsgCallBack(const TeamView& team) {
    teamMemberVtr_ = team.members;
    // This reply starts the nearby list over, so pages gathered earlier are dropped.
    // onGetNearbyListCallBack adds to the map instead.
    teamNearbyMap_.clear();
    preTeamNearbySelect_ = -1;
    allPage_ = team.nearby.pageCount;
    curPage_ = team.nearby.page;
    for (const TeamNearbyList& player : team.nearby.rows) teamNearbyMap_.try_emplace(player.playerId, player);
    // The invite buttons depend on the player's place in the team.
    upDateTeamState();
    // Discarding the table, rather than refilling it, also drops the old selection, which might
    // now point at another member.
    cleanTeamMemberTable();
    addTeamMemberTable();
    makeNearbyTableList();
}

void TeamTab::onGetNearbyListCallBack(const NearbyPage& page) {
    preTeamNearbySelect_ = -1;
    allPage_ = page.pageCount;
    curPage_ = page.page;
    // A player already known is not added twice. If one page brought ids 5 and 8 and the next
    // brings 8 and 9, the map holds 5, 8 and 9, with 8 as first received.
    for (const TeamNearbyList& player : page.rows) teamNearbyMap_.try_emplace(player.playerId, player);
    makeNearbyTableList();
}

void TeamTab::onGetTeamChangeLeaderCallBack() {
    // Taking the id also clears it, so a later reply without a request of its own cannot move the
    // lead again.
    const std::optional<int32_t> leader = std::exchange(handedTo_, std::nullopt);
    // The id is checked against the present members, as a new list may have come in since the
    // request. If he is gone, no flag is touched and the table stays.
    const bool inTeam = leader && std::ranges::any_of(teamMemberVtr_, [&](const TeamMemberInfo& member) {
                            return member.playerId == *leader;
                        });
    if (inTeam) {
        for (TeamMemberInfo& member : teamMemberVtr_) member.leader = member.playerId == *leader ? 1 : 0;
        // The choice lives in the table that is about to be discarded, so it is saved first and
        // set again on the new one. The order of the members has not changed, so the index still
        // fits.
        const int chosen = preTeamMemberSelect();
        cleanTeamMemberTable();
        addTeamMemberTable();
        teamMemberTable_->select(chosen);
    }
    upDateTeamState();
}

// The members.

void TeamTab::cleanTeamMemberTable() {
    discard(teamMemberTable_);
}

void TeamTab::addTeamMemberTable() {
    // The table is made only if there is none, so a caller wanting a fresh one has to run
    // cleanTeamMemberTable first.
    if (!teamMemberTable_) {
        const Size size{memberPanelSize.width - 10, memberPanelSize.height - 29};
        teamMemberTable_ =
            memberPanel_->add(make<ScrollList>(ScrollListOptions{
                                  .size = size,
                                  .gap = 2,
                                  .indicator = false,
                                  .onTap = [this](int row) { onSelectMember(row); },
                                  .mark = markGround(groundTag, memberRowPicture, selectedMemberRowPicture)}),
                              {.at = {5, 5}, .z = 1, .tag = 1});
    }
    std::vector<Node*> rows;
    for (const TeamMemberInfo& member : teamMemberVtr_) rows.push_back(makeMemberRow(member));
    teamMemberTable_->setRows(rows);
}

Node* TeamTab::makeMemberRow(const TeamMemberInfo& member) const {
    Sprite* ground = getSprite(npic(memberRowPicture));
    auto* row = make<Node>();
    row->setSize(ground ? ground->size() : Size{140, 46});
    const Size size = row->size();
    row->add(ground, {.at = size.center(), .tag = groundTag});
    const Point face{24, size.height / 2};
    row->add(makeFramedPortrait(member.look, member.job), {.at = face, .z = 1, .tag = faceTag});
    if (member.isLeader()) row->add(getSprite(npic(1449)), {.at = face + Point{-14, 14}, .z = 2, .tag = badgeTag});
    row->add(make<TextLabel>(member.name, TextStyle{.size = textSize,
                                                    .color = nameColour,
                                                    .box = {60, 30},
                                                    .align = Align::center,
                                                    .verticalAlign = VerticalAlign::center}),
             {.at = {92, size.height - 15}, .z = 1, .tag = nameTag});
    auto* health = row->add(make<Gauge>(GaugeOptions{.trough = "npic/haemalStrandBase", .bar = "npic/haemalStrand_01"}),
                            {.at = {92, 12}, .z = 1, .tag = healthTag});
    health->setValue(member.hpPercent, 100);
    return row;
}

void TeamTab::onSelectMember(int row) {
    if (row < 0 || row >= std::ssize(teamMemberVtr_)) return;
    // The first tap on a member only selects him, which is what the hand over and kick buttons
    // need; a second tap on the same row opens his options.
    if (row != teamMemberTable_->selected()) return teamMemberTable_->select(row);
    const TeamMemberInfo& member = teamMemberVtr_[static_cast<size_t>(row)];
    const Node* shown = teamMemberTable_->row(row);
    // The bounds are in world coordinates and the form wants the window's, hence toLocal. It opens
    // 40 to the right of the row, level with its middle.
    const Rect box = shown ? worldBoundsOf(shown) : Rect{};
    GameSocialExt::makeTeamOptionForm(window(), {member.playerId, member.name},
                                      window().toLocal({box.right() + 40, box.center().y}));
}

// The players nearby.

void TeamTab::makeNearbyTableList() {
    nearbyTable_->clearItems();
    float height = 0;
    for (const auto& [id, player] : teamNearbyMap_) {
        Node* row = makeNearbyRow(player);
        nearbyTable_->addItem(row);
        height += row->height();
    }
    // Rows that do not fill the view are filled out to it, or the table could never be pulled past its end.
    const Size view = nearbyTable_->size();
    // In a view 154 high, two rows take 84 and the filler the other 70.
    if (height < view.height) {
        auto* filler = make<Node>();
        filler->setSize({view.width, view.height - height});
        nearbyTable_->addItem(filler);
    }
    nearbyTable_->reload();
    // The filler is not counted. Ten players give 2.5 pages; three would give 0.75, which is
    // raised to 1.
    pages_ = std::max(static_cast<float>(teamNearbyMap_.size()) * pagesPerPlayer, 1.f);
    tableListDidScrollCallBack();
}

Node* TeamTab::makeNearbyRow(const TeamNearbyList& player) {
    const Size size{nearbyTable_->width(), nearbyRowHeight};
    auto* row = make<Node>();
    row->setSize(size);
    // inviteButton and the table's onSelect both identify the row by this tag.
    row->setTag(player.playerId);
    nearbyColumns.fill(
        *row, {rowLabel(player.name), rowLabel(text::careerName(player.job)), rowLabel(std::to_string(player.level))},
        {.z = 1});
    row->add(makeDivider(size.width), {.at = {size.width / 2, 1}, .z = 1});

    // The button's callback keeps the id itself, because the record it came from is gone once the
    // map is cleared.
    const int32_t id = player.playerId;
    // A player already in the team is never offered the invitation again; the grey caption is the plain one, as
    // "full" would say something untrue of a team with room.
    const bool member =
        std::ranges::any_of(teamMemberVtr_, [id](const TeamMemberInfo& each) { return each.playerId == id; });
    const auto [normal, disabled] = member ? std::pair{5257, 5270} : inviteCaptions(roleTeamState_, player);
    auto* invite =
        getButton({.normal = pic(1093), .disabled = pic(1261), .onClick = [this, id] { onNearbyBtnCallBack(id); }});
    invite->setImageForState(getCaptionedSprite(pic(1093), pic(normal)), ButtonState::normal);
    invite->setImageForState(getCaptionedSprite(pic(1261), pic(disabled)), ButtonState::disabled);
    // Inviting is open to a leader and to a role without a team, but not to a plain member. Four
    // members close it for everyone.
    invite->setDisable(member || teamMemberVtr_.size() >= fullTeam || roleTeamState_ == TeamState::member);
    row->add(invite, {.at = {size.width - invite->width() / 2 - 8, size.height / 2}, .z = 2, .tag = inviteTag});
    return row;
}

SkButton* TeamTab::inviteButton(int32_t playerId) const {
    // Rows are searched by tag, so a player who is no longer listed gives null, which the caller
    // has to test.
    for (const auto& item : nearbyTable_->items()) {
        if (item->tag() == playerId) return item->childAs<SkButton>(inviteTag);
    }
    return nullptr;
}

void TeamTab::onNearbyBtnCallBack(int32_t playerId) {
    // Greyed before the answer, so that a second tap cannot send the invitation again. It stays so
    // until the rows are rebuilt by a reply.
    if (SkButton* invite = inviteButton(playerId)) invite->setDisable(true);
    GameApp::sendCommand(msg::teamInvitePlayer, 0, playerId);
}

void TeamTab::onTeamSelectNearbyListItemCallBack(int32_t playerId) {
    const auto found = teamNearbyMap_.find(playerId);
    // A tap on something that stands for no listed player, such as the blank filler, ends here.
    if (found == teamNearbyMap_.end()) return;
    preTeamNearbySelect_ = playerId;
    const Rect box = worldBoundsOf(nearbyTable_);
    GameSocialExt::makeTeamOptionForm(window(), {playerId, found->second.name}, window().toLocal(box.center()));
}

void TeamTab::onRequestNextPageNearbyList() {
    // Pages count from 0: with three in all, page 2 is the last, as 2 + 1 >= 3. curPage_ moves
    // only when a reply arrives, so pulling again before that asks for the same page.
    if (curPage_ + 1 >= allPage_) return;
    askAndWait(msg::nearbyPlayers, &GameApp::send_Social_NearPlays, 1, static_cast<int8_t>(curPage_ + 1));
}

void TeamTab::tableListDidScrollCallBack() {
    const TableView& view = nearbyTable_->table();
    const float content = view.contentSize().height, shown = view.height();
    // The offset is shown - content at the top and 0 at the bottom. With content 300 high in a
    // view of 154, it runs from -146 to 0, fromTop from 0 to 146, and the indicator from 0 to 1.
    // Content that just fits is caught below, or the division would be by zero.
    const float fromTop = view.offset().y - (shown - content);
    indicator_->show(pages_, content > shown ? fromTop / (content - shown) : 0);
}

}  // namespace nimbo
