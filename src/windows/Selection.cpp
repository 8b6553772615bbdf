/*
 * Moves the mark between a list's cells, keeping just an index and asking the caller's function
 * for the cells themselves.
 */
#include "windows/Selection.h"

#include "engine/draw/Sprite.h"
#include "widgets/Pictures.h"
#include "windows/GoodsCell.h"

namespace nimbo {

void markGoodsCell(Node& cell, bool chosen) {
    if (auto* goods = dynamic_cast<GoodsCell*>(&cell)) goods->setSelected(chosen);
}

SelectionMark markGround(int groundTag, int picture, int chosenPicture) {
    return [=](Node& row, bool chosen) {
        auto* ground = row.childAs<Sprite>(groundTag);
        if (!ground) return;
        if (TexturePtr texture = getTexture(npic(chosen ? chosenPicture : picture))) ground->setTexture(texture);
    };
}

void Selection::choose(int index, const std::function<Node*(int index)>& cellAt) {
    Node* chosen = cellAt(index);
    // Choosing the marked cell again does nothing. After its cell has been replaced by a new one,
    // forget or replaced has to come first, or the new cell stays unmarked.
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
