/*
 * Shows the bag: a paged grid of cells under four tabs, the currencies, and buttons for storage,
 * remote shop and sorting. A bag or sort reply builds new cells, turns to the first tab and
 * redraws the grid; single item events replace one cell. The index of a grid cell is also the
 * index in the shown list, and taps, tips and guide marks all rest on that. The screen number from
 * the last bag reply decides which menu a tapped item gets, until a window that stands beside the
 * bag closes.
 */
#include "character/bag/GameKnapsack.h"

#include "character/bag/GameKnapsackExt.h"
#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/ItemTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CurrencyStrip.h"
#include "windows/FeatureSeams.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/TopWindow.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr int16_t remoteShopId = 1004;
constexpr int32_t quickBuyShop = 20;

constexpr Size frameSize = columnFrame;
constexpr Size gridAreaSize{228, 248};
constexpr float cellSide = GoodsCell::side;
constexpr Size gridView{GameKnapsack::columns * cellSide, GameKnapsack::rows* cellSide};

/// Marks that the bag adds to a goods cell.
enum CellMark { lockTag = 1 };
/// Children of the grid area.
enum GridAreaChild { gridTag, coinsTag = 2, buttonsTag = 3, tipTag = 4 };
constexpr int popupTag = 2, popupZ = 2;
/// Over whatever another window shows.
constexpr int overWindowZ = 100;

constexpr int tipLabelSize = 14;
constexpr float tipWidth = 275;
constexpr float tipMargin = 2;

/// Equipment this far under the player's level is marked as worth replacing.
GoodsCell* makeGoodsForm(const GoodsInfo& item, uint32_t openTime) {
    // A cell that is not open gets an empty look, whatever its record holds. The outgrown mark is
    // tested last, so it can appear on open cells alone.
    auto* cell = make<GoodsCell>(item.cellState == CellState::open ? GoodsLook::of(item) : GoodsLook{});
    const Point middle = cell->size().center();
    if (item.cellState == CellState::unlocking) {
        // The picture depends on whether there is time left until the cell opens by itself.
        cell->add(getSprite(pic(openTime == 0 ? 1027 : 1026)), {.at = middle, .z = lockTag, .tag = lockTag});
    } else if (item.cellState == CellState::locked) {
        cell->add(getSprite(propsPicture(20000)), {.at = middle, .z = lockTag, .tag = lockTag});
    } else if (isOutgrown(item)) {
        markOutgrown(*cell);
    }
    return cell;
}

/// What a tap on the cell that opens next explains; nothing for any other cell.
Node* makeSynopsisForm(const GoodsInfo& item, int cellNumber, uint32_t openTime) {
    auto* tip = make<Node>();
    // The node goes back without a size, which is how makeTipsForm knows that there is nothing to
    // place.
    if (item.cellState != CellState::unlocking || !item.isEmpty) return tip;

    const RichTextStyle style{.size = tipLabelSize, .wrap = {tipWidth, 0}};
    const std::vector<std::string> lines{std::string(text::tapCellToHurry),
                                         text::fill(text::cellTimeLeft, cellNumber, openTime / 60),
                                         std::string(text::cellOpensAfterCooldown)};
    // Each label moves y on by its height and one margin, so the last y is the height of the whole
    // tip. Three labels of 16 give 2 + 3 * 18 = 56.
    float y = tipMargin;
    std::vector<Node*> labels;
    for (const std::string& line : lines) {
        auto* label = make<SkLabelExtHTML>(line, style);
        labels.push_back(tip->add(label, {.at = {tipMargin, y}, .z = 1}));
        y += label->height() + tipMargin;
    }
    tip->setSize({tipWidth + 2 * tipMargin, y});
    // The background comes last because its size is known only after the labels; they are at z 1
    // and stay above it.
    tip->add(getSkScale9Tile(pic(1021), tip->size()));
    return tip;
}

struct BagButton {
    int caption;
    void (GameKnapsack::*press)();
};

}  // namespace

GameKnapsack::GameKnapsack(const WindowArguments& arguments) : TabHost(BagTab::all), implant_(arguments.implant) {
    claimTouches(priority::window);
    onReply(msg::bagView, &GameKnapsack::onGetKnapsackCallBack);
    onReply(msg::bagSort, &GameKnapsack::onSplitKnapsackCallBack);
    onReply(msg::bagCellOpen, &GameKnapsack::onGetItemGridExpandCallBack, &GameKnapsack::cellAnswered);
    onReply(msg::treasureMap, &GameKnapsack::onGetTreasureMapCallBack);
    onReply(msg::quickBuy, &sGoods::readQuickBuy, &GameKnapsack::onGetItemBuyCallBack);
    // The chest's contents come as item messages: its own reply only takes the overlay down.
    onReply(msg::chestOpen, [] {});
    // Events for goods in other places are ignored. Anything but an added item counts as a change
    // to a cell that already has a record.
    listen(worldEvents().itemChanged, [this](const ItemEvent& event) {
        if (event.where == playerGoodsLocationType::bag)
            onItemChgCallBack(event.item, event.change != ItemEvent::added);
    });
    // Without this, a tap after the storage has closed would still open the storage menu.
    listen(WindowRegistry::getInstance().windowClosed, [this](WindowId closed) {
        const WindowDescriptor* partner = WindowRegistry::getInstance().find(closed);
        if (partner && partner->besideBag) screen_ = BagScreen::alone;
    });
}

void GameKnapsack::gameInit() {
    frame_ = add(make<WindowFrame>(FrameOptions{
                     .size = frameSize, .title = npic(1221), .inner = {224, 226}, .onClose = [this] { close(); }}),
                 {.at = frameSize.center()});
    innerPanel_ = frame_->add(makePanel(Panel::content, gridAreaSize), {.at = frame_->size().center() - Point{0, 4}});
    innerPanel_->setVisible(false);

    std::vector<Tab> captions;
    // One caption number gives all three of a tab's pictures: 1029 goes with 1018 and 1007. The
    // order has to match BagTab, since the selected index is cast to it.
    for (int caption = 1029; caption <= 1032; ++caption) captions.emplace_back(caption, caption - 11, caption - 22);
    tabs_ = addTabBar(*frame_, {.captions = captions,
                                .length = gridView.width,
                                .padding = 0,
                                .at = Point{(frameSize.width - gridView.width) / 2, frameSize.height - 16},
                                .onSelect = [this](int tab) { onSelectSignAsParcelCallback(tab); }});

    gridArea_ = frame_->add(make<Node>(), {.at = {(frameSize.width - gridAreaSize.width) / 2, 6}});
    gridArea_->setSize(gridAreaSize);
    grid_ = gridArea_->add(make<PagedGrid>(PagedGridOptions{.columns = columns,
                                                            .rows = rows,
                                                            .cell = {cellSide, cellSide},
                                                            .gap = {0, 0},
                                                            .onTap = [this](int index) { notifyForIndex(index); }}),
                           {.tag = gridTag});
    placeCorner(grid_, {(gridAreaSize.width - gridView.width) / 2, gridAreaSize.height - gridView.height - 26});

    gridArea_->add(make<CurrencyStrip>(CurrencyStripOptions{.width = gridAreaSize.width - 26}),
                   {.at = {gridAreaSize.width / 2, 74 - cellSide / 2}, .anchor = anchor::center, .tag = coinsTag});

    auto* buttons = gridArea_->add(make<Node>(), {.anchor = anchor::center, .tag = buttonsTag});
    buttons->setSize({195, 20});
    buttons->setPosition({gridAreaSize.width / 2, buttons->height() / 2 + 8});
    const std::array<BagButton, 3> row{
        {{1097, &GameKnapsack::openStorage}, {1099, &GameKnapsack::openRemoteShop}, {1101, &GameKnapsack::sort}}};
    for (int index = 0; index < static_cast<int>(row.size()); ++index) {
        const BagButton& button = row[index];
        // Places each button in the middle of its third of the row: at a width of 195 the centres
        // are 32.5, 97.5 and 162.5.
        buttons->add(makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(button.caption),
                                         [this, press = button.press] { (this->*press)(); }),
                     {.at = {buttons->width() * (2 * index + 1) / 6, buttons->height() / 2}, .tag = index});
    }
    // Needs the frame and the inner panel, so it comes after both are made.
    setPanelVisbleWhileImplant(implant_);
    drawCells();
}

void GameKnapsack::reopen(const WindowArguments& arguments) {
    setPanelVisbleWhileImplant(arguments.implant);
}

void GameKnapsack::setPanelVisbleWhileImplant(bool implant) {
    implant_ = implant;
    frame_->setBordered(!implant);
    innerPanel_->setVisible(implant);
}

// Rounds up, so one cell more than a full page makes two pages; an empty bag has none.
int GameKnapsack::pages() const {
    return (cells_.size() + perPage - 1) / perPage;
}

int GameKnapsack::selected() const {
    return grid_->selected();
}

// Null when the grid has no goods cell at that index; callers test for it.
GoodsCell* GameKnapsack::cell(int index) const {
    return dynamic_cast<GoodsCell*>(grid_->cell(index));
}

void GameKnapsack::onGetKnapsackCallBack(const BagView& view) {
    screen_ = static_cast<BagScreen>(view.screenID);
    // Set before the cells are shown, because drawing picks the lock picture by this time.
    openTime_ = view.openTime;
    showCells(BagCells::fromStore(view, GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag)));
    reportCellsToGuide();
}

// The store is replaced along with the display, so both hold the same order and later item events
// find their slots.
void GameKnapsack::onSplitKnapsackCallBack(const SortedBag& sorted) {
    GameData::getInstance().replaceGoods(playerGoodsLocationType::bag, sorted.entries);
    showCells(BagCells::fromSort(sorted));
}

void GameKnapsack::showCells(BagCells cells) {
    cells_ = std::move(cells);
    // A full list under a category tab would let a tap act on another item than the one it shows.
    turnTo(BagTab::all);
    tabs_->setMenuItemSelected(0, false);
    drawCells();
}

void GameKnapsack::onGetItemGridExpandCallBack(const CellOpened& answer) {
    // Comes before the early return, since an answer that opened nothing is an answer too.
    cellAnswered();
    if (answer.seconds == 0) return;
    openTime_ = static_cast<uint32_t>(answer.seconds);
    const int opened = cells_.openUnlockingCell();
    // The model has moved on by now whichever tab is shown. The drawing below is for the first tab
    // alone, where the index of a cell is its place in the grid; the category tabs have no
    // unlocking cell.
    if (opened < 0 || currentTab() != BagTab::all) return;
    if (GoodsCell* cell = this->cell(opened)) cell->removeTagged(lockTag);
    discard(tip_);
    // The cell that opens next may not exist or not be drawn. It trades its lock for the picture
    // that makeGoodsForm uses while time is left.
    if (GoodsCell* next = cell(opened + 1)) {
        next->removeTagged(lockTag);
        next->add(getSprite(pic(1026)), {.at = next->size().center(), .z = lockTag, .tag = lockTag});
    }
}

void GameKnapsack::onGetTreasureMapCallBack(const TreasureMark& mark) {
    GameData::getInstance().markTreasure(mark);
    otherGuiClear();
    gotoTreasure({.mapId = mark.mapId, .title = static_cast<int16_t>(mark.title), .row = mark.row, .col = mark.col});
}

void GameKnapsack::onGetItemBuyCallBack(const sGoods& offer) {
    if (!featureSeams().mallBuyDialog) return;
    // An earlier dialog may hang on this window or on another one. The tag finds the first kind,
    // the weak reference the second.
    removeTagged(popupTag);
    if (Node* shown = quickBuy_.get()) shown->detach();
    Node* dialog = featureSeams().mallBuyDialog(offer, quickBuyShop);
    quickBuy_ = Weak<Node>(dialog);
    // A window opened over the bag, such as the enhancement window that asked for the offer, would hide the dialog.
    WorldWindow* top = topWindow();
    if (top && top != this) {
        top->add(dialog, {.z = overWindowZ});
        return;
    }
    // Taking off the bag's own position turns a place in the window into one local to the bag: in
    // a window 480 wide with the bag at 100, x is 240 - 100 - 110 = 30.
    add(dialog, {.at = {windowSize().width / 2 - position().x - 110, 0}, .z = popupZ, .tag = popupTag});
}

void GameKnapsack::onItemChgCallBack(const GoodsInfo& item, bool isChange) {
    // An item may take a place without a slot number unless it is a mere change under the first
    // tab. A category tab may have no record for the changed slot, so there a change may take one
    // too.
    const int index = cells_.apply(item, currentTab(), !isChange || currentTab() != BagTab::all);
    // The cell may lie past what was drawn.
    if (cell(index)) grid_->replaceCell(index, makeGoodsForm(shownList()[index], openTime_));
    // A cell that has been emptied holds nothing to be chosen.
    if (index == grid_->selected() && index >= 0 && index < static_cast<int>(shownList().size()) &&
        shownList()[index].isEmpty) {
        grid_->select(-1);
        discard(tip_);
    }
}

void GameKnapsack::onSelectSignAsParcelCallback(int tab) {
    turnTo(static_cast<BagTab>(tab));
    // Item events have updated the full list and the tab shown at the time, so the tab now chosen
    // may be out of date until the items are sorted anew.
    cells_.regroup();
    drawCells();
}

// Makes one node for each record, empty and locked ones included, which keeps grid and list
// indexes equal. The tip goes because it belongs to a cell of the old grid.
void GameKnapsack::drawCells() {
    const auto& list = shownList();
    std::vector<Node*> drawn;
    for (const GoodsInfo& item : list) drawn.push_back(makeGoodsForm(item, openTime_));
    grid_->setCells(drawn);
    discard(tip_);
    markCellsForGuide(list);
}

// For kinds 201 and 200 the first index found is kept, for the other two the last: with kind 700
// in cells 3 and 7, 7 stands. Indexes count within the list passed in.
void GameKnapsack::markCellsForGuide(const std::vector<GoodsInfo>& list) const {
    auto& indexes = guide().indexes;
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        const GoodsInfo& item = list[index];
        if (item.isEmpty) continue;
        if (item.kind == 700) indexes.cellForChain4 = index;
        if (item.kind == 201 && indexes.cellForChain2First < 0) indexes.cellForChain2First = index;
        if (item.kind == 200 && indexes.cellForChain2Second < 0) indexes.cellForChain2Second = index;
        if (item.goodsId == 1814) indexes.cellForChain21 = index;
    }
}

// Has to follow showCells, whose drawing records the indexes used here.
void GameKnapsack::reportCellsToGuide() {
    GameGuideManage& manager = guide();
    if (!manager.guiding) return;
    const auto box = [this](int index) { return guideBox(cell(index)); };
    // A lesson points at its item where the player can see it: the grid turns to the item's page first.
    const auto shown = [this, &manager, &box](GuideStep step, int index) {
        // Turns the page only for the step that the guide expects now. With 20 cells a page, index
        // 25 is on page 1, counted from 0. The test of the page size also keeps the division from
        // a zero.
        if (manager.expects(step) && index >= 0 && grid_->perPage() > 0) grid_->showPage(index / grid_->perPage());
        return box(index);
    };
    const auto& indexes = manager.indexes;
    manager.offer({2, 5}, 6, shown({2, 5}, indexes.cellForChain2First));
    if (manager.guiding && manager.expected.chain == 2) manager.store({8}, box(indexes.cellForChain2Second));
    manager.offer({21, 5}, 100, shown({21, 5}, indexes.cellForChain21));
    manager.offer({4, 5}, 19, shown({4, 5}, indexes.cellForChain4));
}

void GameKnapsack::notifyForIndex(int current) {
    // The screen number comes from the server and is cast unchecked, so with any value outside
    // these four a tap does nothing.
    if (screen_ != BagScreen::shop && screen_ != BagScreen::storage && screen_ != BagScreen::portrait &&
        screen_ != BagScreen::alone) {
        return;
    }
    const auto& list = shownList();
    if (current < 0 || current >= static_cast<int>(list.size())) return;
    const GoodsInfo& item = list[current];
    // The flag holds back a second request while the first is unanswered. A further tap then just
    // selects the cell, as it has no item to open.
    if (item.cellState == CellState::unlocking && !cellOpening_) {
        cellOpening_ = true;
        askAndWait(msg::bagCellOpen, 0, 0);
    } else if (!item.isEmpty) {
        openItemPopup(item);
    }
    // A second tap on the chosen cell opens the item's menu again but leaves the tip as it is.
    if (current == grid_->selected()) return;
    grid_->select(current);
    makeTipsForm(current);
}

// Takes the place of whatever has the popup tag, the quick buy dialog included, so the bag holds
// one popup at a time.
void GameKnapsack::openItemPopup(const GoodsInfo& item) {
    removeTagged(popupTag);
    auto* popup = add(make<GameKnapsackExt>(*this), {.z = popupZ, .tag = popupTag});
    switch (screen_) {
        case BagScreen::shop: popup->makeShopForm(item); break;
        case BagScreen::storage: popup->makeStorageForm(item); break;
        default:
            if (item.kind == GameKnapsackExt::specificKind) {
                popup->makePortraitSpecificForm(item);
            } else {
                popup->makePortraitForm(item);
            }
    }
}

void GameKnapsack::makeTipsForm(int index) {
    discard(tip_);
    const auto& list = shownList();
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    tip_ = gridArea_->add(makeSynopsisForm(list[index], index + 1, openTime_), {.z = tipTag, .tag = tipTag});
    GoodsCell* shown = cell(index);
    // An empty tip stays attached but needs no place.
    if (!shown || tip_->size() == Size{}) return;

    // The cell lies in the grid's own coordinates, so its corner goes through world coordinates
    // into those of the grid area, where the tip is.
    const Rect box{gridArea_->toLocal(shown->toWorld({})), shown->size()};
    const int column = index % columns;
    // The remainder is taken first: with 5 columns and 4 rows, index 27 is 7 on its page, which is
    // row 1, column 2.
    const int row = index % perPage / columns;
    // In the outer columns the tip lines up with the cell's outer edge, so that it extends
    // inwards; elsewhere it is centred on the cell.
    const float x = column == 0             ? box.left()
                    : column == columns - 1 ? box.right() - tip_->width()
                                            : box.center().x - tip_->width() / 2;
    // The last row has no row beneath it to cover, so there the tip starts at the cell's top edge
    // instead of ending at its bottom edge.
    const float y = row < rows - 1 ? box.bottom() - tip_->height() : box.top();
    tip_->setPosition({x, y});
}

void GameKnapsack::openStorage() {
    otherGuiClear();
    GameApp::sendCommand(msg::storageView);
}

void GameKnapsack::openRemoteShop() {
    const auto& own = GameData::getInstance().ownPlayer;
    // An own player not yet known is treated like a VIP level below 1: the notice appears, nothing
    // is sent and the other windows stay.
    if (!own || own->vipLevel < 1) {
        GamePopUp::notice(text::vipLevelTooLow);
        return;
    }
    otherGuiClear();
    askAndWait(msg::shopView, remoteShopId);
}

// Nothing is reordered here; the cells change when the reply reaches onSplitKnapsackCallBack.
void GameKnapsack::sort() {
    askAndWait(msg::bagSort, &GameApp::send_ItemSort);
}

}  // namespace nimbo
