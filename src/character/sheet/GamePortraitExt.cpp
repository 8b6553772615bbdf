/*
 * Puts up a modal dialog with three buttons for one worn item and turns the chosen button into a
 * request or another window. The constructor lays only a backdrop and a transparent holder;
 * makeAccessoriesForm fills the holder, and until then button() has no column to ask. The three
 * buttons share one handler, which closes the dialog before it acts.
 */
#include "character/sheet/GamePortraitExt.h"

#include "core/requests/GameApp.h"
#include "windows/Asking.h"
#include "windows/FeatureSeams.h"
#include "windows/OptionColumn.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr float columnLeft = 60;
constexpr int synthesisTab = 2;

}  // namespace

GamePortraitExt::GamePortraitExt() {
    makeModal(priority::dialog, StrayTap::closes);
    add(make<ColorLayer>(), {.tag = 0});
    holder_ = add(make<ColorLayer>(Rgba{255, 0, 0, 0}), {.tag = 1});
}

SkButton* GamePortraitExt::button(Button which) const {
    return column_ ? column_->button(which) : nullptr;
}

// May run again for another item: the holder is emptied first, and column_ then points at the new
// column.
void GamePortraitExt::makeAccessoriesForm(const GoodsInfo& item) {
    item_ = item;
    holder_->removeChildren();
    column_ = holder_->add(make<OptionColumn>(std::vector<ColumnOption>{
                               {1165, 1166, [this] { onAccessoriesCallBack(takeOff); }},
                               {1153, 1154, [this] { onAccessoriesCallBack(details); }},
                               {1161, 1162, [this] { onAccessoriesCallBack(synthesis); }},
                           }),
                           {.tag = 0});
    column_->setPosition({columnLeft, (holder_->height() - column_->height()) / 2});
    Node* name = holder_->add(makeNameTag(item_.name), {.tag = 1});
    name->setPosition({columnLeft + column_->width(), column_->position().y});
}

void GamePortraitExt::onAccessoriesCallBack(Button which) {
    // This copy, not item_, serves the steps after close(), so they need nothing of the closed
    // window.
    const GoodsInfo item = item_;
    close();
    switch (which) {
        case takeOff: GameApp::send_Item_UnEquip(item.goodsId); break;
        case details: askItemDetails(ItemSource::worn, item.slot, item.goodsId); break;
        case synthesis:
            // The cast gives null both when no window came back and when the window takes no
            // goods; nothing is sent then.
            if (auto* window = dynamic_cast<TakesGoods*>(gotoReinforcement(synthesisTab))) {
                window->sendGoodsToReinforcement(item, synthesisTab);
            }
            break;
    }
}

}  // namespace nimbo
