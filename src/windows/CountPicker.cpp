#include "windows/CountPicker.h"

#include <algorithm>
#include <charconv>

#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkTextFieldExt.h"

namespace nimbo {
namespace {

constexpr float outerInset = 15;
constexpr float innerInset = 48;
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

int parseCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

}  // namespace

CountPicker::CountPicker(CountPickerOptions options) : options_(std::move(options)) {
    options_.maximum = std::max(options_.maximum, 1);
    auto makeStepper = [this](const Stepper& look) {
        SkButton* button = getButton(
            {.normal = npic(1876), .priority = options_.priority, .onClick = [this, by = look.by] { step(by); }});
        button->setImageForState(getCaptionedSprite(npic(1876), npic(look.caption)), ButtonState::normal);
        button->setImageForState(getCaptionedSprite(npic(1877), npic(look.disabledCaption)), ButtonState::disabled);
        return button;
    };
    minusTen_ = makeStepper(minusTenLook);
    minusOne_ = makeStepper(minusOneLook);
    plusOne_ = makeStepper(plusOneLook);
    plusTen_ = makeStepper(plusTenLook);

    field_ = make<SkTextFieldExt>(TextFieldOptions{.background = npic(1875),
                                                   .text = "1",
                                                   .priority = options_.priority,
                                                   .digitalOnly = true,
                                                   .textNumLimited = 6});
    const float rowHeight = std::max(field_->height(), minusOne_->height());
    setSize({options_.width, rowHeight});
    const float middle = rowHeight / 2;
    add(minusTen_, {.at = {outerInset + minusTen_->width() / 2, middle}});
    add(minusOne_, {.at = {innerInset + minusOne_->width() / 2, middle}});
    add(plusOne_, {.at = {width() - innerInset - plusOne_->width() / 2, middle}});
    add(plusTen_, {.at = {width() - outerInset - plusTen_->width() / 2, middle}});
    add(field_, {.at = {(width() - field_->width()) / 2, middle - field_->height() / 2}});

    field_->notifyKeyboardWillShow = [this](const KeyboardChange&) { keyboardWillShow(); };
    field_->notifyKeyboardWillHide = [this](const KeyboardChange&) { keyboardWillHide(); };
    field_->notifyKeyboardDidHide = [this](const KeyboardChange&) { keyboardDidHide(); };
    setCount(options_.initial);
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

void CountPicker::setMaximum(int maximum) {
    options_.maximum = std::max(maximum, 1);
    setCount(count_);
}

void CountPicker::setCount(int count) {
    const int held = std::clamp(count, 1, options_.maximum);
    const bool changed = held != count_;
    count_ = held;
    showCount();
    if (changed && options_.onChange) options_.onChange(count_);
}

int CountPicker::settledCount() {
    setCount(parseCount(field_->getTextFieldString()));
    return count_;
}

void CountPicker::step(int by) {
    // A step down of ten from ten or less lands on one, as a step up lands on the maximum.
    setCount(count_ + by);
}

void CountPicker::showCount() {
    field_->setTextFieldString(std::to_string(count_));
    minusOne_->setDisable(count_ < 2);
    minusTen_->setDisable(count_ < 11);
    plusOne_->setDisable(count_ >= options_.maximum);
    plusTen_->setDisable(count_ >= options_.maximum);
}

void CountPicker::keyboardWillShow() {
    Node* lifted = options_.lifted.get();
    if (!lifted || lifted_) return;
    lifted_ = true;
    lifted->run(act::moveBy(liftSeconds, {0, lift}));
}

void CountPicker::keyboardWillHide() {
    Node* lifted = options_.lifted.get();
    if (!lifted || !lifted_) return;
    lifted_ = false;
    lifted->run(act::moveBy(liftSeconds, {0, -lift}));
}

void CountPicker::keyboardDidHide() {
    setCount(parseCount(field_->getTextFieldString()));
    showCount();
}

}  // namespace nimbo
