#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "equipment/common/CharmGoods.h"
#include "equipment/common/WorkBench.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class CurrencyStrip;
class GemWorkPanel;
class PagedGrid;
class SkButton;
class SkLabelExtHTML;
class SkLabelExtShadow;
class TabBar;
class WindowFrame;
class WorkCell;
struct GemList;
struct GemSynthesisData;
struct GoodsInfo;
struct InlayData;
struct InlayResult;
struct PureSynthesisData;
struct PurifyData;
struct PurifyResult;
struct RemovalResult;

/// The tabs of the gem window, in the order of its bar.
enum class GemTab { synthesis, inlay, purify, pureSynthesis };
inline constexpr int gemTabCount = 4;

/// The gem window: gems synthesised five into one of the next grade, set into the holes of a piece of equipment and
/// taken out again, purified, and purified gems synthesised. A tab lists what it works on in its upper grid (and the
/// gems in its lower one), and the cells on its right show the piece or the gem chosen, what it becomes and what it
/// takes. The server decides every outcome; the window keeps the lists of the last data reply and what its cells show.
/// Its tabs are drawn by the window itself, which builds a new content for each.
class GameGemstone : public Window, public TabHost<GemTab> {
public:
    /// The operation buttons, by tag.
    enum Action {
        synthesiseOnce,
        synthesiseAll,
        removeGem,
        inlayGem,
        purify,
        purifyLucky,
        pureSynthesiseOnce,
        pureSynthesiseAll,
    };
    /// The cells of the right panel: the product or the piece, then the gem or the holes.
    static constexpr int productCell = 0, equipmentCell = 0, materialCell = 2, firstHoleCell = 1;
    static constexpr int cellCount = 6;
    /// Children that the lessons walk: the frame, and its tab bar.
    static constexpr int frameTag = 2, tabBarTag = 888;

    explicit GameGemstone(const WindowArguments& arguments = {});
    ~GameGemstone() override;

    void gameInit() override;
    void reopen(const WindowArguments& arguments) override;

    /// Shows that tab, as a tap on it does, whatever the level asks.
    void choose(GemTab tab);
    GemTab curType() const { return currentTab(); }
    TabBar& tabBar() const { return *tabs_; }
    PagedGrid* upperGrid() const { return upper_; }
    /// Null on the tabs without one.
    PagedGrid* lowerGrid() const { return lower_; }
    /// Null for a cell that the tab's layout has not.
    WorkCell* panelCell(int cell) const { return bench_.cell(cell); }
    SkButton* actionButton(int tag) const;
    SkButton* closeButton() const;
    SkLabelExtHTML* nameLabel() const;
    SkLabelExtHTML* countLabel() const;

    /// Opens the tab with an item of the bag chosen.
    void sendGoodsToGemstone(const GoodsInfo& item, int tab);

    /// The tab's first list, its second, every gem of the lower grid and those of them that fit the piece chosen.
    const std::vector<CharmGoods>& getEGoodsVtr() const { return eGoodsVtr_; }
    const std::vector<CharmGoods>& getKGoodsVtr() const { return kGoodsVtr_; }
    const std::vector<CharmGoods>& getAllCharmVtr() const { return allCharmVtr_; }
    const std::vector<CharmGoods>& getUseCharmVtr() const { return useCharmVtr_; }

    /// The gem or the piece worked on, the gem to set in, the readiness and what the right panel's cells hold.
    WorkBench& bench() { return bench_; }
    const WorkBench& bench() const { return bench_; }
    /// The gem or the piece worked on, a copy of a list's entry or of a bag item; null for none.
    const CharmGoods* getChoiceEquip() const { return bench_.choiceEquip(); }
    void setChoiceEquip(const CharmGoods& record);
    /// The gem to set in, an entry of the fitting gems; null for none.
    const CharmGoods* getChoiceMaterial() const;
    /// Past the end of the fitting gems chooses none.
    void setChoiceMaterial(int usableIndex);

    int mosaicNum = 0;       ///< Gems set into the piece chosen.
    int previousIndex = -1;  ///< The hole chosen, from 0; -1 for none.
    int equipPits = 0;       ///< The hole that the next inlay or removal addresses; -1 while none is known empty.
    int luckyIndex = -1;     ///< Where the purification's second group of gems starts.

    /// Rebuilds the fitting gems for a part, and shows them in the lower grid.
    void filterAllCharmVtrToUseCharmVtr(int part);
    /// Draws a record in a cell of the right panel: 1 empties it, 0 and 2 show the record and let it be tapped.
    void gridRefresh(const CharmGoods& record, int cell, int type, bool showCount, bool showName);

protected:
    void left() override;

private:
    /// Gems of one grade that one synthesis takes.
    static constexpr int perGem = 5;

    void onCloseGemstoneCallback();
    void switchNode(GemTab tab);
    void requestList(GemTab tab);
    void requestDetail(const CharmGoods& record);
    Node* makeTablePanel();
    Node* onRendererbutton();
    void setBatchRenderDescription(int64_t value);
    void tableViewRefresh();
    void refreshDownTable(const std::vector<CharmGoods>& list);
    const std::vector<CharmGoods>& upperList() const;
    void notifyUpper(int index);
    void notifyLower(int index);
    void onGridButtonCallback(int cell);
    void onRendererbuttonCallback(int action);
    void hideSynopsis();
    void resetCells();
    /// Takes the mark off the hole last chosen.
    void unmarkHole();
    void selectHole(int hole);
    /// The inlay layout's name of the piece, and the count of its gems.
    void gridNameRefresh(const CharmGoods& record);
    void gridDesCriptionRefresh();
    void clearMemory();
    void playSucessCartoon();
    void refreshCoins();

    void onEquipStoneDataCallBack(const InlayData& data);
    void onEquipStoneAddCallBack(const InlayResult& result);
    void onEquipStoneOutCallBack(const RemovalResult& result);
    void onStoneSyntheticDataCallBack(const GemSynthesisData& data);
    void onStoneSyntheticCallBack(const GemList& list);
    void onStonePureDataCallBack(const PurifyData& data);
    void onStonePureCallBack(const PurifyResult& result);
    void onPureStoneSyntheticDataCallBack(const PureSynthesisData& data);
    void onPureStoneSyntheticCallBack(const GemList& list);
    void showSynthesisDetail(const CharmGoods& product, const std::vector<CharmGoods>& materials);
    void afterOperation();
    void reportListToGuide();

    int side_ = 0;
    WorkBench bench_;

    std::vector<CharmGoods> eGoodsVtr_;
    std::vector<CharmGoods> kGoodsVtr_;
    std::vector<CharmGoods> allCharmVtr_;
    std::vector<CharmGoods> useCharmVtr_;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* tablePanel_ = nullptr;
    GemWorkPanel* cellPanel_ = nullptr;
    Node* actions_ = nullptr;
    Node* synopsis_ = nullptr;
    Node* cartoonAnchor_ = nullptr;
    PagedGrid* upper_ = nullptr;
    PagedGrid* lower_ = nullptr;
    CurrencyStrip* money_ = nullptr;
};

}  // namespace nimbo
