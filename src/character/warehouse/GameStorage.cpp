/*
 * Shows the store's cells in a paged grid and keeps them in step with the server. The contents, a
 * sorted store and an expansion each change the cell data and then rebuild grid and sort button
 * from it, while a single item event redraws just its own cell. Until the contents have come there
 * is no grid, and the accessors answer with null or -1. A tap selects a cell and, if it holds an
 * item, opens the pop-up for it.
 */
#include "character/warehouse/GameStorage.h"

#include "character/warehouse/GameStorageExt.h"
#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize = columnFrame;
constexpr Size cellAreaSize{222, 220};
constexpr float gridTop = 18;
constexpr int popupTag = 2, popupZ = 2;

enum FrameChild { gridTag = 2, sortTag = 4 };

// Only an open cell takes its look from the item. A locked one gets a blank look with a picture
// laid over its centre, and any other state stays blank.
GoodsCell* makeGoodsForm(const GoodsInfo& item) {
    auto* cell = make<GoodsCell>(item.cellState == CellState::open ? GoodsLook::of(item) : GoodsLook{});
    if (item.cellState == CellState::locked)
        cell->add(getSprite(propsPicture(20000)), {.at = cell->size().center(), .z = 1, .tag = 1});
    return cell;
}

}  // namespace

GameStorage::GameStorage() {
    claimTouches(priority::window);
    onReply(msg::storageView, &GameStorage::onGetStorageGoodsCallBack);
    onReply(msg::storageSort, &GameStorage::onGetStorageSortCallBack);
    // The split itself comes as item messages: its own reply only takes the overlay down.
    onReply(msg::storageSplit, [] {});
    onReply(msg::storageExpand, &GameStorage::onGetStorageExpandCallBack);
    listen(worldEvents().itemChanged, [this](const ItemEvent& event) {
        if (event.where == playerGoodsLocationType::storage) onItemChgCallBack(event.item);
    });
}

void GameStorage::gameInit() {
    frame_ = add(make<WindowFrame>(FrameOptions{
                     .size = frameSize, .title = npic(1222), .inner = {224, 248}, .onClose = [this] { close(); }}),
                 {.at = frameSize.center()});
    // The panel's centre lies 18 + 110 - 1 = 127 below the frame's top, which puts its upper edge
    // at 17, one unit above the grid's.
    frame_->add(makePanel(Panel::content, cellAreaSize),
                {.at = {frameSize.width / 2, frameSize.height - gridTop - cellAreaSize.height / 2 + 1}});
}

int GameStorage::selected() const {
    return grid_ ? grid_->selected() : -1;
}

GoodsCell* GameStorage::cell(int index) const {
    return grid_ ? dynamic_cast<GoodsCell*>(grid_->cell(index)) : nullptr;
}

void GameStorage::onGetStorageGoodsCallBack(const StorageView& view) {
    cells_ = StorageCells::fromStore(view, GameData::getInstance().getGoodsMap(playerGoodsLocationType::storage));
    makeStorehouseAll();
}

// The shared goods map is replaced along with the window's own cells, since a later storageView
// reply builds the cells from that map again.
void GameStorage::onGetStorageSortCallBack(const SortedStorage& sorted) {
    GameData::getInstance().replaceGoods(playerGoodsLocationType::storage, sorted.entries);
    cells_ = StorageCells::fromSort(sorted);
    makeStorehouseAll();
}

void GameStorage::onGetStorageExpandCallBack(const StorageExpansion& expansion) {
    cells_.expand(expansion.cells);
    makeStorehouseAll();
}

// Removes the old grid and button by tag before adding new ones, so it can run any number of
// times. Nothing is carried over from the old grid, neither its page nor its selection.
void GameStorage::makeStorehouseAll() {
    frame_->removeTagged(gridTag);
    frame_->removeTagged(sortTag);
    grid_ = frame_->add(make<PagedGrid>(PagedGridOptions{.columns = StorageCells::columns,
                                                         .rows = StorageCells::rows,
                                                         .cell = {GoodsCell::side, GoodsCell::side},
                                                         .gap = {0, 0},
                                                         .onTap = [this](int index) { notifyForIndex(index); }}),
                        {.tag = gridTag});
    placeCorner(grid_, {(frameSize.width - grid_->width()) / 2, frameSize.height - gridTop - grid_->height()});
    std::vector<Node*> drawn;
    for (int index = 0; index < cells_.shownCount(); ++index) drawn.push_back(makeGoodsForm(cells_.all()[index]));
    grid_->setCells(drawn);

    sortButton_ = makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(1231), [this] { onSortCallback(); });
    frame_->add(sortButton_, {.at = {frameSize.width / 2, sortButton_->height() / 2 + 7}, .tag = sortTag});
}

void GameStorage::onSortCallback() {
    askAndWait(msg::storageSort, &GameApp::send_StorageSort);
}

void GameStorage::onItemChgCallBack(const GoodsInfo& item) {
    // The index may be negative or past the drawn cells, and the event may come before there is a
    // grid; cell() then gives null and nothing is redrawn. With no selection, an index of -1
    // equals selected(), so the test for index >= 0 below is what keeps all() from being read at
    // -1.
    const int index = cells_.apply(item);
    // Cells past the last whole page are not drawn.
    if (cell(index)) grid_->replaceCell(index, makeGoodsForm(cells_.all()[index]));
    // A cell that has been emptied holds nothing to be chosen.
    if (index == selected() && index >= 0 && index < cells_.shownCount() && cells_.all()[index].isEmpty) {
        grid_->select(-1);
    }
}

// An empty cell is selected without a pop-up. For an item the previous pop-up is removed first, so
// that one at most carries the tag.
void GameStorage::notifyForIndex(int current) {
    if (current < 0 || current >= cells_.shownCount()) return;
    const GoodsInfo& item = cells_.all()[current];
    if (!item.isEmpty) {
        removeTagged(popupTag);
        add(make<GameStorageExt>(*this), {.z = popupZ, .tag = popupTag})->showChoice(item);
    }
    grid_->select(current);
}

}  // namespace nimbo
