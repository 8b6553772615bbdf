#include "shops/npc/GameShop.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/texts/CommonTexts.h"
#include "core/texts/Palette.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "shops/buy/GameShopExt.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size frameSize = columnFrame;
constexpr Size listSize{206, 240};
constexpr Point listCorner{12, 12};
constexpr int rowsInView = 4;
constexpr float rowGap = 4;

enum CardChild { backgroundTag = 0, iconTag = 1, nameTag = 2 };
enum FrameChild { listTag = 10, synopsisTag = 12 };

constexpr RichTextStyle tipStyle{.size = 14, .color = color::white, .outline = {255, 255, 254}};

}  // namespace

ShopContents ShopContents::read(BuffPacket& packet) {
    ShopContents contents{.ShopID = packet.ReadInt32(), .ShopType = packet.ReadInt8()};
    contents.sGoodsVtr = readList(packet, packet.ReadInt16(), sGoods::readWithDemands);
    return contents;
}

GameShop::GameShop() {
    onReply(msg::shopView, &GameShop::onGetShopCallBack);
}

void GameShop::gameInit() {
    frame_ = add(make<WindowFrame>(FrameOptions{
                     .size = frameSize, .title = npic(1286), .inner = {224, 250}, .onClose = [this] { close(); }}),
                 {.at = frameSize.center()});
    frame_->add(makePanel(Panel::content, {218, 244}), {.at = {118, 132}});
}

Node* GameShop::card(int index) const {
    return list_ ? list_->row(index) : nullptr;
}

Node* GameShop::iconButton(int index) const {
    Node* row = card(index);
    return row ? row->child(iconTag) : nullptr;
}

GameShopExt* GameShop::buyDialog() const {
    return dynamic_cast<GameShopExt*>(child(dialogTag));
}

void GameShop::onGetShopCallBack(const ShopContents& contents) {
    contents_ = contents;
    refreshList();
}

void GameShop::refreshList() {
    frame_->removeTagged(listTag);
    list_ = frame_->add(
        make<ScrollList>(ScrollListOptions{.size = listSize, .onTap = [this](int row) { notifyForIndex(row); }}),
        {.tag = listTag});
    placeCorner(list_, listCorner);
    std::vector<Node*> cards;
    for (int index = 0; index < static_cast<int>(contents_.sGoodsVtr.size()); ++index)
        cards.push_back(makeShopItem(index));
    list_->setRows(cards);
    selected_ = -1;
    showSynopsis(nullptr, 0);
}

Node* GameShop::makeShopItem(int index) {
    const sGoods& goods = contents_.sGoodsVtr[index];
    auto* card = make<Node>();
    Sprite* background = getSprite(npic(1287));
    const Size size = sizeOf(background);
    card->setSize(size);
    card->add(background, {.at = size.center(), .tag = backgroundTag});

    auto* icon = make<SkButton>(priority::window, [this, index] { onIconButtonCallBack(index); });
    auto* cell = icon->add(make<GoodsCell>(GoodsLook::of(goods)));
    placeCorner(cell, {-GoodsCell::side / 2, -GoodsCell::side / 2});
    icon->setSize({GoodsCell::side, GoodsCell::side});
    card->add(icon, {.at = {25, size.height / 2}, .z = iconTag, .tag = iconTag});

    const RichTextStyle style{.size = 12,
                              .color = palette::nameColour(goods.quality),
                              .outline = palette::labelOutline,
                              .wrap = {size.width - 60, 0}};
    auto* name = card->add(make<SkLabelExtHTML>(goods.name, style), {.z = nameTag, .tag = nameTag});
    placeCorner(name, {70, size.height / 2 + 8 - name->height() / 2});
    const std::string_view currency = contents_.ShopType == 0 ? text::silver : text::gold;
    auto* price = card->add(
        make<SkLabelExtHTML>(
            fmt::format("{}:{}", currency, goods.price),
            RichTextStyle{
                .size = 12, .color = palette::label, .outline = palette::labelOutline, .wrap = {size.width - 60, 0}}),
        {.z = 3, .tag = 3});
    placeCorner(price, {70, size.height / 2 - 8 - price->height() / 2});
    return card;
}

Node* GameShop::makeSynopsisForm(const sGoods* goods) const {
    auto* tip = make<Node>();
    if (!goods) return tip;
    RichTextStyle wrapped = tipStyle;
    wrapped.wrap = {120, 0};
    auto* description = make<SkLabelExtHTML>(goods->description, wrapped);
    auto* name = make<SkLabelExtHTML>(goods->name, tipStyle);
    const Size size{std::max(description->width(), name->width()) + 4, description->height() + name->height() + 4};
    tip->setSize(size);
    tip->add(getSkScale9Tile(pic(1021), size));
    tip->add(description, {.z = 1, .tag = 1});
    placeCorner(description, {2, 0});
    tip->add(name, {.z = 2, .tag = 2});
    placeCorner(name, {2, size.height - name->height() - 2});
    return tip;
}

void GameShop::showSynopsis(const sGoods* goods, int row) {
    frame_->removeTagged(synopsisTag);
    synopsis_ = frame_->add(makeSynopsisForm(goods), {.z = synopsisTag, .tag = synopsisTag});
    if (!goods) {
        synopsis_->setPosition({14, 68});
        return;
    }
    // The rows stand in groups that fill the view: the tip hangs below the top row of a group and stands above the
    // others.
    const float rowHeight = card(row)->height();
    const int inGroup = row % rowsInView;
    const float y = inGroup == 0 ? (rowHeight + rowGap) * 3 + listCorner.y - synopsis_->height()
                                 : (rowsInView - inGroup) * (rowHeight + rowGap) + listCorner.y;
    placeCorner(synopsis_, {listCorner.x, y});
}

void GameShop::notifyForIndex(int current) {
    if (current < 0 || current >= static_cast<int>(contents_.sGoodsVtr.size())) return;
    if (current == selected_) {
        removeTagged(dialogTag);
        add(make<GameShopExt>(contents_.sGoodsVtr[current], contents_.ShopID, GameShopExt::Seller::npcShop),
            {.z = dialogZ, .tag = dialogTag});
        return;
    }
    if (Node* left = card(selected_)) {
        left->removeTagged(backgroundTag);
        left->add(getSprite(npic(1287)), {.at = left->size().center(), .tag = backgroundTag});
    }
    Node* chosen = card(current);
    chosen->removeTagged(backgroundTag);
    chosen->add(getSprite(npic(1288)), {.at = chosen->size().center(), .tag = backgroundTag});
    selected_ = current;
    showSynopsis(&contents_.sGoodsVtr[current], current);
}

void GameShop::onIconButtonCallBack(int index) {
    if (index < 0 || index >= static_cast<int>(contents_.sGoodsVtr.size())) return;
    askItemDetails(ItemSource::catalogue, 0, contents_.sGoodsVtr[index].id);
}

}  // namespace nimbo
