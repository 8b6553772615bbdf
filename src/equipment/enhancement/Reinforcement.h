#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "equipment/common/CharmGoods.h"
#include "equipment/common/WorkBench.h"
#include "equipment/enhancement/ReinforcementTab.h"
#include "windows/FeatureSeams.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class CurrencyStrip;
class GoodsCell;
class PagedGrid;
class SkButton;
class TabBar;
class WindowFrame;
class WorkCell;
struct ItemEvent;

/// The enhancement window: the player's equipment, worn or in the bag, in a paged grid beside six tabs that each work
/// on the piece chosen (raise its level, refine it, compound it, wash its attribute lines, move its growth to another
/// piece, raise its quality). The server decides every number; the window keeps copies of the store's equipment that
/// follow the world's item events, the pieces chosen and what its work cells show.
class Reinforcement : public Window, public TabHost<ReinTab, ReinforcementTab>, public TakesGoods {
public:
    static constexpr int workCellCount = 8;
    /// The work cells' keys: the chosen piece, the second piece or first material, the stone.
    static constexpr int pieceCell = 0, otherCell = 1, stoneCell = 2;
    /// The keys under which the compound and deity tabs keep the materials still to buy.
    static constexpr int firstToBuy = 5, lastToBuy = 7;
    /// Children of the window that other code looks up.
    static constexpr int panelTag = 2, tabBarTag = 99;
    /// How high a dialog over the window lies.
    static constexpr int dialogZ = 5;

    explicit Reinforcement(const WindowArguments& arguments = {});
    ~Reinforcement() override;

    void gameInit() override;
    bool busy() const override { return bench_.running(); }
    /// Opens the tab on that item, as the bag's and the sheet's pop-ups ask.
    void sendGoodsToReinforcement(const GoodsInfo& item, int tab) override;

    /// Shows that tab, as a tap on it does, whatever the level asks.
    void choose(ReinTab tab);
    TabBar& tabBar() const { return *tabs_; }
    PagedGrid& grid() const { return *grid_; }
    /// Null for a cell that the tab shown has not.
    WorkCell* workCell(int cell) const { return bench_.cell(cell); }
    SkButton* closeButton() const;
    /// The action panel's button of that tag, or null.
    SkButton* actionButton(int tag) const;

    /// The worn equipment and that in the bag.
    const std::vector<CharmGoods>& getEGoodsVtr() const { return eGoodsVtr_; }
    const std::vector<CharmGoods>& getKGoodsVtr() const { return kGoodsVtr_; }
    /// The list that the side tab shows.
    const std::vector<CharmGoods>& shownList() const;
    const std::set<int8_t>& markedKinds() const { return markedKinds_; }

    /// The pieces chosen, what the work cells hold and the cells of the tab shown, which all tabs share.
    WorkBench& bench() { return bench_; }
    const WorkBench& bench() const { return bench_; }
    /// Chooses that piece, from wherever the choice came before.
    void setChoiceEquip(const CharmGoods& piece);
    /// Whether the switch of the tab shown is on, whatever it means there.
    bool switchOn() const;
    /// Of the five attribute lines of the piece washed: 0 not active, 1 unlocked, 2 locked.
    const std::array<int8_t, 5>& lockStates() const;

    // What the tabs call.
    void tableViewRefresh();
    void gridRefresh(const CharmGoods& record, int cell);
    /// A work cell of the tab shown, placed by its lower left corner in its work panel.
    WorkCell* addWorkCell(Node& work, int cell, Point corner, std::string_view hint = {});
    /// A cell's form: its record, the marker of a kind that the list marked, and on the compound tab the arrow of
    /// outgrown equipment.
    GoodsCell* makeStoneForm(const CharmGoods* record, bool showCount, bool mark) const;
    void setBatchRenderDescription(int64_t value, int line);
    void refreshCoins();
    void playSucessCartoon();
    void playFailCartoon();
    /// The equipment list of a data reply of kind 0.
    void showEquipmentList(int16_t replyId, const std::vector<int8_t>& marked);
    /// The second piece or the first, as the inherit choice form hands it on.
    void onGetInheritDataFromExt(const CharmGoods& record);
    /// Whether the current tab is one of these.
    bool showing(ReinTab tab) const { return currentTab() == tab; }

protected:
    void left() override;

private:
    void switchNode(ReinTab tab);
    Node* equipCompoundTable();
    void onMenuTableCallback(int side);
    void notifyForIndex(int current);
    void onStoneButtonCallBack(int cell);
    void showDetails(const CharmGoods& record, bool asCatalogue) const;
    void viewEquipment(int8_t flag) const;
    void onItemChanged(const ItemEvent& event);
    void onGetItemBuyCallBack(const sGoods& offer);
    void reportListToGuide(int16_t replyId);
    void clearMemory();
    /// Lets go of the choice, and of all that was chosen and shown with it.
    void startAfresh();
    void closeCallBack();

    int side_ = 0;

    std::vector<CharmGoods> eGoodsVtr_;
    std::vector<CharmGoods> kGoodsVtr_;
    std::set<int8_t> markedKinds_;
    WorkBench bench_;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* listPanel_ = nullptr;
    PagedGrid* grid_ = nullptr;
    Node* synopsis_ = nullptr;
    CurrencyStrip* money_ = nullptr;
    Node* actions_ = nullptr;
    Node* cartoonAnchor_ = nullptr;
};

}  // namespace nimbo
