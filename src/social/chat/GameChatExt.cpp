/*
 * Lets the player choose a channel, a face or an item or pet for the chat's edit box, and reports
 * the choice to its ChatInput. One of the three make...Form methods sets form_, clears the old
 * content and builds its own; the tags of the table's children carry the choice. For the insert
 * form, ChatInsertPanel draws the tabs, cells and description and reports taps, while GameChatExt
 * keeps the lists and decides what to show. The lists arrive by a reply, which may come after the
 * form is up, so the form is drawn first and refilled later.
 */
#include "social/chat/GameChatExt.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr float cell = 56;
constexpr int columns = 5;
constexpr Size insertView{columns * cell, 3 * cell};
constexpr Size insertBackground{312, 256};
constexpr float tabColumnWidth = 56;
constexpr Size panelSize{tabColumnWidth + insertBackground.width, insertBackground.height};
constexpr float panelRise = 24;
constexpr Size synopsisSize{columns * cell, 52};
constexpr int synopsisLines = 3;
constexpr Point synopsisCorner{70, 8};
// The description strip ends at 8 + 52 = 60 and the cells start at 66; three rows of 56 take them
// to 234, within the panel's height of 256.
constexpr Point tableCorner{70, synopsisCorner.y + synopsisSize.height + 6};

// Eight columns of 42 make the width and two rows of 84 the height, so there is room for 16 faces;
// the twelve fill the first row and half of the second.
constexpr Size faceGrid{336, 168};
constexpr int faceColumns = 8;
constexpr float faceWidth = 42, faceHeight = 84;

/// The windows under the grid and the insert panel, their own close buttons among them, are shaded: only the panel's
/// own closes it.
constexpr Rgba coveredShade{0, 0, 0, 120};

/// Children of the content node.
enum PanelChild { backgroundTag = 0, tabsTag = 1, closeTag = 3, tableTag = 4, synopsisTag = 5 };
enum CellMark { amountTag = 4, petNameTag = 11 };

std::string chatPicture(std::string_view name) {
    return fmt::format("chat/{}", name);
}

GoodsCell* makeAdditiveAsItemForm(const chat::AdditiveAsItem& item) {
    GoodsLook look{.picture = propsPicture(item.icon), .quality = item.quality, .effect = item.effectId};
    // An amount of 0 leaves the number as GoodsLook sets it up, rather than passing a zero on.
    if (item.amount != 0) look.number = item.amount;
    return make<GoodsCell>(look);
}

/// A pet's portrait does not say which of the player's pets it is: its name stands over the cell's foot.
GoodsCell* makeAdditiveAsPetItemForm(const chat::AdditiveAsPet& pet) {
    auto* cell = make<GoodsCell>(GoodsLook{.picture = fmt::format("portrait/monster{}", pet.portrait)});
    auto* name = make<TextLabel>(pet.name, TextStyle{.size = 10, .outline = Rgb{40, 24, 12}, .outlineWidth = 1.5f});
    cell->add(name, {.at = {cell->width() / 2, 2 + name->height() / 2}, .z = 6, .tag = petNameTag});
    return cell;
}

/// Lays cells out five a row from the top of a table just as tall as its rows.
GameTableView* makeCellTable(const std::vector<Node*>& cells, int priority) {
    // Rounds up to whole rows: 11 cells give (11 + 4) / 5 = 3 rows, and no cells give none and a
    // height of 0.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const float height = rows * cell;
    auto* table = make<GameTableView>(TableOptions{.frame = {{}, {insertView.width, height}}, .priority = priority});
    for (int index = 0; index < std::ssize(cells); ++index) {
        // Cell 7 is in column 2 of row 1: its middle is 28 * 5 = 140 from the left and 28 * 3 = 84
        // below the table's top.
        const Point middle{cell / 2 * (2 * (index % columns) + 1), height - cell / 2 * (2 * (index / columns) + 1)};
        // The tag is the cell's index in its list, by which notifyForIndex finds both the cell and
        // its record.
        table->add(cells[static_cast<size_t>(index)], {.at = middle, .anchor = anchor::center, .tag = index});
    }
    // Agrees with showCells, which marks the front cell as the chosen one.
    table->currentIndex = 0;
    return table;
}

}  // namespace

GameChatExt::GameChatExt(ChatInput& parent, int touchPriority)
    : parent_(parent), kSkMenuHandlerPriorityAsButton_(touchPriority) {
    makeModal(kSkMenuHandlerPriorityAsButton_);
    // Registered whatever form is opened later, so the handler has to check for the insert panel
    // itself.
    onReply(msg::chatInsertList, &GameChatExt::onGetInsertCallBack);
}

void GameChatExt::clearContent() {
    // Takes a form's shade away as well, so a shade must be added after this call. The new content
    // node is as large as the screen.
    removeChildren();
    content_ = add(make<Node>(), {.z = 1, .tag = 1});
    content_->setSize(windowSize());
}

void GameChatExt::makeChannelSelForm(const Node& button) {
    form_ = Form::channel;
    clearContent();
    std::vector<Node*> rows;
    for (int channel = chat::firstSendChannel; channel <= chat::lastSendChannel; ++channel) {
        rows.push_back(getCaptionedSprite(npic(1151), chatPicture(fmt::format("ccf{:02d}", channel))));
    }
    // Channels 1 to 4 always give four rows, so there is a front one to measure.
    const Size row = sizeOf(rows.front());
    table_ = content_->add(make<GameTableView>(TableOptions{.frame = {{}, {row.width, row.height * std::ssize(rows)}},
                                                            .priority = kSkMenuHandlerPriorityAsButton_,
                                                            .notifyForIndex = [this](int, int channel) {
                                                                // Handed over before close(), as parent_ belongs to
                                                                // the panel that is closing.
                                                                parent_.setChatChannel(channel);
                                                                close();
                                                            }}));
    for (int index = 0; index < std::ssize(rows); ++index) {
        // Rows are stacked upwards from the bottom, starting with the first channel. The tag is
        // the channel number and not the index: index 2 has tag 3, which is what setChatChannel
        // receives.
        table_->add(rows[static_cast<size_t>(index)], {.at = {row.width / 2, row.height * (index + 0.5f)},
                                                       .anchor = anchor::center,
                                                       .tag = chat::firstSendChannel + index});
    }
    // The button lives in another window, so its bounds go through world coordinates into this
    // content node; the list then stands 4 points above the button's top.
    const Rect shown = button.worldBounds();
    table_->setPosition(content_->toLocal({shown.origin.x, shown.origin.y + shown.size.height + 4}));
}

void GameChatExt::makeFaceForm() {
    form_ = Form::face;
    clearContent();
    add(make<ColorLayer>(coveredShade), {.tag = 0});
    const Point middle = content_->size().center();
    // The bubble's ground lets the lines beneath show through: a whole panel lies under it.
    const Size ground{faceGrid.width + 16, faceGrid.height + 16};
    content_->add(getSkScale9Tile(npic(1054), ground), {.at = middle - ground.center()});
    if (Sprite* background = getSkSprite(HD_PNG("cbd18"), HD_NAME("chat/chat", "plist"))) {
        // Stretches the picture to the grid whatever its own size: one 168 wide is scaled by 2.
        // The lower limit of 1 prevents a division by zero for a picture without a size.
        background->setScale(faceGrid.width / std::max(background->width(), 1.f),
                             faceGrid.height / std::max(background->height(), 1.f));
        content_->add(background, {.at = middle, .anchor = anchor::center});
    }
    table_ = content_->add(make<GameTableView>(TableOptions{.frame = {{}, faceGrid},
                                                            .priority = kSkMenuHandlerPriorityAsButton_,
                                                            .swallows = true,
                                                            .notifyForIndex = [this](int, int face) {
                                                                parent_.onSetFace(chat::faceCode(face));
                                                                close();
                                                            }}));
    table_->notifyUnForIndex = [this] { close(); };
    table_->setPosition(middle - faceGrid.center());
    for (int face = 0; face < chat::faceCount; ++face) {
        // Face 9 is in column 1 of row 1: x is 21 * 3 = 63 and y is 168 - 42 * 3 = 42.
        const Point at{faceWidth / 2 * (2 * (face % faceColumns) + 1),
                       faceGrid.height - faceHeight / 2 * (2 * (face / faceColumns) + 1)};
        // The tag is the face number, which comes back on a tap and is written as its code: 9
        // gives "[F09/]".
        table_->add(getSprite(chat::facePicture(face)), {.at = at, .anchor = anchor::center, .tag = face});
    }
}

void GameChatExt::makeInsertForm() {
    // Must be set before the table and synopsis are made: insertPanel() gives null for any other
    // form, and both calls would then do nothing.
    form_ = Form::insert;
    clearContent();
    add(make<ColorLayer>(coveredShade), {.tag = 0});
    insert_ = content_->add(
        make<ChatInsertPanel>(
            kSkMenuHandlerPriorityAsButton_,
            ChatInsertPanel::Actions{.selectTab = [this](int tab) { onSelectSignAsInsertCallback(tab); },
                                     .tapped = [this](int previous, int current) { notifyForIndex(previous, current); },
                                     .close = [this] { close(); }}),
        {.at = content_->size().center() + Point{0, panelRise}, .anchor = anchor::center});
    // Uses whatever lists are held now, which may be empty before the reply; the index -1 then
    // puts up a blank description strip.
    makeInsertTable();
    makeSynopsisForm(-1);
}

ChatInsertPanel::ChatInsertPanel(int touchPriority, Actions actions)
    : priority_(touchPriority), actions_(std::move(actions)) {
    setSize(panelSize);
    add(getSkScale9Tile(npic(1054), insertBackground), {.at = {tabColumnWidth, 0}, .tag = backgroundTag});

    tabs_ = add(make<SkScrollMenu>(ScrollMenuOptions{.layout = MenuLayout::column,
                                                     .frame = {{}, {tabColumnWidth, 80}},
                                                     .priority = priority_,
                                                     .onSelect = [this](int tab) { actions_.selectTab(tab); }}),
                {.z = 1, .tag = tabsTag});
    std::vector<SkScrollButton*> buttons;
    // Items first, then pets: the button's place is the tab number that is compared with itemTab.
    for (const auto& [normal, selected] : {std::pair{"cbd11", "cbd12"}, std::pair{"cbd13", "cbd14"}}) {
        auto* tab = make<SkScrollButton>();
        tab->setImageForState(getCaptionedSprite(chatPicture("cbd09"), chatPicture(normal)), ButtonState::normal);
        tab->setImageForState(getCaptionedSprite(chatPicture("cbd10"), chatPicture(selected)), ButtonState::selected);
        buttons.push_back(tab);
    }
    tabs_->addMenuItems(buttons);
    tabs_->setMenuItemSelected(GameChatExt::itemTab);
    tabs_->setPosition({0, panelSize.height - 10 - tabs_->height()});

    add(makeCloseButton([this] { actions_.close(); }, priority_),
        {.at = {panelSize.width, panelSize.height}, .z = 3, .tag = closeTag});
}

Node* ChatInsertPanel::synopsis() const {
    // Looked up by tag each time, because showSynopsis replaces the node and hideSynopsis removes
    // it.
    return child(synopsisTag);
}

void ChatInsertPanel::showCells(const std::vector<Node*>& cells) {
    removeTagged(tableTag);
    // The cast is unchecked, so callers must pass GoodsCell nodes and nothing else.
    if (!cells.empty()) static_cast<GoodsCell*>(cells.front())->setSelected(true);
    auto* table = makeCellTable(cells, priority_);
    table->notifyForIndex = [this](int previous, int current) { actions_.tapped(previous, current); };
    auto* view = make<ScrollView>(insertView, ScrollDirection::vertical, table);
    view->setTouchPriority(priority_ - 1);
    // Fifteen cells make three rows, 168 high, which just fit and do not bounce; a sixteenth makes
    // it 224 and the view bounces.
    view->setBounces(table->height() > insertView.height);
    add(view, {.at = tableCorner, .z = 2, .tag = tableTag});
    table_ = table;
    // Cells are laid out from the table's top, so a table taller than the view has to be brought
    // there to show its first row.
    view->scrollToTop();
}

void ChatInsertPanel::hideSynopsis() {
    removeTagged(synopsisTag);
}

void ChatInsertPanel::showSynopsis(std::string_view description) {
    // The old strip goes first, so that one node at most carries the synopsis tag.
    hideSynopsis();
    // The description has a strip of its own under the cells, so that on a small screen it covers none of them.
    auto* bubble = make<Node>();
    bubble->setSize(synopsisSize);
    if (Sprite* ground = getSkSprite(HD_PNG("cbd18"), HD_NAME("chat/chat", "plist"))) {
        ground->setScale(bubble->width() / std::max(ground->width(), 1.f),
                         bubble->height() / std::max(ground->height(), 1.f));
        bubble->add(ground, {.at = bubble->size().center(), .anchor = anchor::center});
    }
    auto* label = make<SkLabelExtHTML>(
        description, RichTextStyle{.size = 12, .wrap = {synopsisSize.width - 8, 0}, .maxLines = synopsisLines});
    // Placed by its lower edge so that its top stays 4 points below the strip's: a label 30 high
    // sits at 52 - 4 - 30 = 18.
    bubble->add(label, {.at = {4, synopsisSize.height - 4 - label->height()}, .z = 1, .tag = 1});
    add(bubble, {.at = synopsisCorner, .z = 5, .tag = synopsisTag});
}

ChatInsertPanel* GameChatExt::insertPanel() const {
    return form_ == Form::insert ? insert_.get() : nullptr;
}

GameTableView* GameChatExt::table() const {
    // The insert form's table belongs to its panel, which makes a new one at each refill; table_
    // here serves the other two forms.
    if (form_ != Form::insert) return table_;
    ChatInsertPanel* panel = insertPanel();
    return panel ? panel->table() : nullptr;
}

SkScrollMenu* GameChatExt::tabs() const {
    ChatInsertPanel* panel = insertPanel();
    return panel ? &panel->tabs() : nullptr;
}

Node* GameChatExt::synopsis() const {
    ChatInsertPanel* panel = insertPanel();
    return panel ? panel->synopsis() : nullptr;
}

void GameChatExt::onGetInsertCallBack(const InsertLists& lists) {
    // Stored before the panel is looked for, so lists that arrive under another form are there if
    // the insert form is made later.
    additiveAsItemVtr_ = lists.items;
    additiveAsPetVtr_ = lists.pets;
    if (!insertPanel()) return;
    makeInsertTable();
    if (insertForGui_ == itemTab && !additiveAsItemVtr_.empty()) makeSynopsisForm(0);
}

void GameChatExt::onSelectSignAsInsertCallback(int tab) {
    // Set before the table is made, since it decides which list the cells and later taps refer to.
    insertForGui_ = tab;
    makeInsertTable();
    // Pets have no description, so the strip of the last item must go; the items tab gets a new
    // one for its first cell.
    if (ChatInsertPanel* panel = insertPanel()) panel->hideSynopsis();
    if (tab == itemTab && !additiveAsItemVtr_.empty()) makeSynopsisForm(0);
}

void GameChatExt::makeInsertTable() {
    ChatInsertPanel* panel = insertPanel();
    if (!panel) return;
    std::vector<Node*> cells;
    if (insertForGui_ == itemTab) {
        for (const chat::AdditiveAsItem& item : additiveAsItemVtr_) cells.push_back(makeAdditiveAsItemForm(item));
    } else {
        for (const chat::AdditiveAsPet& pet : additiveAsPetVtr_) cells.push_back(makeAdditiveAsPetItemForm(pet));
    }
    panel->showCells(cells);
}

void GameChatExt::makeSynopsisForm(int index) {
    ChatInsertPanel* panel = insertPanel();
    if (!panel) return;
    // An index outside the list, such as -1, gives a blank strip instead of reading past the
    // items.
    const bool listed = index >= 0 && index < std::ssize(additiveAsItemVtr_);
    // The two branches yield a temporary string, which lasts just until showSynopsis returns.
    panel->showSynopsis(listed ? additiveAsItemVtr_[static_cast<size_t>(index)].des : "");
}

void GameChatExt::notifyForIndex(int previous, int current) {
    const int count = insertForGui_ == itemTab ? std::ssize(additiveAsItemVtr_) : std::ssize(additiveAsPetVtr_);
    // Guards the unchecked list accesses below; with an empty list the count is 0 and no index
    // passes.
    if (current < 0 || current >= count) return;
    // A tap on another cell moves the mark and, for items, the description; a tap on the cell
    // already chosen goes on to insert it.
    if (current != previous) {
        GameTableView* cells = table();
        if (auto* cell = cells ? cells->childAs<GoodsCell>(current) : nullptr) cell->setSelected(true);
        if (auto* cell = cells ? cells->childAs<GoodsCell>(previous) : nullptr) cell->setSelected(false);
        if (insertForGui_ == itemTab) makeSynopsisForm(current);
        return;
    }
    const int32_t owner = GameData::getInstance().playerID;
    const auto index = static_cast<size_t>(current);
    // The link carries the player's own id as its owner. The panel closes afterwards even if the
    // composer refuses the link because one is already pending.
    parent_.onSetContent(insertForGui_ == itemTab ? chat::itemLink(additiveAsItemVtr_[index], owner)
                                                  : chat::petLink(additiveAsPetVtr_[index], owner));
    close();
}

}  // namespace nimbo
