/*
 * Builds the two things that this layer can show over the soul-star window, the store and the
 * detail of one star. Both start from the same constructor, which covers the window and listens
 * for touches. After it the opener calls one of the make methods, and that call decides what the
 * layer is. The store turns its entries into rows of a list, while a detail sets detail_, and
 * touchBegan tells the two apart by that pointer alone.
 */
#include "equipment/soulstar/GameSoulStarExt.h"

#include "core/texts/CommonTexts.h"
#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "core/texts/ItemTexts.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

// The heights and margins below are fitted to this panel: the list is 202 - 18 = 184 wide and 215
// high, and its plate 221, so the plate shows 3 points above and below it.
constexpr Size storeSize{202, 294};
constexpr float listHeight = 215, listPanelHeight = 221, listMargin = 18, listRise = 7;
constexpr int rowGround = 5261, chosenRowGround = 5262;
constexpr float detailPadding = 8;

enum RowTag { groundTag = 0, cellTag = 1, priceTag = 2, exchangeTag = 3 };

// The list calls this to mark a row. It finds the ground by its tag, so the row must keep
// groundTag on that sprite; when the picture can't be had, the row keeps the look it has.
void markStoreRow(Node& row, bool chosen) {
    if (auto* ground = row.childAs<Sprite>(groundTag)) {
        if (const TexturePtr look = getTexture(npic(chosen ? chosenRowGround : rowGround))) ground->setTexture(look);
    }
}

}  // namespace

// The store's entries are filled here, for a detail too, so makeSoulStarStore can list them
// without a further step. The colour layer has alpha 0 and leaves the window beneath fully
// visible.
GameSoulStarExt::GameSoulStarExt() : storeVtr_(sampleStore()) {
    setSize(windowSize());
    listenForTouches({.priority = priority::dialog});
    add(make<ColorLayer>(Rgba{0, 0, 0, 0}, size()), {.tag = 0});
}

bool GameSoulStarExt::touchBegan(const Touch&) {
    // A star's detail goes at the first touch; the store stays until its cross.
    if (detail_) close();
    // The touch is claimed in both cases, also by the store, where detail_ is null and nothing
    // closes.
    return true;
}

void GameSoulStarExt::makeSoulStarStore() {
    panel_ = add(makePanel(Panel::outer, storeSize), {.at = size().center(), .tag = 1});
    // The inner panel is 190 by 272. Placed at 6, 6 it leaves 6 points at the left, right and
    // bottom and 16 at the top.
    const Size inner{storeSize.width - 12, storeSize.height - 22};
    panel_->add(makePanel(Panel::inner, inner), {.at = Point{6, 6} + inner.center()});
    closeButton_ = makeCloseButton([this] { close(); }, priority::dialog);
    panel_->add(closeButton_, {.at = storeSize.at(anchor::topRight), .z = 999, .tag = 999});
    // On a plate of its own, which hides the window's beneath it.
    panel_->add(makeTitlePlate(npic(5265)), {.at = {storeSize.width / 2, storeSize.height + 2}, .z = 999});

    Node* coins = panel_->add(makeCoinsForm(), {.tag = 0});
    placeCorner(coins, {20, 8});

    // The list's middle is at 101, 154, so its lower left corner comes to 9, 46.5, and the money
    // has those 46.5 points below it.
    const Size listSize{storeSize.width - listMargin, listHeight};
    // A little above the middle, to leave the money its two rows below.
    const Point listMiddle = storeSize.center() + Point{0, listRise};
    panel_->add(getSkScale9Tile(npic(1053), {listSize.width, listPanelHeight}),
                {.at = listMiddle, .anchor = anchor::center});
    // The tap handler reads list_ when a row is tapped, not here, so it is set by then although
    // this very statement assigns it.
    list_ = panel_->add(make<ScrollList>(ScrollListOptions{.size = listSize,
                                                           .priority = priority::dialog,
                                                           .indicator = false,
                                                           .onTap = [this](int row) { list_->select(row); },
                                                           .mark = markStoreRow}),
                        {.tag = 1});
    placeCorner(list_, listMiddle - listSize.center());
    loadStoreData();
}

void GameSoulStarExt::loadStoreData() {
    std::vector<Node*> rows;
    // One row for each entry, in the same order, so a row's number in the list is also its index
    // in storeVtr_.
    for (const SoulStarInfo& entry : storeVtr_) rows.push_back(makeTableViewItem(entry));
    list_->setRows(rows);
}

Node* GameSoulStarExt::makeTableViewItem(const SoulStarInfo& entry) const {
    auto* row = make<Node>();
    Sprite* ground = getSprite(npic(rowGround));
    // The row takes the size of its ground picture, and all that follows is placed from that size.
    row->setSize(sizeOf(ground));
    row->add(ground, {.at = row->size().center(), .tag = groundTag});
    auto* cell = row->add(make<SoulStarCell>(entry, true), {.at = {2, 3}, .tag = cellTag});
    auto* price =
        row->add(make<SkLabelExtHTML>(std::to_string(entry.price), RichTextStyle{.size = 10, .color = color::black}),
                 {.tag = priceTag});
    // The price begins 8 points right of the cell and is centred in height by its own measured
    // height, so its text has to be set before it is placed.
    placeCorner(price, {cell->position().x + cell->width() + 8, (row->height() - price->height()) / 2});
    // Nothing is sold here yet.
    SkButton* exchange = makeCaptionedButton(
        ButtonLook::plain, ButtonCaptions::pair(5258), [] {}, priority::dialog);
    // The position is the button's middle: half its width is taken off so that its right edge ends
    // 4 points inside the row.
    row->add(exchange, {.at = {row->width() - 4 - exchange->width() / 2, row->height() / 2}, .tag = exchangeTag});
    return row;
}

void GameSoulStarExt::makeSoulStarKnapsackForm(const SoulStarInfo& star, Point at) {
    makeDetail(star, at);
}

void GameSoulStarExt::makeSoulStarEquipForm(const SoulStarInfo& star, Point at) {
    makeDetail(star, at);
}

// The labels are made before the panel, because its width depends on the wider of the two.
void GameSoulStarExt::makeDetail(const SoulStarInfo& star, Point at) {
    auto* cell = make<SoulStarCell>(star, true);
    auto* name = make<SkLabelExtHTML>(text::fill(text::plainItemName, star.name, text::plainItemOutline),
                                      RichTextStyle{.size = 12});
    auto* level = make<SkLabelExtHTML>(text::fill(text::soulStarLevel, star.level),
                                       RichTextStyle{.size = 12, .color = levelColour(star.quality)});
    const float textWidth = std::max(name->width(), level->width());
    // Three paddings across: before the cell, between cell and text, and after the text. With a
    // text 60 wide the panel is 24 + 51 + 60 = 135 by 51 + 16 = 67.
    const Size size{detailPadding * 3 + SoulStarCell::side + textWidth, SoulStarCell::side + 2 * detailPadding};
    // Setting detail_ is also what makes the next touch close the layer.
    detail_ = add(makePanel(Panel::outer, size), {.at = at, .z = 1});
    detail_->add(cell, {.at = {detailPadding, detailPadding}});
    const float textLeft = detailPadding * 2 + SoulStarCell::side;
    detail_->add(name);
    placeCorner(name, {textLeft, size.height / 2 + 2});
    detail_->add(level);
    // The name stands 2 points above the panel's middle and the level ends 2 below it. The level's
    // height is subtracted because placeCorner takes the lower corner.
    placeCorner(level, {textLeft, size.height / 2 - 2 - level->height()});
}

}  // namespace nimbo
