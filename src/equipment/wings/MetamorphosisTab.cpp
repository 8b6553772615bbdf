/*
 * Lists the wings in a grid of two columns, where a tap tries wings on and a row's button asks the
 * server for them. request asks for the list and builds an empty grid; the reply fills wings_ and
 * makes the rows. Later replies about wings put on reach wingsPutOn through the window and refresh
 * the existing rows in place. wings_ and rows_ go by the same index, so rows_ has to be sized to
 * wings_ before any row is made.
 */
#include "equipment/wings/MetamorphosisTab.h"

#include <algorithm>

#include "core/texts/Fill.h"
#include "core/texts/ShopTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "equipment/wings/GameWings.h"
#include "equipment/wings/StrengtheningTab.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr int rowBackground = 5279;
constexpr float listInset = 3;
constexpr Point goodsCorner{8, 25};
constexpr float nameDrop = 8, priceBottom = 43, buttonInset = 4;

enum RowTag { nameTag = 0, goodsTag = 1, priceTag = 2, buttonTag = 3 };

/// What a row's button says and does by the wings' status: activate, put on, or a disabled "in use".
struct RowButton {
    ButtonLook look;
    ButtonCaptions captions;
    bool disabled = false;
};

// An empty result means that the row has no button, which covers a status outside the three named
// ones.
std::optional<RowButton> rowButtonFor(WingsStatus status) {
    constexpr ButtonLook rowLook{.normal = 5281, .pressed = 5282};
    switch (status) {
        case WingsStatus::owned: return RowButton{rowLook, ButtonCaptions::pair(5285)};
        case WingsStatus::inUse:
            // The same pictures serve as normal and disabled, so the look doesn't depend on which
            // state the button is in.
            return RowButton{
                ButtonLook{.normal = 5369, .disabled = 5369}, {.normal = npic(5368), .disabled = npic(5368)}, true};
        case WingsStatus::inactive: return RowButton{rowLook, ButtonCaptions::pair(5277)};
    }
    return std::nullopt;
}

std::string priceText(const WingsInfo& wings) {
    // Only wings not yet activated show a price. The others get an empty text, and the label
    // itself stays, since the row is found through it.
    return wings.status == WingsStatus::inactive ? text::fill(text::reputationPrice, wings.price) : std::string{};
}

// Measured at the first call and kept from then on, so the grid and each row agree on one size. If
// the picture has no size, 134 by 86 is used.
Size rowSize() {
    static const Size size = [] {
        const Size picture = sizeOf(getSprite(npic(rowBackground)));
        return picture == Size{} ? Size{134, 86} : picture;
    }();
    return size;
}

}  // namespace

MetamorphosisTab::MetamorphosisTab(GameWings& window) : WingsTab(window, WingsTabId::metamorphosis) {
    onReply(msg::wingsSunRealData, &MetamorphosisTab::onGetWingsSunRealDataCallBack);
}

void MetamorphosisTab::request() {
    askAndWait(msg::wingsSunRealData, &GameApp::send_WingsSunReal_Data);
    // The old list is dropped before the form is built, so the grid starts empty and doesn't show
    // old statuses while the answer is awaited.
    dropList();
    makeCommonMetamorphoseForm();
}

void MetamorphosisTab::dropList() {
    // Cleared together, because an index valid in one must be valid in the other.
    wings_.clear();
    rows_.clear();
}

void MetamorphosisTab::makeCommonMetamorphoseForm() {
    Node& box = content();
    box.removeChildren();
    // The nodes that rows_ refers to have just been removed with the box's children. wings_ is
    // kept, and the reload below makes the rows again from it.
    rows_.clear();
    const Size size = box.size();
    // The list takes a touch before its rows' buttons, and lets it go on to them.
    auto* list = box.add(make<CellGrid>(CellGridOptions{.width = size.width - 2 * listInset,
                                                        .viewHeight = size.height - 2 * listInset,
                                                        .columns = 2,
                                                        .cell = rowSize(),
                                                        .priority = priority::dialog,
                                                        .onTap = [this](int row) { notifyForIndex(row); }}),
                         {.tag = 1});
    placeCorner(list, {listInset, listInset});
    // Must be set before the reload, which does nothing without a list.
    list_ = list;
    reloadMetamorphoseTableView();
}

// Needs an index inside wings_ and a rows_ already of that length; neither is checked here. What
// depends on the status is left to setMetamorphoseTableViewItem, so new and refreshed rows share
// one path.
Node* MetamorphosisTab::makeMetamorphoseTableViewItem(int index) {
    const WingsInfo& wings = wings_[static_cast<size_t>(index)];
    const Size size = rowSize();
    auto* row = make<Node>();
    row->setSize(size);
    row->add(getSprite(npic(rowBackground)), {.at = size.center(), .z = -1});
    row->add(make<GoodsCell>(GoodsLook{.picture = propsPicture(wings.icon)}), {.at = goodsCorner, .tag = goodsTag});

    // The middle for the texts right of the goods cell: in a row 134 wide, 67 + 2 = 69 plus half
    // the cell's side.
    const float textMiddle = size.width / 2 + GoodsCell::side / 2 + 2;
    auto* name = row->add(make<SkLabelExtHTML>(wingsName(wings), RichTextStyle{.size = 10}), {.tag = nameTag});
    placeCorner(name, {textMiddle - name->width() / 2, size.height - nameDrop - name->height()});

    Row& parts = rows_[static_cast<size_t>(index)];
    // Added to the row while still empty, because the setter below reaches the row as this label's
    // parent.
    parts.price = row->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 10}), {.tag = priceTag});
    parts.button = nullptr;
    setMetamorphoseTableViewItem(index);
    return row;
}

// Brings one row up to date with its wings' status without rebuilding it, so the list is not
// filled anew when wings are put on.
void MetamorphosisTab::setMetamorphoseTableViewItem(int index) {
    const WingsInfo& wings = wings_[static_cast<size_t>(index)];
    Row& parts = rows_[static_cast<size_t>(index)];
    SkLabelExtHTML* price = parts.price;
    Node* row = price ? price->parent() : nullptr;
    // Without its label or a parent the row is not on display, and there is nothing to update.
    if (!row) return;
    const Size size = row->size();
    const float textMiddle = size.width / 2 + GoodsCell::side / 2 + 2;
    price->setString(priceText(wings));
    // Placed again after each change of text, since its width moves the left corner.
    placeCorner(price, {textMiddle - price->width() / 2, priceBottom});

    const std::optional<RowButton> look = rowButtonFor(wings.status);
    if (!look) {
        row->removeTagged(buttonTag);
        // Forgotten along with the node, so that a later status with a button makes a new one.
        parts.button = nullptr;
        return;
    }
    SkButton* button = parts.button;
    if (!button) {
        // The handler keeps the row's index. That stays right because a new list rebuilds all
        // rows, and a refresh leaves their order alone.
        button = makeCaptionedButton(look->look, look->captions, [this, index] { onMatamorphoseButtonCall(index); });
        row->add(button, {.tag = buttonTag});
        parts.button = button;
    } else {
        recaption(*button, look->look, look->captions);
    }
    // Set both ways each time: a button reused from another status may still be disabled.
    button->setDisable(look->disabled);
    const Size buttonSize = button->size();
    // Worked out after the recaption, as the new look may have another size. The right and lower
    // edges stay 4 points inside the row.
    button->setPosition({size.width - buttonInset - buttonSize.width / 2, buttonInset + buttonSize.height / 2});
}

void MetamorphosisTab::reloadMetamorphoseTableView() {
    if (!list_) return;
    // Gives every wings an empty entry first; makeMetamorphoseTableViewItem writes into these by
    // index.
    rows_.assign(wings_.size(), {});
    std::vector<Node*> rows;
    for (int index = 0; index < static_cast<int>(wings_.size()); ++index) {
        rows.push_back(makeMetamorphoseTableViewItem(index));
    }
    list_->setCells(rows);
}

void MetamorphosisTab::onGetWingsSunRealDataCallBack(const WingsMetamorphosis& list) {
    // A second list replaces the first.
    wings_ = list.wings;
    // A list that comes while another tab is open is stored but not drawn, and it leaves the
    // shared figure and curIndex alone.
    if (!shown()) return;
    // If several wings are marked in use, the last one decides both curIndex and the figure; if
    // none is, both stay as they are.
    for (int index = 0; index < static_cast<int>(wings_.size()); ++index) {
        if (wings_[static_cast<size_t>(index)].status != WingsStatus::inUse) continue;
        host().curIndex = index;
        host().showWings(wings_[static_cast<size_t>(index)].id);
    }
    reloadMetamorphoseTableView();
}

void MetamorphosisTab::notifyForIndex(int row) {
    // The row number comes from the list on screen, so it is checked against wings_ before use. A
    // tap only dresses the figure and asks the server nothing.
    if (!shown() || row < 0 || row >= static_cast<int>(wings_.size())) return;
    host().showWings(wings_[static_cast<size_t>(row)].id);
}

void MetamorphosisTab::onMatamorphoseButtonCall(int row) {
    if (!shown() || row < 0 || row >= static_cast<int>(wings_.size())) return;
    // Remembered for the reply, when the window passes it back to wingsPutOn as the row.
    host().curIndex = row;
    // The list has taken the tap first and tried the row's wings on; until the server says that they are on, which it
    // may refuse (too little gold), the figure shows the wings worn.
    const auto worn = std::ranges::find(wings_, WingsStatus::inUse, &WingsInfo::status);
    if (worn != wings_.end())
        host().showWings(worn->id);
    else
        host().showWornWings();
    // Activating and putting on send the same request; the row's status is not told apart here.
    askAndWait(msg::wingsSunReal, 0, wings_[static_cast<size_t>(row)].id, 1);
}

void MetamorphosisTab::wingsPutOn(int32_t wingsId, int row) {
    const std::vector<int> worn = putOn(wings_, wingsId, row);
    // The record in wings_ has been dealt with by now even while the tab is hidden; only the
    // drawing is skipped.
    if (!shown() || !list_) return;
    // All rows are refreshed, not just the one pressed, because putting on one pair can also
    // change the row of the pair worn before.
    for (int index = 0; index < static_cast<int>(wings_.size()); ++index) setMetamorphoseTableViewItem(index);
    // When putOn names no row the figure keeps its wings; when it names several, the last is
    // shown.
    if (!worn.empty()) host().showWings(wings_[static_cast<size_t>(worn.back())].id);
}

SkButton* MetamorphosisTab::rowButton(int row) const {
    // Null for a row outside the list, such as -1, and for a row whose status gives it no button.
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)].button.get() : nullptr;
}

SkLabelExtHTML* MetamorphosisTab::priceLabel(int row) const {
    // A row without a price still returns its label, with an empty text.
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)].price.get() : nullptr;
}

}  // namespace nimbo
