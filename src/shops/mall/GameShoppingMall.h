#pragma once

#include <cstdint>
#include <vector>

#include "core/data/GoodsInfo.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class CurrencyStrip;
class GameShopExt;
class MallArea;
struct ShopContents;
class PagedGrid;
class ScrollIndicator;
class SkButton;
class TabBar;
class WindowFrame;

/// The cash shop: goods for gold as cards, six to a page, paged upwards. Its six tabs are six shops of the server; two
/// buttons at the bottom switch to two single shops, and a third leaves for the VIP window. A card shows the goods'
/// details, opens the quick-buy dialog and, on the fashion tab, tries the goods on. The server opens it and sends its
/// goods; opened again while it is up, it starts over on the shop that was asked for.
class GameShoppingMall : public Window, public TabHost<int> {
public:
    /// The tabbed shop, and the two single shops of the bottom buttons.
    enum class Kind : int8_t { tabbed = 0, single3 = 3, single4 = 4 };
    enum BottomButton { vipButton = 6, shop3Button = 7, shop4Button = 8 };
    static constexpr int tabCount = 6, perPage = 6;
    static constexpr int fashionTab = 4, silverTab = 5;
    static constexpr int dialogZ = 4;
    enum CardChild { nameTag = 0, iconTag = 1, buyTag = 2, tryOnTag = 3 };

    explicit GameShoppingMall(const WindowArguments& arguments = {});

    void gameInit() override;
    /// The server named the shop's screen again.
    void refresh() override { upDateShoppingMall(); }

    /// The shop that a tab asks for.
    static int32_t shopOfTab(int tab) { return tab == silverTab ? 22 : tab + 10; }

    Kind getShopType() const { return ShopType_; }
    int32_t getShopID() const { return ShopID_; }
    int CurType() const { return currentTab(); }
    /// Counted from 1 at the bottom of the stack, so that the first goods are on the last page.
    int getAPage() const { return APage_; }
    int getCPage() const { return CPage_; }
    const std::vector<sGoods>& getsGoodsVtr() const { return sGoodsVtr_; }

    /// Null in a single shop.
    TabBar* tabs() const;
    /// The banner of a single shop; null in the tabbed one.
    Node* banner() const;
    /// "剩余时间" for the shops that sell for a time only; null otherwise.
    Node* timeLine() const;
    PagedGrid* grid() const;
    ScrollIndicator* indicator() const;
    /// The card on show at that index, and its parts; null past the ends. A card may outlive its goods for a moment.
    Node* card(int index) const;
    SkButton* cardButton(int index, CardChild which) const;
    SkButton* bottomButton(BottomButton which) const;
    SkButton* closeButton() const;
    CurrencyStrip* coinForm() const { return coins_; }
    GameShopExt* buyDialog() const;

    /// The quick-buy dialog for those goods, as their buy button opens it; null when there are none at that index.
    GameShopExt* openBuyDialog(int index);

private:
    /// The shop whose goods the window is to show: the tab's, or the single shop's.
    int32_t shownShop() const;
    void onGetShoppingMallCallBack(const ShopContents& contents);
    void upDateShoppingMall();
    void switchCommonNode();
    void refreshList();
    TabBar* getScrollMenu();
    /// From 0, the first goods' page.
    void onPageCallBack(int page);
    Node* makeShoppingMallItemForm(int index);
    Node* makeIconButton(const sGoods& goods, int index);
    void reportToGuide();

    void onSelectSignAsShoppingMallCallback(int tab);
    void onVIPButtonCallback(BottomButton which);
    void onIconButtonCallback(int index);
    void onBuyGoodsButtonCallback(int index);
    void onSendButtonCallback(int index);
    /// Null for an index that has no goods behind it, as happens between a new screen and its goods.
    const sGoods* goodsAt(int index) const;

    Kind ShopType_;
    int32_t ShopID_ = 0;
    int APage_ = 1;
    int CPage_ = 1;
    std::vector<sGoods> sGoodsVtr_;

    WindowFrame* frame_ = nullptr;
    Weak<MallArea> area_;
    Node* bottom_ = nullptr;
    CurrencyStrip* coins_ = nullptr;
};

}  // namespace nimbo
