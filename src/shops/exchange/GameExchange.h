#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"
#include "core/data/GoodsInfo.h"
#include "shops/exchange/ExchangeRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class ExchangeDemandForm;
class ScrollList;
class SkButton;
class TabBar;
class WindowFrame;

/// The exchange shop, the reputation shop and the dragon-tower shop: the offers of one page in two columns, the goods
/// that the chosen offer asks for, a tip for a tapped goods and the button that makes the exchange. The server
/// compares and decides; the window only shows what it asks for, and in the reputation shop the player's reputation.
class GameExchange : public Window, public TabHost<int> {
public:
    enum class Kind : int8_t { exchange = 0, reputation = 1, dragonTower = 2 };
    static constexpr int demandCells = 5;
    /// Where the area's parts lie, as the lessons find them.
    enum AreaChild { listTag = 0, formTag = 1, synopsisTag = 2 };
    enum FormChild { cellsTag = 3, exchangeTag = 4 };

    GameExchange(Kind kind, const WindowArguments& arguments);

    void gameInit() override;
    void reopen(const WindowArguments& arguments) override;

    /// What the shop of that kind asks for on that tab.
    static int shopCode(Kind kind, int tab);
    /// How many tabs the shop has; the dragon-tower shop has none.
    static int tabCount(Kind kind);

    Kind kind() const { return kind_; }
    int tab() const { return currentTab(); }
    int32_t shopId() const { return shopId_; }
    /// The chosen offer, or -1.
    int chosen() const { return chosen_; }
    const std::vector<ExchangeItem>& rows() const { return rows_; }
    /// The offer's own line, once it is chosen.
    const std::string& exchangeTips() const { return exchangeTips_; }

    WindowFrame* frame() const { return frame_; }
    /// Null for the dragon-tower shop.
    TabBar* tabs() const { return tabs_; }
    Node* area() const { return area_; }
    /// Null before a page has come.
    ScrollList* list() const { return list_; }
    Node* row(int index) const;
    SkButton* iconButton(int index) const;
    /// Null while no offer is chosen.
    Node* requirementForm() const;
    CellGrid* demandGrid() const;
    SkButton* exchangeButton() const;
    Node* synopsis() const;

    /// Chooses the offer as a tap on it does.
    void chooseRow(int index);
    /// Exchanges the chosen offer, once, as its button does; nothing while none is chosen.
    void onExchangeCallback();

private:
    void onGetShopCallBack(const ExchangePage& page);
    void showTab(int tab);
    void makeCommonForm();
    Node* makeExchangeForm(int index);
    ExchangeDemandForm* demandForm() const;
    void onCloseExchangeCallback();
    void onDemandTapped(int cell);
    void showSynopsis(const CommonGoodsInfo* goods, int cell);
    void offerLessonTargets();

    Kind kind_;
    int32_t shopId_ = 0;
    int chosen_ = -1;
    int32_t reputation_ = 0;
    std::string exchangeTips_;
    /// The page of the tab shown; the next reply replaces it.
    std::vector<ExchangeItem> rows_;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* listFrame_ = nullptr;
    Node* area_ = nullptr;
    /// The offers of the page, which go when the area is emptied.
    Weak<ScrollList> list_;
};

/// What the chosen offer asks for, in five cells, with the button that exchanges it; the reputation shop's shows the
/// own reputation beside it. It goes whole when another offer is chosen.
class ExchangeDemandForm : public Node {
public:
    struct Actions {
        std::function<void(int cell)> tapCell;
        std::function<void()> exchange;
    };

    /// `reputation` is shown where it is given.
    ExchangeDemandForm(const ExchangeItem& item, std::optional<int32_t> reputation, Actions actions);

    CellGrid& grid() const { return *grid_; }
    SkButton& exchangeButton() const { return *exchange_; }

private:
    Actions actions_;
    CellGrid* grid_ = nullptr;
    SkButton* exchange_ = nullptr;
};

}  // namespace nimbo
