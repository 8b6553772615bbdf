#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

class SkButton;
class SkTextFieldExt;

/// When the +10 button may be pressed.
enum class PlusTen {
    untilFull,    ///< Until the count is at its most; a step lands there.
    whileTenFit,  ///< Only while ten more fit under the most.
};

/// Which step buttons the row has.
enum class Steps { onesAndTens, ones };

/// The pictures of the row: by default captioned steppers and the count dialogs' field. A look with pictures of its
/// own for the minus and plus buttons draws each as it is, followed by its pressed form's number.
struct CountPickerLook {
    int minus = 0;
    int plus = 0;
    int field = 1875;
};

struct CountPickerOptions {
    int64_t minimum = 1;  ///< 0 or 1: whether a dialog may hold nothing.
    int64_t maximum = 1;  ///< The count is held between the minimum and this.
    int64_t initial = 1;
    Steps steps = Steps::onesAndTens;
    PlusTen plusTen = PlusTen::untilFull;
    int digits = 6;     ///< How many may be typed.
    bool plate = true;  ///< The plate behind the field, which names the row.
    float width = 220;  ///< Of the row; the outer steppers sit 15 points in from its ends, the inner ones 48.
    float innerInset = 48;
    CountPickerLook look;
    int priority = priority::dialog;
    /// Raised while the keyboard is up, so that it does not hide the field; usually the dialog.
    Weak<Node> lifted;
    std::function<void(int64_t count)> onChange;
};

/// The row of a count dialog: -10, -1, the typed count, +1 and +10. Steps keep the count within its limits; a typed
/// count is brought within them when the keyboard goes. Anchored at its lower left corner.
class CountPicker : public Node {
public:
    static constexpr float lift = 60;

    explicit CountPicker(CountPickerOptions options);

    int64_t count() const { return count_; }
    /// What the field holds as it stands, before it is brought within the limits: 0 for nothing typed.
    int64_t typedCount() const;
    /// The typed count brought within the limits, as when the keyboard goes: what a dialog confirmed with the
    /// keyboard still up sends.
    int64_t settledCount();
    void setCount(int64_t count);
    SkTextFieldExt& field() const { return *field_; }
    /// By the step: -10, -1, 1 or 10; null for any other, and for a step the row does not have.
    SkButton* stepper(int step) const;

private:
    void step(int by);
    void showCount();
    void keyboardWillShow();
    void keyboardWillHide();

    CountPickerOptions options_;
    SkTextFieldExt* field_ = nullptr;
    SkButton* minusTen_ = nullptr;
    SkButton* minusOne_ = nullptr;
    SkButton* plusOne_ = nullptr;
    SkButton* plusTen_ = nullptr;
    int64_t count_ = 1;
    bool lifted_ = false;
};

}  // namespace nimbo
