#include "widgets/text/TTCounterDown.h"

#include "engine/text/StripLabel.h"

namespace nimbo {

TTCounterDownLabel::TTCounterDownLabel(int number, const TexturePtr& digits, Size digitSize)
    : ClipBox(digitSize), strip_(add(make<Node>())) {
    strip_->setSize(Size{digitSize.width, 10 * digitSize.height});
    const Size glyph{static_cast<int>(digitSize.width), static_cast<int>(digitSize.height)};
    for (int digit = 0; digits && digit <= 9; ++digit) {
        strip_->add(make<StripLabel>(std::to_string(digit), digits, glyph),
                    {.at = digitSize.at({0, digit}), .tag = digit});
    }
    setNumberDirect(number);
}

void TTCounterDownLabel::setNumber(int number, bool down) {
    if (number < 0 || number > 9 || number == number_) return;
    if (strip_->actionCount() > 0 || number_ == (down ? 9 : 0)) {
        setNumberDirect(number);
    } else {
        setNumberWithAnimation(number);
    }
}

void TTCounterDownLabel::setNumberDirect(int number) {
    number_ = number;
    strip_->stopActions();
    strip_->setPosition(stripPosition());
}

void TTCounterDownLabel::setNumberWithAnimation(int number) {
    number_ = number;
    strip_->stopActions();
    strip_->run(act::moveTo(playTime, stripPosition()));
}

TTCounterDown::TTCounterDown(int number, TexturePtr digits, Size digitSize)
    : digits_(std::move(digits)), digitSize_(digitSize), number_(number) {
    const std::vector<int> shown = getIntArray(number);
    setWheelCount(shown.size());
    for (size_t place = 0; place < shown.size(); ++place) wheels_[place]->setNumberDirect(shown[place]);
}

std::vector<int> TTCounterDown::getIntArray(int number) {
    std::vector<int> digits;
    for (; number > 0; number /= 10) digits.push_back(number % 10);
    return digits;
}

void TTCounterDown::setNumber(int number) {
    const std::vector<int> shown = getIntArray(number);
    setWheelCount(shown.size());
    for (size_t place = 0; place < shown.size(); ++place) wheels_[place]->setNumber(shown[place], number < number_);
    number_ = number;
}

void TTCounterDown::setPlayTime(float seconds) {
    playTime_ = seconds;
    for (TTCounterDownLabel* wheel : wheels_) wheel->playTime = seconds;
}

void TTCounterDown::setWheelCount(size_t count) {
    for (; wheels_.size() > count; wheels_.pop_back()) wheels_.back()->detach();
    while (wheels_.size() < count) {
        auto* wheel = add(make<TTCounterDownLabel>(0, digits_, digitSize_), {.tag = static_cast<int>(wheels_.size())});
        wheel->playTime = playTime_;
        wheels_.push_back(wheel);
    }
    for (size_t place = 0; place < count; ++place) wheels_[place]->setPosition(digitSize_.at({count - 1 - place, 0}));
}

}  // namespace nimbo
