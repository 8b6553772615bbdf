#include "windows/Selection.h"

#include "windows/GoodsCell.h"

namespace nimbo {

void markGoodsCell(Node& cell, bool chosen) {
    if (auto* goods = dynamic_cast<GoodsCell*>(&cell)) goods->setSelected(chosen);
}

void Selection::choose(int index, const std::function<Node*(int index)>& cellAt) {
    Node* chosen = cellAt(index);
    if (index == index_ && chosen) return;
    mark(cellAt(index_), false);
    index_ = chosen ? index : -1;
    mark(chosen, true);
}

void Selection::replaced(int index, Node& cell) {
    if (index == index_) mark(&cell, true);
}

void Selection::mark(Node* cell, bool chosen) const {
    if (cell && mark_) mark_(*cell, chosen);
}

}  // namespace nimbo
