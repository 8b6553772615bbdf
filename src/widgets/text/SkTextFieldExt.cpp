#include "widgets/text/SkTextFieldExt.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/services/Notifications.h"
#include "widgets/Notify.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

constexpr int backgroundZ = 100002, inputZ = 100004;
constexpr int blinkAction = 100000;
constexpr float clearTextSeconds = 0.8f;
constexpr std::string_view starTimer = "stars";

bool allDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void takeKeyboardFromBeneath(const Node& cover) {
    TextReceiver* typing = keyboard().receiver();
    if (!typing) return;
    for (const Node* node = dynamic_cast<const Node*>(typing); node; node = node->parent()) {
        if (node == &cover) return;
    }
    keyboard().detach(*typing);
}

SkTextFieldExt::SkTextFieldExt(const TextFieldOptions& options)
    : password(options.password), digitalOnly(options.digitalOnly), textNumLimited(options.textNumLimited) {
    Sprite* background = options.background.empty() ? nullptr : getSprite(options.background);
    setSize(options.frame.size == Size{} ? sizeOf(background) : options.frame.size);
    setPosition(options.frame.origin);
    setBackgroundNode(background);

    const TextStyle style{
        .size = options.fontSize, .color = options.color, .box = {width(), 0}, .align = options.align};
    input_ = add(make<TextField>("", style), {.at = size().center(), .z = inputZ});
    input_->filters = {.attach = [this] { return armed_; },
                       .detach = [this] { return mayEndInput(); },
                       .insert = [this](std::string_view text) { return mayInsert(text); },
                       .erase = [this](std::string_view) { return mayErase(); }};
    setPlaceHolder(options.placeholder);
    setTextFieldString(options.text);

    listenForTouches({.priority = options.priority});
    listen(keyboard().changed, [this](const KeyboardChange& change) { keyboardChanged(change); });
    listen(notifications().named(forceKeyboardHideEvent), [this] { forceKeyboardHide(); });
}

void SkTextFieldExt::setTextFieldString(std::string_view text) {
    if (!password) return input_->setText(text);
    realText_ = text;
    showStars();
}

void SkTextFieldExt::setPlaceHolder(std::string_view text) {
    placeholder_ = text;
    input_->setPlaceholder(placeholder_, placeholderColor_);
}

void SkTextFieldExt::setColorSpaceHolder(Rgb color) {
    placeholderColor_ = color;
    input_->setPlaceholder(placeholder_, placeholderColor_);
}

void SkTextFieldExt::setBackgroundNode(Node* background) {
    discard(background_);
    background_ = add(background, {.at = size().center(), .anchor = anchor::center, .z = backgroundZ});
}

void SkTextFieldExt::startAnimation() {
    if (input_->runsAction(blinkAction)) return;
    input_->run(act::forEver(act::sequence({act::fadeOut(0.25f), act::fadeIn(0.25f), act::wait(1)})), blinkAction);
}

void SkTextFieldExt::stopAnimation() {
    input_->stopAction(blinkAction);
    input_->setOpacity(255);
}

void SkTextFieldExt::forceKeyboardHide() {
    didEnter_ = true;
    input_->detachKeyboard();
}

std::optional<Rect> SkTextFieldExt::clipArea() const {
    return clipsToBounds ? ClipBox::clipArea() : std::nullopt;
}

bool SkTextFieldExt::contains(const Touch& touch) const {
    return worldBounds().contains(touch.location) && !clippedAt(touch.location);
}

bool SkTextFieldExt::touchBegan(const Touch& touch) {
    if (!editable || touchDispatch || !shown()) return false;
    if (contains(touch)) return true;
    didEnter_ = false;
    stopAnimation();
    return false;
}

void SkTextFieldExt::touchEnded(const Touch& touch) {
    if (!contains(touch)) return;
    if (password && !realText_.empty()) {
        setTextFieldString("");
        input_->setText(" ");  // Keeps the placeholder away.
    }
    takeKeyboard();
}

void SkTextFieldExt::takeKeyboard() {
    didEnter_ = false;
    armed_ = true;
    if (input_->attachKeyboard()) startAnimation();
}

bool SkTextFieldExt::mayInsert(std::string_view text) {
    if (text == "\n") {
        didEnter_ = true;
        if (password) showStars();
        return true;
    }
    startAnimation();
    if (digitalOnly && !allDigits(text)) return false;
    if (textNumLimited > 0 && std::ssize(getTextFieldString()) + std::ssize(text) > textNumLimited) return false;
    if (password) {
        // The input then shows the new text in the clear, behind the stars.
        input_->setText(std::string(realText_.size(), '*'));
        realText_ += text;
        if (!hasTimer(starTimer))
            after(
                clearTextSeconds, [this] { showStars(); }, starTimer);
    }
    return true;
}

bool SkTextFieldExt::mayErase() {
    if (!password) return true;
    setTextFieldString(std::string(utf8::withoutLast(realText_)));
    return false;
}

bool SkTextFieldExt::mayEndInput() {
    if (input_->text().empty()) notify(notifyInputInvalid);
    notify(notifyDidInput);
    didEnter_ = false;
    return true;
}

void SkTextFieldExt::showStars() {
    stopTimer(starTimer);
    input_->setText(std::string(realText_.size(), '*'));
}

void SkTextFieldExt::keyboardChanged(const KeyboardChange& change) {
    if (!armed_) return;
    if (keyboard().receiver() && !input_->hasKeyboard()) {
        armed_ = popuping_ = popupend_ = repeatedShow_ = false;
        return stopAnimation();
    }
    switch (change.phase) {
        case KeyboardPhase::willShow: popuping_ = true; return notify(notifyKeyboardWillShow, change);
        case KeyboardPhase::didShow:
            // A keyboard that changes its height while up tells of showing again, and then hides only once.
            repeatedShow_ = std::exchange(popupend_, true);
            return notify(notifyKeyboardDidShow, change);
        case KeyboardPhase::willHide:
            stopAnimation();
            popuping_ = false;
            return notify(notifyKeyboardWillHide, change);
        case KeyboardPhase::didHide:
            if (!std::exchange(repeatedShow_, false)) armed_ = popupend_ = false;
            return notify(notifyKeyboardDidHide, change);
    }
}

}  // namespace nimbo
