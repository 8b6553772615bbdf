#pragma once

#include <functional>

namespace nimbo {

class Node;

/// How a list shows that one of its cells or rows is the chosen one.
using SelectionMark = std::function<void(Node& cell, bool chosen)>;

/// A goods cell's own frame; any other node is left as it is.
void markGoodsCell(Node& cell, bool chosen);
/// A row that shows it is chosen by its ground, the sprite tagged `groundTag`: the picture `chosenPicture` while it is
/// chosen, `picture` otherwise. A row without that sprite is left as it is.
SelectionMark markGround(int groundTag, int picture, int chosenPicture);

/// The one chosen cell of a list, kept by the list: choosing another moves the mark, new cells forget it, and a cell
/// put in the place of the chosen one takes it.
class Selection {
public:
    explicit Selection(SelectionMark mark) : mark_(std::move(mark)) {}

    /// -1 for none.
    int index() const { return index_; }
    /// Marks the cell at `index` and unmarks the one before; -1, or a place without a cell, leaves none marked.
    void choose(int index, const std::function<Node*(int index)>& cellAt);
    /// The cells are gone: none is chosen.
    void forget() { index_ = -1; }
    /// A cell has been put in the place of the one at `index`.
    void replaced(int index, Node& cell);

private:
    void mark(Node* cell, bool chosen) const;

    SelectionMark mark_;
    int index_ = -1;
};

}  // namespace nimbo
