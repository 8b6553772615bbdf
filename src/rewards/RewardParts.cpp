#include "rewards/RewardParts.h"

#include "core/data/CommonGoodsInfo.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Layer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"

namespace nimbo {
namespace {

constexpr int stampTag = 11;

Sprite* face(int background, int caption) {
    return getCaptionedSprite(npic(background), caption > 0 ? npic(caption) : std::string());
}

}  // namespace

SkButton* makeFaceButton(const FaceLook& look, std::function<void()> onClick, int priority) {
    auto* button = make<SkButton>(priority, std::move(onClick));
    if (look.disabled > 0) button->setImageForState(face(look.disabled, look.disabledCaption), ButtonState::disabled);
    if (look.pressed > 0) button->setImageForState(face(look.pressed, look.pressedCaption), ButtonState::pressed);
    button->setImageForState(face(look.normal, look.normalCaption), ButtonState::normal);
    return button;
}

void setDisabledFace(SkButton& button, int background, int caption) {
    const bool shown = button.disabled();
    button.setImageForState(face(background, caption), ButtonState::disabled);
    if (shown) button.setState(ButtonState::disabled);
}

GoodsCell* makeGoodsForm(const CommonGoodsInfo* goods, bool selected, bool signedIn) {
    auto* cell = make<GoodsCell>(goods ? GoodsLook::of(*goods) : GoodsLook{});
    cell->setSelected(selected);
    if (signedIn) stampSigned(*cell);
    return cell;
}

void stampSigned(GoodsCell& cell) {
    if (Node* stamp = cell.child(stampTag)) {
        stamp->setVisible(true);
        return;
    }
    auto* veil = cell.add(make<ColorLayer>(Rgba{128, 128, 128, 128}, cell.size()), {.z = stampTag, .tag = stampTag});
    addCentered(veil, getSprite(npic(2000)));
}

bool isStamped(const Node& cell) {
    const Node* stamp = cell.child(stampTag);
    return stamp && stamp->visible();
}

CellGrid::CellGrid(CellGridOptions options) : options_(std::move(options)) {
    setSize({options_.width, options_.viewHeight});
    view_ = add(make<ScrollView>(size(), ScrollDirection::vertical));
    view_->setTouchPriority(options_.priority);
    table_ = make<GameTableView>(TableOptions{.frame = {{}, size()}, .priority = options_.priority});
    table_->notifyForIndex = [this](int previous, int current) {
        if (options_.onTap && current >= 0) options_.onTap(previous, current);
    };
    view_->setContainer(table_);
}

void CellGrid::setCells(const std::vector<Node*>& cells) {
    table_->removeChildren();
    table_->currentIndex = GameTableView::noRow;
    table_->previousIndex = GameTableView::noRow;
    cells_.clear();
    const int columns = std::max(options_.columns, 1);
    const float gap = (options_.width - columns * GoodsCell::side) / (columns + 1);
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const float height = std::max(rows * GoodsCell::side, options_.viewHeight);
    table_->setSize({options_.width, height});
    for (size_t index = 0; index < cells.size(); ++index) {
        const int at = static_cast<int>(index);
        const Point corner{gap + (at % columns) * (GoodsCell::side + gap),
                           height - (at / columns + 1) * GoodsCell::side};
        table_->add(cells[index], {.at = corner, .tag = at});
        cells_.emplace_back(cells[index]);
    }
    view_->scrollToTop();
}

Node* CellGrid::cell(int index) const {
    return index >= 0 && index < cellCount() ? cells_[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace nimbo
