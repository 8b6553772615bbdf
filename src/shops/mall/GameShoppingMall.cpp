/*
 * Runs the mall window, from asking for a shop's goods to drawing them as cards and answering taps
 * on them. A tap on a tab or on a single shop's button first records which shop is wanted and then
 * sends the request. The reply is kept only if it matches that choice; it then replaces the goods,
 * the page count and the cards in that order. Cards remember an index instead of the goods, so a
 * tap looks the goods up afresh and does nothing when they are gone. The goods area is rebuilt as
 * a whole when a single shop's screen is named again, which is why its parts are reached through a
 * weak pointer.
 */
#include "shops/mall/GameShoppingMall.h"

#include <array>

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/ShopTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/guide/GameGuideManage.h"
#include "shops/GoodsButton.h"
#include "shops/buy/GameShopExt.h"
#include "shops/mall/MallArea.h"
#include "shops/npc/GameShop.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CurrencyStrip.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/PriceTag.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size frameSize = wideFrame;
constexpr Size cardSize = MallArea::cardSize;
constexpr float tabsLength = 318;
constexpr float buttonRow = 20;

// The values serve both as tags and as z orders, so a higher one is also drawn further in front.
// switchCommonNode finds the old area by areaTag.
enum FrameChild { areaTag = 1, bottomTag = 2, coinsTag = 3 };

/// The tabs' captions: normal, selected, disabled.
constexpr std::array<std::array<int, 3>, GameShoppingMall::tabCount> tabCaptions{{{1301, 1302, 1300},
                                                                                  {1304, 1305, 1303},
                                                                                  {1307, 1308, 1306},
                                                                                  {1310, 1311, 1309},
                                                                                  {1313, 1314, 1312},
                                                                                  {1316, 1317, 1315}}};

// The tag is used twice: as the button's child tag, by which bottomButton finds it, and as the
// value handed to onVIPButtonCallback.
struct Bottom {
    GameShoppingMall::BottomButton tag;
    int caption;
};
constexpr std::array<Bottom, 3> bottomButtons{{{GameShoppingMall::vipButton, 1322},
                                               {GameShoppingMall::shop3Button, 1324},
                                               {GameShoppingMall::shop4Button, 1326}}};

/// Tried on at the middle of the screen, over the shop's dialog.
constexpr int previewPriority = priority::window - 4;

/// Shops that sell for a limited time show how long is left.
bool isLimited(int32_t shopId) {
    // 10 is what shopOfTab gives for tab 0, and 4 is the value of Kind::single4.
    return shopId == 10 || shopId == 4;
}

/// A price row: its label picture, the amount in a box beside it and, for gold, the coin after the box.
Node* makePriceRow(Node& card, int labelPicture, int32_t amount, float y, bool coin) {
    // Without the label picture nothing is added and the answer is null, since the box takes its
    // place from the label. A label 40 wide has its middle at 82, so it starts at 62, and the box
    // is placed at 102, the label's right edge.
    Sprite* label = getSprite(pic(labelPicture));
    if (!label) return nullptr;
    card.add(label, {.at = {label->width() / 2 + 62, y}, .z = 1});
    auto* price = card.add(make<PriceTag>(PriceTagOptions{.coin = coin ? std::optional(Currency::gold) : std::nullopt,
                                                          .coinAfter = true,
                                                          .gap = 10,
                                                          .plate = npic(1321),
                                                          .text = PriceText::shadowed},
                                          amount),
                           {.z = 1});
    price->placeAt({label->position().x + label->width() / 2, y});
    return label;
}

}  // namespace

// Only 3 and 4 pick a single shop; other values of the tab argument give the tabbed shop, which
// starts on tab 0.
GameShoppingMall::GameShoppingMall(const WindowArguments& arguments)
    : TabHost(0),
      ShopType_(arguments.tab == 3 || arguments.tab == 4 ? static_cast<Kind>(arguments.tab) : Kind::tabbed) {
    // The shop is modal: nothing under it takes a touch while it is up.
    makeModal(priority::window);
    // A reply that arrives before gameInit is not lost: refreshList draws nothing without an area,
    // but the goods are stored, and gameInit draws them through switchCommonNode.
    onReply(msg::shopView, &GameShoppingMall::onGetShoppingMallCallBack);
}

// The frame comes first because the other parts are its children, and the guide is told last, when
// the close button and the tabs it measures are in place.
void GameShoppingMall::gameInit() {
    // In the middle of the screen, a little low so that the title plate shows whole.
    frame_ = add(make<WindowFrame>(FrameOptions{.size = frameSize,
                                                .title = npic(1349),
                                                .inner = {468, 256},
                                                .innerBottom = 6,
                                                .onClose = [this] { close(); }}),
                 {.at = windowSize().center() - Point{0, 10}});
    frame_->add(makePanel(Panel::content, {464, 220}), {.at = {240, 150}});

    switchCommonNode();

    bottom_ = frame_->add(make<Node>(), {.at = {20, 10}, .z = bottomTag, .tag = bottomTag});
    for (int index = 0; index < static_cast<int>(bottomButtons.size()); ++index) {
        const Bottom& each = bottomButtons[index];
        SkButton* button = makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(each.caption),
                                               [this, which = each.tag] { onVIPButtonCallback(which); });
        const Size size = button->size();
        // Buttons stand 5 apart, placed by their middles. With a width of 60 the middles are at
        // 30, 95 and 160; the even spacing relies on the buttons being equally wide, as each one
        // multiplies its own width.
        bottom_->add(button, {.at = {(size.width + 5) * index + size.width / 2, size.height / 2}, .tag = each.tag});
    }

    coins_ = frame_->add(make<CurrencyStrip>(), {.z = coinsTag, .tag = coinsTag});
    placeCorner(coins_, {frameSize.width - coins_->width() - 10, 10});
    reportToGuide();
}

// The goods area: the pages of cards with their indicator, and the tabs or the single shop's banner.

void GameShoppingMall::switchCommonNode() {
    // The old area takes its tabs or banner, grid and time line with it, so pointers to those
    // parts must not be kept across this call. The frame, the bottom buttons and the coins stay.
    frame_->removeTagged(areaTag);
    TabBar* tabs = ShopType_ == Kind::tabbed ? getScrollMenu() : nullptr;
    // A banner picture that cannot be had leaves both headings null, and the area is then built
    // with neither.
    Sprite* banner = tabs ? nullptr : getSprite(pic(6034));
    if (banner) addCentered(banner, getSprite(npic(ShopType_ == Kind::single3 ? 1350 : 1351)));
    area_ = frame_->add(make<MallArea>(frameSize, tabs, banner, [this](int page) { onPageCallBack(page); }),
                        {.z = areaTag, .tag = areaTag});
    // The new area has no cards yet, so it is filled from the goods held now, which may be none.
    refreshList();
}

void GameShoppingMall::refreshList() {
    // The area is missing until gameInit has built it.
    if (!area_) return;
    area_->showTimeLine(isLimited(ShopID_));
    std::vector<Node*> cards;
    // The order of the goods is the order of the cells, so an index means the same in the grid, in
    // sGoodsVtr_ and in the buttons' callbacks.
    for (int index = 0; index < static_cast<int>(sGoodsVtr_.size()); ++index)
        cards.push_back(makeShoppingMallItemForm(index));
    area_->grid().setCells(cards);
    // New cards start at the first page. APage_ must be right by now, because the shown page
    // number is derived from it.
    onPageCallBack(0);
}

// This and the accessors below go through area_ on each call, so they answer null while there is
// no area and follow a rebuilt one.
TabBar* GameShoppingMall::tabs() const {
    return area_ ? area_->tabs() : nullptr;
}

Node* GameShoppingMall::banner() const {
    return area_ ? area_->banner() : nullptr;
}

Node* GameShoppingMall::timeLine() const {
    return area_ ? area_->timeLine() : nullptr;
}

PagedGrid* GameShoppingMall::grid() const {
    return area_ ? &area_->grid() : nullptr;
}

ScrollIndicator* GameShoppingMall::indicator() const {
    return area_ ? area_->grid().indicator() : nullptr;
}

// With APage_ at 3, page 0 gives 3 and page 2 gives 1.
void GameShoppingMall::onPageCallBack(int page) {
    // Pages are counted from the bottom of the stack, where the last goods lie.
    CPage_ = APage_ - page;
}

// The position of a caption in tabCaptions is the tab's index, which shopOfTab turns into the shop
// to ask for, so the rows cannot be reordered alone.
TabBar* GameShoppingMall::getScrollMenu() {
    std::vector<Tab> captions;
    for (const auto& [normal, selected, disabled] : tabCaptions) captions.emplace_back(normal, selected, disabled);
    // The tab on show stays selected when the area is built again.
    return make<TabBar>(TabBarOptions{.captions = std::move(captions),
                                      .length = tabsLength,
                                      .padding = 1,
                                      .selected = currentTab(),
                                      .onSelect = [this](int tab) { onSelectSignAsShoppingMallCallback(tab); }});
}

// The index must have goods behind it, as it is not checked here; refreshList counts within the
// vector. The buttons capture the index and not the reference, which would dangle once a reply
// replaces sGoodsVtr_.
Node* GameShoppingMall::makeShoppingMallItemForm(int index) {
    const sGoods& goods = sGoodsVtr_[index];
    auto* card = make<Node>();
    Sprite* background = getSprite(npic(1320));
    // Without its background picture the card still gets a size, on which the places of its parts
    // depend.
    const Size size = background ? background->size() : cardSize;
    card->setSize(size);
    if (background) card->add(background, {.at = size.center(), .z = -1});

    auto* name = card->add(make<SkLabelExtHTML>(goods.name, RichTextStyle{.size = 10,
                                                                          .color = color::white,
                                                                          .outline = color::black,
                                                                          .wrap = {size.width - 60, 0},
                                                                          .align = Align::center}),
                           {.z = 2, .tag = nameTag});
    // The name's middle stays 20 below the card's top however many lines it takes. On a card 104
    // high, a name 12 high has its corner at 78 and one 24 high at 72.
    placeCorner(name, {60, size.height - 20 - name->height() / 2});
    card->add(makeIconButton(goods, index), {.at = {30, 70}, .z = 2, .tag = iconTag});

    // The silver tab's prices are not in gold, so the row has its own label and no coin.
    if (currentTab() == silverTab) {
        makePriceRow(*card, 6037, goods.price, 60, false);
    } else {
        // An extraValue other than 0 is shown as a second price above the current one, with the
        // rows at 70 and 50. Without it the single row lies midway, at 60.
        const bool former = goods.extraValue != 0;
        if (former) makePriceRow(*card, 6024, goods.extraValue, 70, true);
        makePriceRow(*card, 6025, goods.price, former ? 50 : 60, true);
    }

    const auto buy = [this, index] { onBuyGoodsButtonCallback(index); };
    SkButton* buyButton = nullptr;
    // The three forms below differ in their buttons, but the buy button carries buyTag in all of
    // them, so cardButton finds it on every tab.
    if (currentTab() == 0) {
        buyButton = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1329), buy);
        card->add(buyButton, {.at = {size.width - buyButton->width() / 2 - 10, buttonRow}, .z = 2, .tag = buyTag});
        // The text is wrapped to end 4 short of the button. On a card 150 wide with a button 50
        // wide it runs from 16 to at most 86, and the button starts at 90.
        auto* description = card->add(
            make<SkLabelExtHTML>(goods.description, RichTextStyle{.size = 10,
                                                                  .color = {80, 29, 12},
                                                                  .wrap = {size.width - buyButton->width() - 30, 0},
                                                                  .priority = priority::scene}),
            {.z = 2});
        placeCorner(description, {16, 10});
    } else if (currentTab() == fashionTab) {
        buyButton = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1318), buy);
        // Buying and trying on stand 34 to either side of the middle, at 109 and 41 on a card 150
        // wide.
        card->add(buyButton, {.at = {size.width / 2 + 34, buttonRow}, .z = 2, .tag = buyTag});
        card->add(makeCaptionedButton(ButtonLook::accept, {.normal = npic(5395)},
                                      [this, index] { onSendButtonCallback(index); }),
                  {.at = {size.width / 2 - 34, buttonRow}, .z = 2, .tag = tryOnTag});
    } else {
        buyButton = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1318), buy);
        card->add(buyButton, {.at = {size.width / 2, buttonRow}, .z = 2, .tag = buyTag});
    }
    return card;
}

Node* GameShoppingMall::makeIconButton(const sGoods& goods, int index) {
    return makeGoodsButton(GoodsLook::of(goods), [this, index] { onIconButtonCallback(index); });
}

// Replies and the tutorial.

int32_t GameShoppingMall::shownShop() const {
    // The values of the single kinds are their shop ids, so the cast gives 3 or 4. For the tabs,
    // tab 2 gives 12 and silverTab gives 22.
    return ShopType_ == Kind::tabbed ? shopOfTab(currentTab()) : static_cast<int32_t>(ShopType_);
}

void GameShoppingMall::onGetShoppingMallCallBack(const ShopContents& contents) {
    // The goods of a shop left before they came are not drawn over the one shown, which asks for its own.
    if (contents.ShopID != shownShop()) return;
    // The id is set only here, together with the goods, so a purchase names the shop the cards
    // came from and not one that has merely been asked for.
    ShopID_ = contents.ShopID;
    sGoodsVtr_ = contents.sGoodsVtr;
    // Rounds up to whole pages: 12 goods give 17 / 6 = 2, 13 give 18 / 6 = 3, and none give 0.
    APage_ = (static_cast<int>(sGoodsVtr_.size()) + perPage - 1) / perPage;
    refreshList();
    reportToGuide();
}

// Called once the window is built and again after goods arrive, because the lesson on a buy button
// needs a card to point at.
void GameShoppingMall::reportToGuide() {
    GameGuideManage& manager = guide();
    if (!manager.guiding) return;
    if (SkButton* close = closeButton()) manager.mark({65}, guideBox(close));
    if (manager.expects({12, 2}) && tabs()) {
        const Rect menu = worldBoundsOf(tabs());
        // The box is the second tab's, taking the tabs as equally wide. A bar 300 wide that starts
        // at 10 has cells of 50, so the box starts at 60.
        const float cell = menu.size.width / tabCount;
        manager.offer({12, 2}, 62, {menu.origin.x + cell, menu.origin.y, cell, menu.size.height});
    } else if (manager.expects({12, 4})) {
        // A shop with fewer goods leaves the slot empty, and the lesson is given up rather than left hanging.
        SkButton* buy = cardButton(2, buyTag);
        manager.offer({12, 4}, 63, buy ? guideBox(buy) : Rect{});
    }
}

// The goods are cleared before the area is rebuilt, or the previous shop's cards would be drawn
// under the new banner.
void GameShoppingMall::upDateShoppingMall() {
    sGoodsVtr_.clear();
    APage_ = 1;
    CPage_ = 1;
    // The tabbed shop keeps its area, and with it the old cards, until new goods come. Taps on
    // those cards find no goods in goodsAt and do nothing.
    if (ShopType_ != Kind::tabbed) switchCommonNode();
}

// The player's taps.

void GameShoppingMall::onSelectSignAsShoppingMallCallback(int tab) {
    if (tab < 0 || tab >= tabCount) return;
    // The tab is turned before asking, because the reply is checked against currentTab() and the
    // cards take their form from it.
    turnTo(tab);
    askAndWait(msg::shopView, shopOfTab(tab));
}

void GameShoppingMall::onVIPButtonCallback(BottomButton which) {
    if (which == vipButton) {
        // Every window goes, this one too; it lives to the end of the frame.
        otherGuiClear();
        setOtherGuiStatus();
        askOnOpening(gotoVip(1));
        return;
    }
    // Set before the request, so that shownShop lets the answer through. The tabs are not replaced
    // by the banner here but in upDateShoppingMall, when the screen is refreshed.
    ShopType_ = which == shop3Button ? Kind::single3 : Kind::single4;
    askAndWait(msg::shopView, static_cast<int>(ShopType_));
}

// The taps on cards pass through this check, as a card can still be on show after its goods were
// cleared. The pointer leads into sGoodsVtr_ and holds only until the goods are next replaced or
// cleared.
const sGoods* GameShoppingMall::goodsAt(int index) const {
    return index >= 0 && index < static_cast<int>(sGoodsVtr_.size()) ? &sGoodsVtr_[index] : nullptr;
}

void GameShoppingMall::onIconButtonCallback(int index) {
    if (const sGoods* goods = goodsAt(index)) askItemDetails(ItemSource::catalogue, 0, goods->id);
}

// The dialog gets ShopID_ along with the goods, since the goods' index means nothing outside this
// window.
GameShopExt* GameShoppingMall::openBuyDialog(int index) {
    const sGoods* goods = goodsAt(index);
    if (!goods) return nullptr;
    return putOver(make<GameShopExt>(*goods, ShopID_, GameShopExt::Seller::mall), dialogZ);
}

void GameShoppingMall::onBuyGoodsButtonCallback(int index) {
    openBuyDialog(index);
}

void GameShoppingMall::onSendButtonCallback(int index) {
    const sGoods* goods = goodsAt(index);
    if (!goods) return;
    const Size window = windowSize();
    // On a window of 480 by 320 the preview is placed at 130, 55.
    gotoEquipPreview({window.width / 2 - 110, window.height / 2 - 105}, previewPriority);
    // The shop ids that onGetShoppingMallCallBack accepts are 3, 4, 10 to 14 and 22, so the
    // narrowing to 16 bits loses nothing.
    askAndWait(msg::fittingRoom, &GameApp::send_Fitting_Room, 0, goods->id, goods->extraValue, goods->price, 0,
               static_cast<int16_t>(ShopID_));
}

// What others look at.

Node* GameShoppingMall::card(int index) const {
    // Asks for the goods as well as the cell, so a card left over from cleared goods is not given
    // out. cardButton looks at the cell alone and can still reach such a card's buttons.
    return goodsAt(index) && area_ ? area_->grid().cell(index) : nullptr;
}

SkButton* GameShoppingMall::cardButton(int index, CardChild which) const {
    Node* shown = area_ ? area_->grid().cell(index) : nullptr;
    // A child that is not a button, such as the name under nameTag, gives null.
    return shown ? dynamic_cast<SkButton*>(shown->child(which)) : nullptr;
}

SkButton* GameShoppingMall::bottomButton(BottomButton which) const {
    return bottom_ ? dynamic_cast<SkButton*>(bottom_->child(which)) : nullptr;
}

SkButton* GameShoppingMall::closeButton() const {
    return frame_ ? frame_->closeButton() : nullptr;
}

GameShopExt* GameShoppingMall::buyDialog() const {
    return overAs<GameShopExt>();
}

}  // namespace nimbo
