#pragma once

#include <cstdint>

#include "character/bag/BagCells.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class GoodsCell;
class PagedGrid;
class TabBar;
class WindowFrame;

/// What a tap on an item does, by the window that the bag stands beside.
enum class BagScreen : int16_t { shop = 4, storage = 5, portrait = 6, inert = 7, alone = 8 };

/// The bag: four tabs over a grid of twelve cells a page, the two currencies and the warehouse, remote shop and sort
/// buttons. It shows copies of the store's items and follows the world's item events; a tap on an item opens the item
/// pop-up in the form that suits the window beside it, and a tap on the unlocking cell asks for it to open.
class GameKnapsack : public Window, public TabHost<BagTab> {
public:
    static constexpr int columns = 4, rows = 3, perPage = columns * rows;

    explicit GameKnapsack(const WindowArguments& arguments = {});

    void gameInit() override;
    /// Opened again, inside the sheet or beside another window.
    void reopen(const WindowArguments& arguments) override;
    /// Inside the character sheet the bag shows no frame of its own.
    void setPanelVisbleWhileImplant(bool implant);
    /// What the world says when the window beside the bag has closed.
    void setScreenID(BagScreen screen) { screen_ = screen; }
    BagScreen screenID() const { return screen_; }

    const BagCells& cells() const { return cells_; }
    BagTab shownTab() const { return currentTab(); }
    int pages() const;
    PagedGrid& grid() const { return *grid_; }
    /// Null for a cell that is not drawn.
    GoodsCell* cell(int index) const;
    int selected() const;

private:
    void onGetKnapsackCallBack(const BagView& view);
    void onSplitKnapsackCallBack(const SortedBag& sorted);
    void onGetItemGridExpandCallBack(const CellOpened& answer);
    /// Whole or not, the answer has come, and the cell may be asked for again.
    void cellAnswered() { cellOpening_ = false; }
    void onGetTreasureMapCallBack(const TreasureMark& mark);
    void onGetItemBuyCallBack(const sGoods& offer);
    void onItemChgCallBack(const GoodsInfo& item, bool isChange);

    void showCells(BagCells cells);
    void onSelectSignAsParcelCallback(int tab);
    void drawCells();
    void notifyForIndex(int current);
    void openItemPopup(const GoodsInfo& item);
    void makeTipsForm(int index);
    void reportCellsToGuide();
    void markCellsForGuide(const std::vector<GoodsInfo>& list) const;

    void openStorage();
    void openRemoteShop();
    void sort();

    const std::vector<GoodsInfo>& shownList() const { return cells_.tab(currentTab()); }

    WindowFrame* frame_ = nullptr;
    Node* innerPanel_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* gridArea_ = nullptr;
    PagedGrid* grid_ = nullptr;
    Node* tip_ = nullptr;
    Weak<Node> quickBuy_;

    BagCells cells_;
    BagScreen screen_ = BagScreen::alone;
    uint32_t openTime_ = 0;
    bool implant_ = false;
    bool cellOpening_ = false;  ///< A cell's opening is on its way.
};

}  // namespace nimbo
