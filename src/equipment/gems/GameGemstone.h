#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "equipment/common/CharmGoods.h"
#include "equipment/common/WorkBench.h"
#include "equipment/gems/GemstoneTab.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class CurrencyStrip;
class GemWorkPanel;
class PagedGrid;
class SkButton;
class SkLabelExtHTML;
class TabBar;
class WindowFrame;
class WorkCell;
struct GoodsInfo;

/// The gem window: gems synthesised five into one of the next grade, set into the holes of a piece of equipment and
/// taken out again, purified, and purified gems synthesised. A tab lists what it works on in its upper grid (and the
/// gems in its lower one), and the cells on its right show the piece or the gem chosen, what it becomes and what it
/// takes. The server decides every outcome. The window draws what every tab has and keeps the work bench that they
/// share; each tab (`GemstoneTab`) keeps the lists that its replies bring and says what a choice and a tap do there.
class GameGemstone : public Window, public TabHost<GemTab, GemstoneTab> {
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
    /// The side tab of the upper grid: on the inlay tab, 0 the worn pieces and 1 those in the bag.
    int side() const { return side_; }
    /// Null for a cell that the tab's layout has not.
    WorkCell* panelCell(int cell) const { return bench_.cell(cell); }
    SkButton* actionButton(int tag) const;
    SkButton* closeButton() const;
    SkLabelExtHTML* nameLabel() const;
    SkLabelExtHTML* countLabel() const;

    /// Opens the tab with an item of the bag chosen.
    void sendGoodsToGemstone(const GoodsInfo& item, int tab);

    /// The gem or the piece worked on, the gem to set in, the readiness and what the right panel's cells hold.
    WorkBench& bench() { return bench_; }
    const WorkBench& bench() const { return bench_; }

    // What the tabs call.
    /// Draws a record in a cell of the right panel: 1 empties it, 0 and 2 show the record and let it be tapped.
    void gridRefresh(const CharmGoods& record, int cell, int type, bool showCount, bool showName);
    /// The tab's lists drawn anew in the grids.
    void tableViewRefresh();
    /// That list in the lower grid, where the tab has one.
    void showLower(const std::vector<CharmGoods>& list);
    /// The inlay layout's name of the piece and count of its gems, and the synthesis layout's cost.
    void showName(const std::string& name);
    void showCount(const std::string& count);
    void showCost(int64_t silver);
    void refreshCoins();
    void playSucessCartoon();
    /// An operation has gone through: it shows, the money is told again and the cells are emptied for the next.
    void afterOperation();

protected:
    void left() override;

private:
    void onCloseGemstoneCallback();
    void switchNode(GemTab tab);
    Node* makeTablePanel();
    Node* onRendererbutton();
    GemstoneTab* shownTab() const { return tab(currentTab()); }
    void notifyUpper(int index);
    void notifyLower(int index);
    void onGridButtonCallback(int cell);
    void onRendererbuttonCallback(int action);
    void hideSynopsis();
    void resetCells();

    int side_ = 0;
    WorkBench bench_;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* cartoonAnchor_ = nullptr;
    // The parts of the tab shown, which go with its content when another tab is chosen.
    Weak<GemWorkPanel> cellPanel_;
    Weak<Node> actions_;
    Weak<Node> synopsis_;
    Weak<PagedGrid> upper_;
    Weak<PagedGrid> lower_;
    Weak<CurrencyStrip> money_;
};

}  // namespace nimbo
