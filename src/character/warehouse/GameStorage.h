#pragma once

#include "character/warehouse/StorageCells.h"
#include "windows/Window.h"

namespace nimbo {

class GoodsCell;
class PagedGrid;
class SkButton;
class WindowFrame;

/// The warehouse: pages of sixteen cells, some locked, and a sort button. The server opens it beside the bag and then
/// sends its contents; it shows copies of the store's items and follows the world's item events. A tap on an item
/// opens the item pop-up, which takes the item out, splits it or shows its details.
class GameStorage : public Window {
public:
    /// Its own z among the windows, and the one that lifts it over the bag while a dialog of its own is up.
    static constexpr int ownZ = 9, raisedZ = 1000;

    GameStorage();

    void gameInit() override;

    const StorageCells& cells() const { return cells_; }
    /// Null before the contents have come.
    PagedGrid* grid() const { return grid_; }
    /// Null for a cell that is not drawn.
    GoodsCell* cell(int index) const;
    SkButton* sortButton() const { return sortButton_; }
    int selected() const;

private:
    void onGetStorageGoodsCallBack(const StorageView& view);
    void onGetStorageSortCallBack(const SortedStorage& sorted);
    void onGetStorageExpandCallBack(const StorageExpansion& expansion);
    void onSortCallback();
    void onItemChgCallBack(const GoodsInfo& item);

    void makeStorehouseAll();
    void notifyForIndex(int current);

    WindowFrame* frame_ = nullptr;
    PagedGrid* grid_ = nullptr;
    SkButton* sortButton_ = nullptr;
    StorageCells cells_;
};

}  // namespace nimbo
