/*
 * Gathers the pet food from the bag, lays it out as a paged grid and feeds the item that is tapped
 * twice. knapsack takes the copies and counts the pages before showKnapsack builds the frame and
 * cells from them; taps then arrive at notifyForIndex. A cell's index is its position in goods_,
 * so that list must keep its order while the grid stands.
 */
#include "pets/food/GamePetLayerExt.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{244, 202};
constexpr Point gridCorner{12, 12};
constexpr float cell = GoodsCell::side;
constexpr int columns = 4, rows = 3;
constexpr int synopsisTag = 3;

}  // namespace

GamePetLayerExt::GamePetLayerExt() {
    makeModal(priority::dialog);
}

void GamePetLayerExt::knapsack(int32_t petId) {
    petId_ = petId;
    goods_.clear();
    for (const auto& [slot, item] : GameData::getInstance().getGoodsMap(playerGoodsLocationType::bag).snapshot()) {
        if (item.isEmpty || item.kind != petFood) continue;
        GoodsInfo copy{.isEmpty = false, .cellState = CellState::open};
        goodsInfoAttCpy(copy, item);
        goods_.push_back(copy);
    }
    const int count = static_cast<int>(goods_.size());
    // Rounds up to whole pages: 13 foods give (13 + 11) / 12 = 2. With no food the division gives
    // 0, which is raised to 1 so that the grid still has a page of cells and a cell 0 for the
    // guide.
    pages_ = std::max(1, (count + perPage - 1) / perPage);
    showKnapsack();
}

void GamePetLayerExt::showKnapsack() {
    // The old frame, grid and name strip go with the children, so the selection and the strip's
    // pointer are reset with them; a kept selection would make the first tap on that cell count as
    // the second.
    removeChildren();
    selected_ = -1;
    synopsis_ = nullptr;
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .inner = {frameSize.width - 12, frameSize.height - 22},
                                    .innerBottom = 6,
                                    .priority = priority::dialog,
                                    .onClose = [this] { close(); }});
    frame_->add(getSkScale9Tile(npic(1053), {frameSize.width - 18, frameSize.height - 28}), {.at = {9, 9}, .z = -1});

    grid_ = frame_->add(make<PagedGrid>(PagedGridOptions{.columns = columns,
                                                         .rows = rows,
                                                         .cell = {cell, cell},
                                                         .gap = {0, 0},
                                                         .priority = priority::dialog,
                                                         .onTap = [this](int index) { notifyForIndex(index); }}),
                        {.z = 1});
    placeCorner(grid_, gridCorner);
    std::vector<Node*> cells;
    // Cells past the last food get a blank look, so the last page is filled up to twelve.
    for (int index = 0; index < pages_ * perPage; ++index) {
        cells.push_back(
            make<GoodsCell>(index < static_cast<int>(goods_.size()) ? GoodsLook::of(goods_[index]) : GoodsLook{}));
    }
    grid_->setCells(cells);
    guide().offer({22, 7}, 106, guideBox(grid_->cell(0)));
}

Node* GamePetLayerExt::makeSynopsisForm(const GoodsInfo* item) {
    // Without an item the strip comes back empty rather than null, so the caller can read its
    // height and add it without a check.
    auto* strip = make<Node>();
    if (!item || item->isEmpty) return strip;
    auto* name = make<SkLabelExtHTML>(item->name, RichTextStyle{.size = 14});
    strip->setSize({name->width() + 4, name->height() + 4});
    strip->add(name, {.at = {2, 2}, .z = 1});
    strip->add(getSkScale9Tile(pic(1021), strip->size()));
    return strip;
}

void GamePetLayerExt::notifyForIndex(int index) {
    const bool hasFood = index >= 0 && index < static_cast<int>(goods_.size());
    // A second tap on the same cell feeds; on a blank cell it does nothing, and the picker stays
    // open.
    if (index == selected_) {
        if (!hasFood) return;
        askAndWait(msg::petFeed, &GameApp::send_PetFeed, petId_, goods_[index].slot);
        close();
        return;
    }
    grid_->select(index);
    selected_ = index;

    discard(synopsis_);
    synopsis_ = makeSynopsisForm(hasFood ? &goods_[index] : nullptr);
    // The strip hangs from the lower edge of the tapped cell, counted within its page. Index 17 is
    // column 17 % 4 = 1 and row (17 / 4) % 3 = 1 from the top; as y runs upwards, that cell's
    // lower edge is (3 - 1 - 1) cells above the grid's corner.
    const float x = (index % columns) * cell + gridCorner.x;
    const float y = (rows - 1 - (index / columns) % rows) * cell + gridCorner.y - synopsis_->height();
    frame_->add(synopsis_, {.at = {x, y}, .z = 5, .tag = synopsisTag});
}

}  // namespace nimbo
