#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

class SkButton;

/// The square that a choice is ticked in, or the round one of a choice among several: as large as its picture and
/// anchored at its lower left corner.
class CheckBox : public Node {
public:
    explicit CheckBox(bool checked = false);

    bool checked() const { return checked_; }
    void setChecked(bool checked);

private:
    bool checked_ = false;
};

struct CheckOption {
    std::string text;  ///< Mark-up, white where it gives no colour.
    int textSize = 10;
    bool checked = false;
    bool boxOnRight = false;
    int priority = priority::window;
    /// With the new state, after the box has turned.
    std::function<void(bool checked)> onToggle;
};

/// A text beside its box, which a tap anywhere on the two turns. Placed by its centre, as every button is.
SkButton* makeCheckOption(CheckOption option);
/// The box of a button that `makeCheckOption` made; null for another.
CheckBox* checkBoxOf(SkButton& option);

}  // namespace nimbo
