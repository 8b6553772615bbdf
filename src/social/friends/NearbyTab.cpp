/*
 * Shows the nearby players in pages of six and looks up a player by a typed id. The constructor
 * registers the reply handler and builds the search row and the list; `request` asks for the first
 * page, and each reply goes to the list, which calls back to have the page's node built. The
 * stored players and the row nodes share one index, so a touched row leads straight to its player.
 * Choosing a row and opening its options are two steps: the table reports the row, and the
 * window's touch end supplies the point.
 */
#include "social/friends/NearbyTab.h"

#include <charconv>

#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/SocialTexts.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "social/friends/GameSocialExt.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CaptionedButton.h"
#include "windows/ColumnRow.h"
#include "windows/ServerPagedList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr float margin = 10;
constexpr float listBottom = 5;
constexpr float searchDrop = 22;
constexpr float textSize = 10;
constexpr float headerHeight = 20;
constexpr float rowHeight = 26;
/// Name, career, level.
const ColumnRow columns = ColumnRow::at({0.25f, 0.6f, 0.85f});
constexpr Point sideClearance{25, 60};
constexpr int pageTableSlot = 32;

enum RowChild { focusTag = 0, labelsTag = 1 };

}  // namespace

// Only the error is looked at, not where the number ended, so trailing text is ignored: "12ab"
// gives 12. A leading space or plus sign is not skipped, and gives 0.
int32_t typedPlayerId(std::string_view typed) {
    int32_t id = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), id);
    return error == std::errc() ? id : 0;
}

// The sides come first, and a point moved away from a side keeps its height. In a window of 480 by
// 320, (10, 5) becomes (25, 5), while (200, 310) becomes (200, 260).
Point optionsPlace(Point at, Size window) {
    if (at.x < sideClearance.x) return {sideClearance.x, at.y};
    if (at.x > window.width - sideClearance.x) return {window.width - sideClearance.x, at.y};
    // The `max` keeps the upper bound from falling below the lower one, for which `clamp` is
    // undefined. A window 100 high would give 40 as the upper bound, so both become 60.
    return {at.x, std::clamp(at.y, sideClearance.y, std::max(window.height - sideClearance.y, sideClearance.y))};
}

NearbyTab::NearbyTab(GameSocial& window) : SocialTab(window, GameSocial::nearbyTab) {
    onReply(msg::nearbyPlayers, &NearbyTab::onGetNearbyListCallBack);
    makeNearbyList();
}

void NearbyTab::request() {
    list_->askFirst();
}

void NearbyTab::makeNearbyList() {
    Node& area = content();
    const float searchY = area.height() - searchDrop;
    Node* bar = area.add(getSprite(npic(1540)), {.tag = 0});
    // Without the bar's picture a stock size stands in, since the field, the button and the list's
    // height are all measured from it.
    const Size barSize = bar ? bar->size() : Size{210, 26};
    if (bar) bar->setPosition({margin + barSize.width / 2, searchY});
    // Starts 20 inside the bar and is 40 narrower, which leaves 20 free at either end.
    searchField_ =
        area.add(make<SkTextFieldExt>(TextFieldOptions{.frame = {{}, {barSize.width - 40, barSize.height - 4}},
                                                       .placeholder = std::string(text::enterRoleId),
                                                       .fontSize = 12,
                                                       .color = color::white,
                                                       .align = Align::left,
                                                       .priority = priority::window}),
                 {.at = {margin + 20, searchY - (barSize.height - 4) / 2}, .z = 1});
    searchButton_ = area.add(
        makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1528), [this] { onSearchRoleInfoCallBack(); }),
        {.z = 1});
    searchButton_->setPosition({margin + barSize.width + 8 + searchButton_->width() / 2, searchY});

    // What is left below the search row. With the window's content 256 high and a bar of 26, the
    // search row's middle is at 234 and the rows get 234 - 13 - 6 - 5 - 16 = 194.
    const float rowsHeight = searchY - barSize.height / 2 - 6 - listBottom - 16;
    list_ = area.add(make<ServerPagedList>(
                         ServerPagedListOptions{.size = {area.width() - 2 * margin, rowsHeight},
                                                .direction = ScrollDirection::horizontal,
                                                .waitingLine = std::string(text::firstPageOfOne),
                                                .previousHint = std::string(text::swipeRightForPreviousPage),
                                                .nextHint = std::string(text::swipeLeftForNextPage),
                                                .onAsk =
                                                    [](int page) {
                                                        askAndWait(msg::nearbyPlayers, &GameApp::send_Social_NearPlays,
                                                                   0, static_cast<int8_t>(page));
                                                    }}),
                     {.at = {margin, listBottom}, .z = 1, .tag = 1});
}

// The page.

Node* NearbyTab::makeNearbyListItem(const NearbyPage& page) {
    // The page is half the list's width, and lies in the middle of a cell as wide as the list, which can then be
    // swiped past its ends.
    const Size cell = list_->table().size();
    const Size pageSize{cell.width / 2, cell.height};
    auto* whole = make<Node>();
    whole->setSize(cell);
    auto* shown = whole->add(make<Node>(), {.at = {(cell.width - pageSize.width) / 2, 0}});
    shown->setSize(pageSize);
    shown->add(makePanel(Panel::content, {pageSize.width - 4, pageSize.height}), {.at = pageSize.center(), .tag = 0});
    if (Sprite* header = shown->add(getSprite(npic(1532)), {.z = 1, .tag = 1})) {
        header->setPosition({pageSize.width / 2, pageSize.height - 2 - header->height() / 2});
        columns.fill(*header, {getSprite(npic(1535)), getSprite(npic(1536)), getSprite(npic(1537))});
    }

    const Size rowSize{pageSize.width - 8, rowHeight};
    const Size tableSize{rowSize.width, rowSize.height * rowsPerPage};
    // From here on `rows_` means the table of the page being built, and `playerRow` looks in it,
    // no longer in the page before.
    rows_ = shown->add(make<GameTableView>(TableOptions{
                           .frame = {{}, tableSize},
                           .notifyForIndex = [this](int, int current) { onSelectNearbyListItemCallBack(current); }}),
                       {.z = 1, .tag = 2});
    rows_->setPosition({4, pageSize.height - headerHeight - 4 - tableSize.height});
    // All six rows are built even when fewer players came. The rest stay blank, and choosing one
    // does nothing, as its index lies past the stored players.
    for (int index = 0; index < rowsPerPage; ++index) {
        auto* row = make<Node>();
        row->setSize(rowSize);
        if (Sprite* focus = row->add(getSprite(npic(1193)), {.at = rowSize.center(), .tag = focusTag})) {
            focus->setScale(rowSize.width / focus->width(), rowSize.height / focus->height());
            focus->setVisible(false);
        }
        row->add(make<Node>(), {.z = 1, .tag = labelsTag})->setSize(rowSize);
        row->add(makeDivider(rowSize.width), {.at = {rowSize.width / 2, 0}, .z = 1});
        // Heights count from the bottom, so the first row goes to the top: with six rows of 26 the
        // table is 156 high, row 0 lies at 130 and row 5 at 0. The tag is the index by which
        // `playerRow` finds the row again.
        rows_->add(row, {.at = {0, tableSize.height - (index + 1) * rowSize.height}, .tag = index});
    }
    // Must follow the loop, because the labels are reached through the rows already in the table.
    loadNearbyListData(page);
    return whole;
}

void NearbyTab::loadNearbyListData(const NearbyPage& page) {
    for (int index = 0; index < rowsPerPage && index < std::ssize(page.rows); ++index) {
        Node* labels = playerRow(index) ? playerRow(index)->child(labelsTag) : nullptr;
        if (!labels) continue;
        const NearbyList& player = page.rows[static_cast<size_t>(index)];
        // The header's pictures are laid out by the same columns, which keeps names, careers and
        // levels under their headings.
        columns.fill(*labels,
                     {getLabelExt(player.name, textSize), getLabelExt(text::careerName(player.job), textSize),
                      getLabelExt(std::to_string(player.level), textSize)},
                     {.firstTag = 0});
    }
}

Node* NearbyTab::playerRow(int index) const {
    return rows_ ? rows_->child(index) : nullptr;
}

void NearbyTab::onGetNearbyListCallBack(const NearbyPage& page) {
    // Done before the new page is built, while `rows_` still points to the table where the row was
    // chosen. Afterwards the old index would mean a different player.
    clearNearbyListForcus();
    if (!list_->showWhole<NearbyList>(page, [this](const NearbyPage& shown) { return makeNearbyListItem(shown); })) {
        return;
    }
    // Stored only once the list has shown the page, so that the players kept are those of the rows
    // on view. When the list declines it, the earlier players stay, though the selection is
    // already gone.
    nearbyListVtr_ = page.rows;
    // One page shows six, whatever came.
    if (nearbyListVtr_.size() > rowsPerPage) nearbyListVtr_.resize(rowsPerPage);
    guide().offer({6, 5}, pageTableSlot, guideBox(&list_->table()));
}

// Choosing a player.

void NearbyTab::clearNearbyListForcus() {
    showFocus(preNearbySelect_, false);
    preNearbySelect_ = -1;
    doubleTouched_ = false;
}

void NearbyTab::showFocus(int row, bool shown) {
    Node* each = playerRow(row);
    // Before the first page there are no rows and this does nothing, which lets the first reply
    // clear a selection that was never made.
    if (each) showIf(each->child(focusTag), shown);
}

void NearbyTab::onSelectNearbyListItemCallBack(int row) {
    // Turns away the blank rows of a short page: with four players, rows 4 and 5 are ignored and
    // the earlier selection stays.
    if (row < 0 || row >= std::ssize(nearbyListVtr_)) return;
    if (row == preNearbySelect_) {
        // Only a mark is set, because the table's notice brings no point to open the options at;
        // the end of the touch does.
        doubleTouched_ = true;
        return;
    }
    // The old row loses its focus before the index is overwritten, since the index is the only
    // record of which row had it.
    showFocus(preNearbySelect_, false);
    preNearbySelect_ = row;
    showFocus(row, true);
}

void NearbyTab::touchEnded(Point at) {
    // Taking the mark also clears it, so one repeated touch opens one menu. The first touch on row
    // 2 selects it and its end finds no mark; the second sets the mark and its end opens the
    // options. The row stays selected, so a third touch opens them again.
    if (!std::exchange(doubleTouched_, false)) return;
    if (preNearbySelect_ < 0 || preNearbySelect_ >= std::ssize(nearbyListVtr_)) return;
    const NearbyList& player = nearbyListVtr_[static_cast<size_t>(preNearbySelect_)];
    GameSocialExt::makeOptionForm(window(), {player.playerId, player.name}, optionsPlace(at, window().size()));
}

void NearbyTab::onSearchRoleInfoCallBack() {
    const std::string typed = searchField_->getTextFieldString();
    // An empty field is answered with a message and nothing is looked up. Any other text goes on
    // as the number that `typedPlayerId` reads from it.
    if (typed.empty()) {
        GamePopUp::add({.type = CueType::countdown, .message = std::string(text::idMustNotBeEmpty)});
        return GamePopUp::getInstance().show();
    }
    window().viewPlayer(typedPlayerId(typed));
}

}  // namespace nimbo
