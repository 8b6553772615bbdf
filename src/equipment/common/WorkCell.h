#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace nimbo {

class GoodsCell;
class SkButton;

/// A cell of the enhancement and gem windows' work panels: the form of the record drawn in it, under a button of its
/// size that takes taps only while a record is drawn. Anchored at its lower left corner.
class WorkCell : public Node {
public:
    /// `hint` is a picture shown while the cell is empty.
    WorkCell(int touchPriority, std::function<void()> onTap, std::string_view hint = {});

    /// Takes the form and the button's state.
    void show(GoodsCell* form, bool enabled);
    void clear();
    GoodsCell* form() const { return form_; }
    SkButton& button() const { return *button_; }
    bool enabled() const;

private:
    Node* hint_ = nullptr;
    GoodsCell* form_ = nullptr;
    SkButton* button_ = nullptr;
};

}  // namespace nimbo
