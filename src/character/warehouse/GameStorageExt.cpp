/*
 * Lets the player act on one item of the store, in two stages that share a single form layer. The
 * first is a column of actions with the item's name beside it; taking out and viewing send their
 * request and close the pop-up. Splitting clears the layer and puts a dialog with a count picker
 * in its place, which sends the count when confirmed. While that dialog is up the warehouse is
 * raised above the other windows, and leaving the pop-up lowers it again.
 */
#include "character/warehouse/GameStorageExt.h"

#include <algorithm>

#include "character/warehouse/GameStorage.h"
#include "core/requests/GameApp.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/DialogFrame.h"
#include "windows/GoodsCell.h"
#include "windows/OptionColumn.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

enum LayerChild { panelTag = 0, columnTag = 11, nameTag = 12 };
enum PanelChild { cellTag = 23, goodsNameTag = 24, pickerTag = 26, confirmTag = 31, cancelTag = 32 };

constexpr float columnLeft = 60;

}  // namespace

GameStorageExt::GameStorageExt(GameStorage& storage) : storage_(&storage) {
    makeModal(priority::dialog, StrayTap::closes);
    add(make<ColorLayer>(), {.tag = 0});
    form_ = add(make<ColorLayer>(), {.z = 1, .tag = 1});
}

SkButton* GameStorageExt::button(StorageAction action) const {
    return column_ ? column_->button(static_cast<int>(action)) : nullptr;
}

void GameStorageExt::showChoice(const GoodsInfo& item) {
    // Works on a copy from here on, so the requests carry the id and slot that the item had when
    // it was tapped, even if its cell changes meanwhile.
    goods_ = item;
    form_->removeChildren();
    // button() asks the column by the action's number, so the order of these options and the
    // values of StorageAction belong together.
    const std::vector<ColumnOption> options{
        {1692, 1693, [this] { onButtonNodeCallBack(StorageAction::takeOut); }},
        {1155, 1156, [this] { onButtonNodeCallBack(StorageAction::split); }},
        {1153, 1154, [this] { onButtonNodeCallBack(StorageAction::view); }},
    };
    column_ = form_->add(make<OptionColumn>(options), {.z = columnTag, .tag = columnTag});
    // By the screen, wherever the warehouse stands.
    const Point corner = toLocal({columnLeft, (windowSize().height - column_->height()) / 2});
    column_->setPosition(corner);
    Node* name = form_->add(makeNameTag(goods_.name), {.z = nameTag, .tag = nameTag});
    name->setPosition(corner + Point{column_->width(), 0});
}

void GameStorageExt::onButtonNodeCallBack(StorageAction action) {
    const GoodsInfo item = goods_;
    switch (action) {
        case StorageAction::takeOut: GameApp::send_StorageGet(item.goodsId, item.slot); break;
        case StorageAction::view: askItemDetails(ItemSource::storage, item.slot, item.goodsId); break;
        // Returns instead of breaking, because the close() below would take down the dialog that
        // has just been built.
        case StorageAction::split: onSplitButtonCallBack(); return;
    }
    close();
}

void GameStorageExt::onSplitButtonCallBack() {
    raiseStorage(true);
    form_->removeChildren();
    // The column went with the layer's children; cleared, the pointer makes button() answer null
    // instead of reaching into a removed node.
    column_ = nullptr;

    auto* panel = form_->add(make<DialogFrame>(DialogOptions{.title = 1048, .onStrayTap = [this] { close(); }}),
                             {.tag = panelTag});
    const Size size = panel->size();

    auto* cell = panel->add(make<GoodsCell>(GoodsLook::of(goods_)), {.tag = cellTag});
    // Half a side is taken off so that the cell's middle stands at x = 60. The name below is
    // centred on the cell's middle height in the same way.
    placeCorner(cell, {60 - GoodsCell::side / 2, 90});
    auto* name = panel->add(make<SkLabelExtHTML>(goods_.name, RichTextStyle{.size = 14,
                                                                            .color = {80, 29, 12},
                                                                            .wrap = {size.width / 2, 0},
                                                                            .priority = priority::dialog}),
                            {.tag = goodsNameTag});
    placeCorner(name, {95, 90 + GoodsCell::side / 2 - name->height() / 2});

    // The maximum is the stack's count held between 1 and mostOnWire: a stack of 5 gives 5, and a
    // count of 0 still gives 1.
    picker_ = panel->add(make<CountPicker>(CountPickerOptions{.maximum = std::clamp<int>(goods_.count, 1, mostOnWire),
                                                              .plusTen = PlusTen::whileTenFit,
                                                              .digits = 2,
                                                              .width = size.width,
                                                              .lifted = Weak<Node>(this)}),
                         {.tag = pickerTag});
    placeCorner(picker_, {0, 64 - picker_->height() / 2});

    confirm_ = makeDialogButton(1107, ButtonLook::plain, [this] { onSureButtonCallBack(); });
    panel->add(confirm_, {.at = {70, confirm_->height() / 2 + 10}, .tag = confirmTag});
    cancel_ = makeDialogButton(1105, ButtonLook::refuse, [this] { close(); });
    panel->add(cancel_, {.at = {size.width - 70, cancel_->height() / 2 + 10}, .tag = cancelTag});
}

void GameStorageExt::onSureButtonCallBack() {
    // A count typed with the keyboard still up is brought within the limits first.
    const int64_t count = picker_->settledCount();
    // The count leaves as a signed byte, which is why the picker's maximum is bounded. A count of
    // 0 sends nothing, and the pop-up closes all the same.
    if (count > 0) GameApp::send_StorageSplit(goods_.goodsId, goods_.slot, static_cast<int8_t>(count));
    close();
}

void GameStorageExt::raiseStorage(bool raised) {
    if (GameStorage* storage = storage_.get(); storage && storage->parent()) {
        storage->setZ(raised ? GameStorage::raisedZ : GameStorage::ownZ);
    }
}

// Also runs when the split dialog was never opened; the warehouse is then just given its own z of
// 9 again. Nothing happens if it is gone or has no parent.
void GameStorageExt::left() {
    raiseStorage(false);
    Window::left();
}

}  // namespace nimbo
