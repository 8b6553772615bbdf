/*
 * Lets the player choose a number by step buttons or by typing, and keeps it between two limits.
 * Steps and typed text both go through setCount, which clamps the value, shows it, and reports it
 * when it differs. Typed text counts only once settledCount reads it, which happens when the
 * keyboard has gone or when the owner asks. While the keyboard is up, the node given as lifted is
 * moved out of its way.
 */
#include "windows/CountPicker.h"

#include <algorithm>
#include <charconv>

#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkTextFieldExt.h"

namespace nimbo {
namespace {

constexpr float outerInset = 15;
constexpr float liftSeconds = 0.3f;

struct Stepper {
    int by;
    int caption;
    int disabledCaption;
};

constexpr Stepper minusTenLook{-10, 1883, 1884};
constexpr Stepper minusOneLook{-1, 1871, 1872};
constexpr Stepper plusOneLook{1, 1873, 1874};
constexpr Stepper plusTenLook{10, 1878, 1879};

// Reads the leading digits and ignores what follows, so "12a" gives 12. Text without a leading
// number, or a number too large for 64 bits, gives 0, which setCount then brings within the
// limits.
int64_t parseCount(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

}  // namespace

CountPicker::CountPicker(CountPickerOptions options) : options_(std::move(options)) {
    // std::clamp needs a lower limit that is not above the upper one. A maximum of 0 with a
    // minimum of 1 thus holds the count at 1.
    options_.maximum = std::max(options_.maximum, options_.minimum);
    // Makes a stepper with its caption drawn on a shared background. The bare background that the
    // button is created with is replaced at once by the captioned one.
    auto makeStepper = [this](const Stepper& look) {
        SkButton* button = getButton(
            {.normal = npic(1876), .priority = options_.priority, .onClick = [this, by = look.by] { step(by); }});
        button->setImageForState(getCaptionedSprite(npic(1876), npic(look.caption)), ButtonState::normal);
        button->setImageForState(getCaptionedSprite(npic(1877), npic(look.disabledCaption)), ButtonState::disabled);
        return button;
    };
    auto makePicture = [this](int picture, int by) {
        return getButton({.normal = npic(picture),
                          .pressed = npic(picture + 1),
                          .priority = options_.priority,
                          .onClick = [this, by] { step(by); }});
    };
    const CountPickerLook& look = options_.look;
    // Each side is chosen by itself, so a look may give a picture for one and leave the other
    // captioned.
    minusOne_ = look.minus > 0 ? makePicture(look.minus, -1) : makeStepper(minusOneLook);
    plusOne_ = look.plus > 0 ? makePicture(look.plus, 1) : makeStepper(plusOneLook);
    if (options_.steps == Steps::onesAndTens) {
        minusTen_ = makeStepper(minusTenLook);
        plusTen_ = makeStepper(plusTenLook);
    }

    field_ = make<SkTextFieldExt>(TextFieldOptions{.background = npic(look.field),
                                                   .text = std::to_string(options_.initial),
                                                   .priority = options_.priority,
                                                   .digitalOnly = true,
                                                   .textNumLimited = options_.digits});
    const float rowHeight = std::max(field_->height(), minusOne_->height());
    setSize({options_.width, rowHeight});
    const float middle = rowHeight / 2;
    if (minusTen_) add(minusTen_, {.at = {outerInset + minusTen_->width() / 2, middle}});
    add(minusOne_, {.at = {options_.innerInset + minusOne_->width() / 2, middle}});
    add(plusOne_, {.at = {width() - options_.innerInset - plusOne_->width() / 2, middle}});
    if (plusTen_) add(plusTen_, {.at = {width() - outerInset - plusTen_->width() / 2, middle}});
    // The field is placed by its lower left corner and the buttons by their centres, hence the
    // half sizes taken off here.
    add(field_, {.at = {(width() - field_->width()) / 2, middle - field_->height() / 2}});
    if (options_.plate) {
        if (Sprite* plate = add(getSprite(npic(1218)), {.at = {width() / 2, middle}, .z = -1})) {
            if (Sprite* caption = getSprite(npic(1096)))
                plate->add(caption, {.at = {plate->width() / 2, caption->height() / 2 + 3}});
        }
    }

    field_->notifyKeyboardWillShow = [this](const KeyboardChange&) { keyboardWillShow(); };
    field_->notifyKeyboardWillHide = [this](const KeyboardChange&) { keyboardWillHide(); };
    // Settles after the keyboard has gone, not on each key, so that a number half typed is not
    // clamped under the player's fingers.
    field_->notifyKeyboardDidHide = [this](const KeyboardChange&) { settledCount(); };
    // Set directly rather than through setCount, so that onChange is not called during
    // construction. showCount then replaces the field's initial text with the clamped count.
    count_ = std::clamp(options_.initial, options_.minimum, options_.maximum);
    showCount();
}

SkButton* CountPicker::stepper(int step) const {
    switch (step) {
        case -10: return minusTen_;
        case -1: return minusOne_;
        case 1: return plusOne_;
        case 10: return plusTen_;
        default: return nullptr;
    }
}

void CountPicker::setCount(int64_t count) {
    const int64_t held = std::clamp(count, options_.minimum, options_.maximum);
    const bool changed = held != count_;
    count_ = held;
    // Shown even when the count is the same, since the field may hold other text: with 5 held at a
    // maximum of 5, a typed 99 clamps to 5 and must still be overwritten.
    showCount();
    if (changed && options_.onChange) options_.onChange(count_);
}

int64_t CountPicker::typedCount() const {
    return parseCount(field_->getTextFieldString());
}

int64_t CountPicker::settledCount() {
    setCount(typedCount());
    return count_;
}

void CountPicker::step(int by) {
    // A step down of ten from ten or less lands on the minimum, as a step up lands on the maximum.
    setCount(count_ + by);
}

void CountPicker::showCount() {
    field_->setTextFieldString(std::to_string(count_));
    minusOne_->setDisable(count_ <= options_.minimum);
    plusOne_->setDisable(count_ >= options_.maximum);
    // Ten less has to leave one at least, whatever the minimum.
    if (minusTen_) minusTen_->setDisable(count_ <= 10);
    if (plusTen_) {
        // With a maximum of 25, untilFull allows the step at 20 and lands on 25, while whileTenFit
        // allows it up to 15 and disables it from 16.
        plusTen_->setDisable(options_.plusTen == PlusTen::untilFull ? count_ >= options_.maximum
                                                                    : count_ > options_.maximum - 10);
    }
}

// The flag pairs each raise with one lowering. The moves are relative, so a second raise without a
// lowering between them would shift the node by another 60 points.
void CountPicker::keyboardWillShow() {
    Node* lifted = options_.lifted.get();
    if (!lifted || lifted_) return;
    lifted_ = true;
    lifted->run(act::moveBy(liftSeconds, {0, lift}));
}

void CountPicker::keyboardWillHide() {
    // The reference is weak: if the node has gone while the keyboard was up, there is nothing to
    // lower.
    Node* lifted = options_.lifted.get();
    if (!lifted || !lifted_) return;
    lifted_ = false;
    lifted->run(act::moveBy(liftSeconds, {0, -lift}));
}

}  // namespace nimbo
