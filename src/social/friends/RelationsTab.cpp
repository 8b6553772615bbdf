/*
 * Fills a list of relations from a server reply and shows the chosen one's details beside it, with
 * buttons that act on that player. The constructor hooks up the replies and builds the panels;
 * request() asks for the list, and the replies then fill them. Row n of the list stands for record
 * n of relationModelVtr_, and friendSelect_ is the index that both the details and the buttons go
 * by. The shield, charm and delete buttons change no record themselves: that waits for the
 * server's answer, which is matched to its record by player id.
 */
#include "social/friends/RelationsTab.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/SocialTexts.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/PlayerPortrait.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/TextNotices.h"

namespace nimbo {
namespace {

constexpr Size panelSize{221, 240};
constexpr float margin = 8;
constexpr float buttonAreaHeight = 66;
constexpr float textSize = 10;
constexpr int rowPicture = 1530, highlightedRowPicture = 1531;
constexpr Rgb offlineName{166, 166, 166};
// The shield captions are indexed by the state, unshielded first. 1516 is also what captionOf
// gives for the shield button, 1512 + 2 * 2, so a newly made button reads as unshielded.
constexpr int shieldCaptions[] = {1516, 1541}, charmGivenCaption = 1498, disabledBackground = 1295;

// The tags let the list's marking find a row's background and a shield reply find the mark in a
// row that is already built.
enum RowChild { backgroundTag = 100, portraitTag = 0, nameTag = 1, shieldTag = 2, levelTag = 3 };
enum DetailChild { markTag = 2 };

/// Each button's background, and its captions as pictures numbered from 1512, two a button.
int backgroundOf(RelationsTab::Button which) {
    switch (which) {
        case RelationsTab::invite: return 1149;
        case RelationsTab::remove:
        case RelationsTab::charm: return 1145;
        default: return 1151;
    }
}
// Charm, with the value 5, gives 1522, and its pressed caption is 1523. The formula leans on the
// enum's values, so renumbering the buttons would change their pictures.
int captionOf(RelationsTab::Button which) {
    return 1512 + 2 * static_cast<int>(which);
}

/// Its caption on its background, in each of the two states.
void caption(SkButton& button, int background, int normal, int pressed) {
    // The pressed background has to be the picture numbered right after the normal one, such as
    // 1146 after 1145. The captions come as two separate numbers because a charm already given
    // shows the same one in both states.
    button.setImageForState(getCaptionedSprite(npic(background), npic(normal)), ButtonState::normal);
    button.setImageForState(getCaptionedSprite(npic(background + 1), npic(pressed)), ButtonState::pressed);
}

/// Places a shadow label, which draws around its origin, by its left edge and middle.
void placeLeftMiddle(SkLabelExtShadow* label, Point at) {
    // A label 40 wide placed at x 52 gets its origin at 72, so its left edge stays at 52 however
    // long the text is.
    if (label) label->setPosition({at.x + label->width() / 2, at.y});
}

// Without a world there is nothing to show the text on, and it is dropped.
void floatText(std::string_view text) {
    if (GameWorld* world = gameWorld()) world->notices().playTextPopupWithContent(text, TextNotices::text);
}

}  // namespace

// The handlers use list_, detailArea_ and buttonArea_ without checking them, so makeFriendList has
// to run before the first reply is handled.
RelationsTab::RelationsTab(GameSocial& window, Kind kind)
    : SocialTab(window, kind == Kind::friends ? GameSocial::friendsTab : GameSocial::enemiesTab), kind_(kind) {
    onReply(msg::friendList, &RelationsTab::onGetFriendListCallBack);
    onReply(msg::relationShield, &RelationsTab::onGetSocialShieldCallBack);
    onReply(msg::addCharm, &RelationsTab::onGetAddCharmCallBack);
    onReply(msg::relationOperate, &RelationsTab::onGetSocialOperateCallBack);
    makeFriendList();
}

// The kind's own value goes out with the request, 0 for friends and 1 for enemies, so the enum's
// numbers are part of the protocol.
void RelationsTab::request() {
    askAndWait(msg::friendList, &GameApp::send_Social_Friends, static_cast<int8_t>(kind_));
}

void RelationsTab::makeFriendList() {
    Node& area = content();
    const Point listCorner{margin, margin};
    // The details hang from the right edge, the list from the left; a wider content area only
    // widens the gap between them.
    const Point detailCorner{area.width() - margin - panelSize.width, margin};
    auto* listPanel = area.add(makePanel(Panel::content, panelSize), {.at = listCorner + panelSize.center(), .tag = 0});
    auto* detailPanel =
        area.add(makePanel(Panel::content, panelSize), {.at = detailCorner + panelSize.center(), .tag = 1});

    list_ = listPanel->add(
        make<ScrollList>(ScrollListOptions{.size = {panelSize.width - 8, panelSize.height - 8},
                                           .gap = 2,
                                           .onTap = [this](int row) { onSelectItemIndexCallBack(row); },
                                           .mark = markGround(backgroundTag, rowPicture, highlightedRowPicture)}),
        {.at = {4, 4}, .z = 1, .tag = 100});

    // The details lie above the buttons in a node of their own, 221 by 174. loadFriendDetail can
    // therefore empty it without touching the divider or the buttons, which are made only once.
    detailArea_ = detailPanel->add(make<Node>(), {.at = {0, buttonAreaHeight}, .z = 1, .tag = 2});
    detailArea_->setSize({panelSize.width, panelSize.height - buttonAreaHeight});
    detailPanel->add(makeDivider(panelSize.width - 16),
                     {.at = {panelSize.width / 2, buttonAreaHeight + 2}, .z = 1, .tag = 3});
    buttonArea_ = detailPanel->add(make<Node>(), {.z = 1, .tag = 4});
    buttonArea_->setSize({panelSize.width, buttonAreaHeight});

    // Enemies get the view button alone. For the rest button() returns null there, which is why
    // the update methods test what it gives them.
    const std::vector<Button> buttons = kind_ == Kind::friends
                                            ? std::vector<Button>{view, whisper, shield, invite, remove, charm}
                                            : std::vector<Button>{view};
    for (const Button which : buttons) {
        auto* button = getButton({.onClick = [this, which] { onSelectBtnCallBack(which); }});
        caption(*button, backgroundOf(which), captionOf(which), captionOf(which) + 1);
        const int index = static_cast<int>(which);
        // Six buttons form two rows of three, centred at 1/6, 3/6 and 5/6 of the width. Whisper,
        // 1, lands at x 110.5 in the upper row; charm, 5, at about x 184 in the lower one. A
        // single button sits in the middle.
        const Point at = buttons.size() == 1 ? Point{panelSize.width / 2, buttonAreaHeight / 2}
                                             : Point{panelSize.width * static_cast<float>(2 * (index % 3) + 1) / 6,
                                                     index < 3 ? buttonAreaHeight - 18 : 18};
        buttonArea_->add(button, {.at = at, .tag = index});
    }
}

SkButton* RelationsTab::button(Button which) const {
    return buttonArea_->childAs<SkButton>(static_cast<int>(which));
}

// Replies.

void RelationsTab::onGetFriendListCallBack(const FriendList& list) {
    // Only the friends are handed on to the window; the enemies stay in this tab.
    if (kind_ == Kind::friends) window().rememberFriends(list);
    relationModelVtr_ = list.relations;
    // The rows come before any selection, since selectListAtIndex works on finished rows. With an
    // empty list the index still goes to 0, and loadFriendDetail(0) then just clears the details.
    loadFriendList();
    friendSelect_ = 0;
    loadFriendDetail(0);
    if (relationModelVtr_.empty()) {
        floatText(kind_ == Kind::friends ? text::noFriendsYet : text::noEnemiesYet);
    } else {
        selectListAtIndex(0);
    }
    window().offerNearbyTab();
}

void RelationsTab::onGetSocialOperateCallBack(const RelationOperation& operation) {
    // The id is there only when the server reports success; a refused deletion leaves the list as
    // it was.
    if (!operation.removed) return;
    const int index = requestSelectIndex(*operation.removed);
    if (index < 0) return;
    relationModelVtr_.erase(relationModelVtr_.begin() + index);
    loadFriendList();
    // Erasing a record shifts those after it, so the old index may mean another player. The choice
    // goes back to the first row, whichever player was removed.
    friendSelect_ = 0;
    loadFriendDetail(0);
    if (!relationModelVtr_.empty()) selectListAtIndex(0);
}

void RelationsTab::onGetSocialShieldCallBack(const ShieldChange& change) {
    const int index = requestSelectIndex(change.playerId);
    if (index < 0) return;
    // The record is changed along with the row's mark, because onSelectBtnCallBack reads the
    // record to decide which way the next tap turns the shield.
    relationModelVtr_[static_cast<size_t>(index)].shielded = change.shielded;
    if (Node* row = list_->row(index)) showIf(row->child(shieldTag), change.shielded == 1);
    // The button speaks of the friend whose details are shown, who need not be the one the answer names.
    if (index == friendSelect_) updateShiedBtn(change.shielded != 0);
}

void RelationsTab::onGetAddCharmCallBack(const CharmChange& change) {
    const int index = requestSelectIndex(change.playerId);
    if (index < 0) return;
    RelationList& relation = relationModelVtr_[static_cast<size_t>(index)];
    relation.charm = change.charm;
    if (index != friendSelect_) return;
    relation.charmGiven = 1;
    // The charm stands in the details as finished text, so they are built anew. That also runs
    // updateCharmBtn, which greys the button now that charmGiven is 1.
    loadFriendDetail(index);
}

// The list.

Node* RelationsTab::makeRow(const RelationList& relation) const {
    Sprite* background = getSprite(npic(rowPicture));
    auto* row = make<Node>();
    // The row is 4 taller than its background picture; if the picture is missing, a fixed size
    // keeps the row's layout usable.
    row->setSize(background ? Size{background->width(), background->height() + 4} : Size{206, 48});
    const Size size = row->size();
    row->add(background, {.at = size.center(), .tag = backgroundTag});
    row->add(makeFramedPortrait(relation.look, relation.job),
             {.at = {26, size.height / 2}, .z = 1, .tag = portraitTag});
    auto* name = row->add(
        make<SkLabelExtShadow>(
            relation.name, ShadowLabelStyle{.size = textSize, .color = relation.online() ? color::white : offlineName}),
        {.z = 1, .tag = nameTag});
    placeLeftMiddle(name, {52, size.height / 2});
    auto* level = row->add(make<SkLabelExtHTML>(text::fill(text::friendLevel, relation.level),
                                                RichTextStyle{.size = static_cast<int>(textSize), .wrap = {65, 0}}),
                           {.z = 1, .tag = levelTag});
    // This label is placed by its lower left corner, unlike the shadow label, so half of the spare
    // height goes below it. In a row 206 wide it starts at x 126.
    level->setPosition({size.width - 80, (size.height - level->height()) / 2});
    Sprite* mark =
        row->add(getSprite(npic(1525)), {.at = {size.width - 18, size.height / 2}, .z = 1, .tag = shieldTag});
    // The mark is made for every row and merely hidden when not wanted, so a later shield reply
    // can show it without rebuilding the row.
    showIf(mark, relation.isShielded());
    return row;
}

void RelationsTab::loadFriendList() {
    std::vector<Node*> rows;
    // One row for each record, in the same order. Sorting or skipping here would make a tap pick
    // the wrong player.
    for (const RelationList& relation : relationModelVtr_) rows.push_back(makeRow(relation));
    list_->setRows(rows);
}

void RelationsTab::onSelectItemIndexCallBack(int row) {
    // std::ssize is signed, so a row of -1 compares as expected and is turned away.
    if (row < 0 || row >= std::ssize(relationModelVtr_)) return;
    friendSelect_ = row;
    list_->select(row);
    loadFriendDetail(friendSelect_);
}

// Moves the highlight only. The callers set friendSelect_ and load the details themselves
// beforehand.
void RelationsTab::selectListAtIndex(int index) {
    list_->select(index);
    if (Node* row = list_->row(index)) {
        showIf(row->child(shieldTag), relationModelVtr_[static_cast<size_t>(index)].isShielded());
    }
}

int RelationsTab::requestSelectIndex(int32_t playerId) const {
    // The index is looked up afresh for each reply, since a position remembered from the time of
    // asking could be stale after a removal or a new list.
    const auto found = std::ranges::find(relationModelVtr_, playerId, &RelationList::playerId);
    return found == relationModelVtr_.end() ? -1 : static_cast<int>(found - relationModelVtr_.begin());
}

// The details.

void RelationsTab::loadFriendDetail(int index) {
    // Clearing comes before the range check, so that the last player's details do not linger once
    // the list is empty.
    detailArea_->removeChildren();
    // An empty list leaves the details empty, rather than a stranger's made of blanks.
    if (index < 0 || index >= std::ssize(relationModelVtr_)) return;
    const RelationList& relation = relationModelVtr_[static_cast<size_t>(index)];
    const Size area = detailArea_->size();

    const Point face{38, area.height - 36};
    detailArea_->add(makeFramedPortrait(relation.look, relation.job), {.at = face, .z = 1});
    if (!relation.online()) detailArea_->add(getSprite(pic(1113)), {.at = face - Point{0, 14}, .z = 2, .tag = markTag});

    // Value, position and caption picture are paired by index: the name goes with 5079, the last
    // value with 5084. A change of order has to be made in all three.
    const std::string values[] = {relation.name,
                                  std::to_string(relation.playerId),
                                  std::to_string(relation.level),
                                  std::string(text::careerName(relation.job)),
                                  std::to_string(relation.charm),
                                  std::to_string(relation.otherValue)};
    // The first four beside the face, the last two under a line.
    const Point lines[] = {{72, area.height - 16},
                           {72, area.height - 36},
                           {72, area.height - 56},
                           {72, area.height - 76},
                           {18, 46},
                           {18, 22}};
    for (int line = 0; line < 6; ++line) {
        Sprite* captionPicture = detailArea_->add(getSprite(pic(5079 + line)), {.z = 1});
        // The value follows its caption. With a caption 30 wide at x 72 it starts at 72 + 30 + 6 =
        // 108; without the picture, at 78.
        float right = lines[line].x;
        if (captionPicture) {
            captionPicture->setPosition({lines[line].x + captionPicture->width() / 2, lines[line].y});
            right += captionPicture->width();
        }
        placeLeftMiddle(detailArea_->add(getLabelExt(values[line], textSize), {.z = 1}), {right + 6, lines[line].y});
    }
    detailArea_->add(makeDivider(area.width - 16), {.at = {area.width / 2, 66}, .z = 1});

    // The buttons outlive the details, so they still show the previous player's state until set
    // here.
    updateCharmBtn(relation.charmWasGiven());
    updateShiedBtn(relation.shielded != 0);
}

void RelationsTab::updateShiedBtn(bool shielded) {
    if (SkButton* toggle = button(shield)) {
        // A shielded friend gets 1541 and 1542, an unshielded one 1516 and 1517.
        const int normal = shieldCaptions[shielded ? 1 : 0];
        caption(*toggle, backgroundOf(shield), normal, normal + 1);
    }
}

void RelationsTab::updateCharmBtn(bool given) {
    if (SkButton* give = button(charm)) {
        const int normal = given ? charmGivenCaption : captionOf(charm);
        caption(*give, backgroundOf(charm), normal, given ? normal : normal + 1);
        // Charm goes once a day: what has gone is told on a grey button that takes no tap.
        give->setImageForState(getCaptionedSprite(npic(disabledBackground), npic(charmGivenCaption)),
                               ButtonState::disabled);
        give->setDisable(given);
    }
}

// The buttons.

void RelationsTab::onViewSocialListCallBack(int32_t playerId) {
    window().viewPlayer(playerId);
}

void RelationsTab::onSelectBtnCallBack(Button which) {
    // friendSelect_ stays 0 when the list is empty and the buttons remain on screen, so a tap can
    // come with no record behind it.
    if (relationModelVtr_.empty() || friendSelect_ < 0 || friendSelect_ >= std::ssize(relationModelVtr_)) return;
    const RelationList& relation = relationModelVtr_[static_cast<size_t>(friendSelect_)];
    const int32_t player = relation.playerId;
    switch (which) {
        case view: return onViewSocialListCallBack(player);
        case whisper: return window().whisperTo(player, relation.name);
        // Asks for the opposite of the present state: 0 for a shielded friend, otherwise 1.
        case shield: return GameApp::send_Social_RelationShield(relation.isShielded() ? 0 : 1, player);
        case invite: GameApp::sendCommand(msg::teamInvitePlayer, 0, player); return;
        case remove:
            // The callback holds a copy of the id, not the record: the list may be replaced or
            // shortened while the question is open.
            return GamePopUp::ask(
                text::askDeleteFriend,
                [player] { askAndWait(msg::relationOperate, &GameApp::send_Social_RelationOperate, 0, 1, player); },
                {});
        case charm: GameApp::sendCommand(msg::addCharm, player, 0, 0, 0); return;
    }
}

}  // namespace nimbo
