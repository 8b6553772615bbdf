#include "rewards/multigift/GameMultiGiftBox.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Layer.h"
#include "rewards/RewardParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/FeatureSeams.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{470, 300};
constexpr Size listPanelSize{296, 244};
/// The rows with the strip left of them, where the price plates stand, wholly on the box's side of its edge.
constexpr Size listSize{390, 236};
constexpr float plateStrip = 94, rowGap = 2;
/// Between a price plate and the edge of the paper that the packs lie on.
constexpr float plateGap = 11;
constexpr int firstGoodsTag = 2, discountTag = 4, takeTag = 5;
constexpr int goodsButtons = 2;
/// The window's children: its frame and list, and the VIP window that its recharge button opens over them.
constexpr int rootTag = 1;

}  // namespace

GameMultiGiftBox::GameMultiGiftBox() {
    onReply(msg::multiGiftOpen, &GameMultiGiftBox::onOpenMultiGiftCallBack);
    onReply(msg::multiGiftTake, &GameMultiGiftBox::onGetMultiGiftCallBack);
    add(make<ColorLayer>(Rgba{0, 0, 0, 0}, size()), {.tag = 0});
    makeModal(priority::window);
}

void GameMultiGiftBox::gameInit() {
    auto* root = add(make<Node>(), {.tag = rootTag});
    root->setSize(frameSize);
    root->setPosition(size().center() - Point{0, 10} - frameSize.center());
    Node* frame = root->add(makePanel(Panel::outer, frameSize), {.at = frameSize.center(), .tag = 0});

    // The list's ground: a picture of the box, and the paper that the packs lie on.
    Node* ground = makeStripGround(1828, 1830, 1829);
    const float width = ground->width();
    const Point groundCorner{(frameSize.width - width) / 2, 8};
    frame->add(ground, {.at = groundCorner, .tag = 0});
    content_ = root->add(make<Node>(), {.at = groundCorner, .z = 1, .tag = 1});
    content_->setSize(ground->size());

    const Size inner = content_->size();
    content_->add(makePanel(Panel::content, listPanelSize),
                  {.at = {inner.width - 2 - listPanelSize.width / 2, 2 + listPanelSize.height / 2}, .tag = 1});
    recharge_ =
        getButton({.normal = npic(1832), .pressed = npic(1833), .onClick = [this] { onRechargeButtonCallback(); }});
    // Left of the frame's cross, which stands over the paper's top right corner.
    constexpr float clearOfCross = 18;
    content_->add(recharge_, {.at = {inner.width - 2 - clearOfCross - recharge_->width() / 2,
                                     inner.height - recharge_->height() / 2},
                              .tag = 2});
    updateTableNode(true);

    frame->add(makeTitlePlate(npic(1831)), {.at = {frameSize.width / 2, frameSize.height}, .tag = 1});
    close_ = root->add(makeCloseButton([this] { close(); }),
                       {.at = {frameSize.width - 12, frameSize.height - 12}, .tag = 2});
}

Node* GameMultiGiftBox::row(int index) const {
    return list_ ? list_->row(index) : nullptr;
}

SkButton* GameMultiGiftBox::takeButton(int index) const {
    Node* shown = row(index);
    return shown ? shown->childAs<SkButton>(takeTag) : nullptr;
}

SkButton* GameMultiGiftBox::goodsButton(int index, int goods) const {
    Node* shown = row(index);
    return shown ? shown->childAs<SkButton>(firstGoodsTag + goods) : nullptr;
}

void GameMultiGiftBox::updateTableNode(bool placeholder) {
    discard(list_);
    // The list clips its rows, so a pack scrolled out of view takes no tap.
    list_ = content_->add(make<ScrollList>(ScrollListOptions{.size = listSize, .gap = rowGap, .indicator = false}),
                          {.at = {content_->width() - listSize.width - 2, 6}, .z = 3, .tag = 3});
    std::vector<Node*> rows;
    const int count = placeholder ? placeholderRows : static_cast<int>(view_.packs.size());
    for (int index = 0; index < count; ++index) {
        rows.push_back(makeTableItemNode(placeholder ? nullptr : &view_.packs[static_cast<size_t>(index)], index));
    }
    list_->setRows(rows);
}

Node* GameMultiGiftBox::makeTableItemNode(const MultiGiftBoxInfo* pack, int index) {
    // The row reaches across the strip on its left, so that its price plate shows there.
    auto* row = make<Node>();
    Sprite* background = getSprite(npic(1606));
    const Size own = background ? background->size() : Size{290, 50};
    row->setSize({listSize.width, own.height});
    const float left = plateStrip + (listPanelSize.width - own.width) / 2;
    const float middle = own.height / 2;
    if (background) row->add(background, {.at = {left + own.width / 2, middle}, .tag = 0});

    Node* plate = makeLabelNode(pack ? pack->oldPrice : 0, pack ? pack->nowPrice : 0);
    row->add(plate, {.at = {left - plateGap - plate->width() / 2, middle}, .anchor = anchor::center, .z = 1, .tag = 1});

    const size_t goodsShown = pack ? std::min<size_t>(pack->goods.size(), goodsButtons) : goodsButtons;
    for (size_t goods = 0; goods < goodsShown; ++goods) {
        const CommonGoodsInfo* shown = pack ? &pack->goods[goods] : nullptr;
        // The cells shrink to the row, so that those of the next row do not cover them.
        const float scale = std::min(own.height / GoodsCell::side, 1.f);
        auto* face = make<Node>();
        face->setSize({GoodsCell::side * scale, GoodsCell::side * scale});
        face->add(make<GoodsCell>(shown ? GoodsLook::ofIcon(*shown) : GoodsLook{}))->setScale(scale);
        auto* button = make<SkButton>(priority::window, [this, index, goods = static_cast<int>(goods)] {
            onRequestItemViewCallBack(index, goods);
        });
        button->setImageForState(face, ButtonState::normal);
        const int tag = firstGoodsTag + static_cast<int>(goods);
        row->add(button,
                 {.at = {left + (goods == 0 ? 40.f : 100.f), middle}, .anchor = anchor::center, .z = 2, .tag = tag});
    }

    const int64_t discount = pack ? pack->discount() : 0;
    if (discount != 0) {
        if (Sprite* mark = getSprite(npic(1835))) {
            row->add(mark, {.at = {left + own.width - 90, middle}, .z = 3, .tag = discountTag});
            if (StripLabel* digits = makeNumberFrame(digitStrip(16), discount)) {
                mark->add(digits, {.at = {digits->width() / 2 + 14, mark->height() / 2}, .anchor = anchor::center});
            }
        }
    }

    SkButton* take = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1477, 1654),
                                         [this, index] { onRecieveGiftCallBack(index); });
    row->add(take, {.at = {left + own.width - 2 - take->width() / 2, middle}, .z = 4, .tag = takeTag});
    return row;
}

Node* GameMultiGiftBox::makeLabelNode(int32_t oldPrice, int32_t nowPrice) {
    Sprite* plate = getSprite(npic(1834));
    if (!plate) return make<Node>();
    const Point centre = plate->size().center();
    if (nowPrice == 0) {
        plate->add(getSprite(npic(1827)), {.at = centre, .tag = 0});
        return plate;
    }
    auto* prices = make<SkLabelExtHTML>(text::fill(text::packPrices, npic(1825), oldPrice, npic(1826), npic(1826)),
                                        RichTextStyle{.size = 10});
    plate->add(prices, {.at = centre - prices->size().center(), .tag = 0});
    if (StripLabel* digits = makeNumberFrame(digitStrip(15), nowPrice)) {
        plate->add(digits, {.at = {22, 15}, .anchor = anchor::center, .z = 1, .tag = 1});
    }
    plate->add(getSprite(npic(1836)), {.at = {centre.x, plate->height() - 15}, .z = 2, .tag = 2});
    return plate;
}

void GameMultiGiftBox::onOpenMultiGiftCallBack(const MultiGiftBoxView& view) {
    // A second view is the box as it is now, never more packs.
    view_ = view;
    updateTableNode(false);
}

void GameMultiGiftBox::onGetMultiGiftCallBack(const MultiGiftBoxResult& result) {
    if (result.taken) close();
}

void GameMultiGiftBox::onRequestItemViewCallBack(int pack, int goods) {
    if (pack < 0 || pack >= static_cast<int>(view_.packs.size())) return;
    const auto& offered = view_.packs[static_cast<size_t>(pack)].goods;
    if (goods < 0 || goods >= static_cast<int>(offered.size())) return;
    askItemDetails(offered[static_cast<size_t>(goods)]);
}

void GameMultiGiftBox::onRecieveGiftCallBack(int pack) {
    if (pack < 0 || pack >= static_cast<int>(view_.packs.size())) return;
    askAndWait(msg::multiGiftTake, view_.packs[static_cast<size_t>(pack)].packId, view_.targetGridId, 0);
}

void GameMultiGiftBox::onRechargeButtonCallback() {
    if (!openNestedVip(*this, VipPage::privileges)) return;
    // The VIP window is narrower than the box: the box waits hidden under it, so that no pack or button of the box
    // stands out beside it, and shows again once it has gone.
    Node* root = child(rootTag);
    showIf(root, false);
    everyFrame("nestedVip", [this, root](float) {
        if (over()) return;
        showIf(root, true);
        stopTimer("nestedVip");
    });
}

}  // namespace nimbo
