#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

class SkButton;
class SkTextFieldExt;

struct CountPickerOptions {
    int maximum = 1;  ///< The count is held between 1 and this.
    int initial = 1;
    float width = 220;  ///< Of the row; the outer steppers sit 15 points in from its ends, the inner ones 48.
    int priority = priority::dialog;
    /// Raised while the keyboard is up, so that it does not hide the field; usually the dialog.
    Weak<Node> lifted;
    std::function<void(int count)> onChange;
};

/// The row of a count dialog: -10, -1, the typed count, +1 and +10. Steps keep the count within its limits; a typed
/// count is brought within them when the keyboard goes. Anchored at its lower left corner.
class CountPicker : public Node {
public:
    static constexpr float lift = 60;

    explicit CountPicker(CountPickerOptions options);

    int count() const { return count_; }
    /// The typed count brought within the limits, as when the keyboard goes: what a dialog confirmed with the
    /// keyboard still up sends.
    int settledCount();
    void setCount(int count);
    void setMaximum(int maximum);
    SkTextFieldExt& field() const { return *field_; }
    /// By the step: -10, -1, 1 or 10; null for any other.
    SkButton* stepper(int step) const;

private:
    void step(int by);
    void showCount();
    void keyboardWillShow();
    void keyboardWillHide();
    void keyboardDidHide();

    CountPickerOptions options_;
    SkTextFieldExt* field_ = nullptr;
    SkButton* minusTen_ = nullptr;
    SkButton* minusOne_ = nullptr;
    SkButton* plusOne_ = nullptr;
    SkButton* plusTen_ = nullptr;
    int count_ = 1;
    bool lifted_ = false;
};

}  // namespace nimbo
