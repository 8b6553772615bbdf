/*
 * Runs an NPC shop's window: a reply with goods rebuilds the list of cards, a first tap chooses a
 * card and shows its tip, and a second tap on it opens the buy dialog. The stored contents are the
 * one source for cards, tips and purchases, all addressed by row index. The tip hangs on the frame
 * and not on its row, so it is placed anew whenever the list scrolls.
 */
#include "shops/npc/GameShop.h"

#include <fmt/format.h>

#include "core/texts/CommonTexts.h"
#include "core/texts/Palette.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "shops/GoodsButton.h"
#include "shops/buy/GameShopExt.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/GoodsCell.h"
#include "windows/GoodsSynopsis.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size frameSize = columnFrame;
constexpr Size listSize{206, 240};
constexpr Point listCorner{12, 12};
constexpr float rowGap = 4;

enum CardChild { backgroundTag = 0, iconTag = 1, nameTag = 2 };
enum FrameChild { listTag = 10, synopsisTag = 12 };

/// The chosen card shows on its lighter background.
void markCard(Node& card, bool chosen) {
    // The old background goes first, so that a card has just one. The icon and texts carry z
    // orders 1 to 3, which keeps a background added after them underneath.
    card.removeTagged(backgroundTag);
    card.add(getSprite(npic(chosen ? 1288 : 1287)), {.at = card.size().center(), .tag = backgroundTag});
}

}  // namespace

GameShop::GameShop() {
    claimTouches(priority::window);
    onReply(msg::shopView, &GameShop::onGetShopCallBack);
}

void GameShop::gameInit() {
    frame_ = add(make<WindowFrame>(FrameOptions{
                     .size = frameSize, .title = npic(1286), .inner = {224, 250}, .onClose = [this] { close(); }}),
                 {.at = frameSize.center()});
    frame_->add(makePanel(Panel::content, {218, 244}), {.at = {118, 132}});
}

// Before the list exists the answer is -1, which equals no row that notifyForIndex lets through.
int GameShop::selected() const {
    return list_ ? list_->selected() : -1;
}

Node* GameShop::card(int index) const {
    return list_ ? list_->row(index) : nullptr;
}

Node* GameShop::iconButton(int index) const {
    Node* row = card(index);
    return row ? row->child(iconTag) : nullptr;
}

GameShopExt* GameShop::buyDialog() const {
    return overAs<GameShopExt>();
}

void GameShop::onGetShopCallBack(const ShopContents& contents) {
    contents_ = contents;
    refreshList();
}

// The frame must exist, so gameInit has to run before goods are shown. list_ is set anew right
// after the old list is removed and is not read in between.
void GameShop::refreshList() {
    frame_->removeTagged(listTag);
    list_ = frame_->add(make<ScrollList>(ScrollListOptions{.size = listSize,
                                                           // Beside the cards, which fill the list's width.
                                                           .indicatorInset = -4,
                                                           .onTap = [this](int row) { notifyForIndex(row); },
                                                           .mark = markCard,
                                                           .onScroll = [this] { placeSynopsis(); }}),
                        {.tag = listTag});
    placeCorner(list_, listCorner);
    std::vector<Node*> cards;
    for (int index = 0; index < static_cast<int>(contents_.sGoodsVtr.size()); ++index)
        cards.push_back(makeShopItem(index));
    list_->setRows(cards);
    // Drops the tip of the previous goods, whose row number would now point at a different card.
    showSynopsis(nullptr, 0);
}

Node* GameShop::makeShopItem(int index) {
    const sGoods& goods = contents_.sGoodsVtr[index];
    auto* card = make<Node>();
    Sprite* background = getSprite(npic(1287));
    const Size size = sizeOf(background);
    card->setSize(size);
    card->add(background, {.at = size.center(), .tag = backgroundTag});

    SkButton* icon = makeGoodsButton(GoodsLook::of(goods), [this, index] { onIconButtonCallBack(index); });
    card->add(icon, {.at = {25, size.height / 2}, .z = iconTag, .tag = iconTag});

    const RichTextStyle style{.size = 12,
                              .color = palette::nameColour(goods.quality),
                              .outline = palette::labelOutline,
                              .wrap = {size.width - 60, 0}};
    auto* name = card->add(make<SkLabelExtHTML>(goods.name, style), {.z = nameTag, .tag = nameTag});
    placeCorner(name, {70, size.height / 2 + 8 - name->height() / 2});
    // A ShopType of 0 prices the goods in silver, other values in gold.
    const std::string_view currency = contents_.ShopType == 0 ? text::silver : text::gold;
    auto* price = card->add(
        make<SkLabelExtHTML>(
            fmt::format("{}:{}", currency, goods.price),
            RichTextStyle{
                .size = 12, .color = palette::label, .outline = palette::labelOutline, .wrap = {size.width - 60, 0}}),
        {.z = 3, .tag = 3});
    // The middles of name and price lie 8 above and 8 below the card's middle: at 33 and 17 on a
    // card 50 high.
    placeCorner(price, {70, size.height / 2 - 8 - price->height() / 2});
    return card;
}

Node* GameShop::makeSynopsisForm(const sGoods* goods) const {
    // Narrow, so that it hangs over the list without covering the card it speaks of.
    return goods ? makeGoodsSynopsis(goods->name, goods->description, 120) : make<Node>();
}

void GameShop::showSynopsis(const sGoods* goods, int row) {
    frame_->removeTagged(synopsisTag);
    synopsis_ = frame_->add(makeSynopsisForm(goods), {.z = synopsisTag, .tag = synopsisTag});
    // The row is recorded before placeSynopsis, which reads it; -1 makes later scrolling leave the
    // empty tip alone.
    synopsisRow_ = goods ? row : -1;
    if (!goods) {
        synopsis_->setPosition({14, 68});
        return;
    }
    placeSynopsis();
}

void GameShop::placeSynopsis() {
    Node* row = synopsisRow_ >= 0 ? card(synopsisRow_) : nullptr;
    if (!synopsis_ || !row) return;
    // Where the row stands now, scrolled or not: the tip hangs below the top row in view and stands above the others,
    // and goes while its row is out of view, so that it never speaks beside another.
    const float bottom = frame_->toLocal(row->toWorld({0, 0})).y;
    const float top = bottom + row->height();
    const float viewTop = listCorner.y + listSize.height;
    // The tip shows while more than half of the row is in view. The view runs from 12 to 252, so a
    // row 50 high needs its top above 37 and its bottom below 227.
    const bool inView = top > listCorner.y + row->height() / 2 && bottom < viewTop - row->height() / 2;
    synopsis_->setVisible(inView);
    // For a row 50 high this holds once its top is above 223. With its top at 240 and bottom at
    // 190, a tip 40 high gets its corner at 146, below the row; with its top at 190 the tip stands
    // at 194, above it.
    const bool topRow = top + rowGap + row->height() / 2 > viewTop;
    placeCorner(synopsis_, {listCorner.x, topRow ? bottom - rowGap - synopsis_->height() : top + rowGap});
}

void GameShop::notifyForIndex(int current) {
    // Past this check list_ is set, because contents_ gets its goods in the same reply that builds
    // the list.
    if (current < 0 || current >= static_cast<int>(contents_.sGoodsVtr.size())) return;
    if (current == selected()) {
        // The tip would stand over the dialog and outlast the purchase.
        showSynopsis(nullptr, 0);
        putOver(make<GameShopExt>(contents_.sGoodsVtr[current], contents_.ShopID, GameShopExt::Seller::npcShop),
                dialogZ);
        return;
    }
    list_->select(current);
    showSynopsis(&contents_.sGoodsVtr[current], current);
}

void GameShop::onIconButtonCallBack(int index) {
    // The index was captured when the card was made, so it is checked against the goods held now.
    if (index < 0 || index >= static_cast<int>(contents_.sGoodsVtr.size())) return;
    askItemDetails(ItemSource::catalogue, 0, contents_.sGoodsVtr[index].id);
}

}  // namespace nimbo
