#pragma once

#include "core/data/GoodsInfo.h"
#include "windows/Window.h"

namespace nimbo {

class OptionColumn;
class SkButton;

/// What can be done to a worn item: take it off, read its details, or take it to the enhancement window. It keeps a
/// copy of the item; a touch beside its buttons closes it.
class GamePortraitExt : public Window {
public:
    enum Button { takeOff, details, synthesis };

    GamePortraitExt();

    void makeAccessoriesForm(const GoodsInfo& item);
    const GoodsInfo& goods() const { return item_; }
    /// Null before the form is made.
    SkButton* button(Button which) const;

private:
    void onAccessoriesCallBack(Button which);

    GoodsInfo item_;
    Node* holder_ = nullptr;
    OptionColumn* column_ = nullptr;
};

}  // namespace nimbo
