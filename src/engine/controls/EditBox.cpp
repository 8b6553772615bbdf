/*
 * Builds a one-line input from a text field and a drawn caret inside a clipping window. Typed text
 * passes from the field's insert filter to `accept`, which trims it and writes the result back,
 * then to `edited`, which lays the line out and tells the listener. Focus changes arrive through
 * the field's `onFocus`, so the caret, the watch for outside taps and the begin and end callbacks
 * all follow from `focusChanged`.
 */
#include "engine/controls/EditBox.h"

#include <algorithm>
#include <limits>

#include "engine/base/Utf8.h"
#include "engine/controls/TextField.h"
#include "engine/draw/Clipping.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

namespace nimbo {
namespace {

constexpr float margin = 5;
constexpr float caretWidth = 1;
constexpr float blinkSeconds = 0.5f;

}  // namespace

EditBox::EditBox(Size size, Node* background, TextStyle style) {
    background_ = add(background, {.anchor = anchor::center, .z = -1});
    window_ = add(make<ClipBox>());
    caret_ = window_->add(make<ColorLayer>(withAlpha(style.color), Size{caretWidth, style.size}));
    caret_->setVisible(false);
    field_ = window_->add(make<TextField>("", std::move(style)), {.anchor = anchor::left});

    // Text other than a newline is answered with false, because `accept` has already put in
    // whatever part of it is allowed.
    field_->filters.insert = [this](std::string_view typed) {
        if (typed == "\n") return true;
        accept(typed);
        return false;
    };
    field_->onEdit = [this] { edited(); };
    field_->onFocus = [this](bool focused) { focusChanged(focused); };

    setAnchor(anchor::center);
    // Sizing comes after the children are made, since `resized` uses the window, the field and the
    // caret.
    setSize(size);
    listenForTouches({});
}

const std::string& EditBox::text() const {
    return field_->text();
}

void EditBox::setText(std::string_view text) {
    field_->setText(text);
    layOut();
}

void EditBox::setPlaceholder(std::string_view placeholder, Rgb color) {
    field_->setPlaceholder(placeholder, color);
}

void EditBox::setMasked(bool masked) {
    field_->setMask(masked ? "*" : "");
    // Masking changes the width of what is drawn, and the caret's place depends on it.
    layOut();
}

void EditBox::setDigitsOnly(bool digitsOnly) {
    digitsOnly_ = digitsOnly;
}

void EditBox::setLimit(size_t characters) {
    limit_ = characters;
}

void EditBox::setTouchPriority(int priority) {
    listenForTouches({.priority = priority});
}

void EditBox::beginEditing() {
    field_->attachKeyboard();
}

void EditBox::endEditing() {
    field_->detachKeyboard();
}

bool EditBox::editing() const {
    return field_->hasKeyboard();
}

bool EditBox::touchBegan(const Touch& touch) {
    return covers(touch.location);
}

void EditBox::touchEnded(const Touch& touch) {
    // The finger must also lift over the box, so sliding off it before letting go does not begin
    // editing.
    if (covers(touch.location)) beginEditing();
}

bool EditBox::OutsideTap::touchBegan(const Touch& touch) {
    if (!box_.covers(touch.location)) box_.endEditing();
    // The touch is not claimed, so the tap that ends the editing can still reach what lies under
    // it.
    return false;
}

void EditBox::left() {
    outsideTaps_.cancel();
    caret_->stopActions();
    caret_->setVisible(false);
}

void EditBox::resized() {
    if (background_) background_->setSize(size());
    place(background_, {.at = size().center()});
    window_->setPosition({margin, 0});
    // A box narrower than both margins gets a window of zero width, not a negative one.
    window_->setSize({std::max(0.f, width() - 2 * margin), height()});
    layOut();
}

bool EditBox::covers(Point world) const {
    return shown() && worldBounds().contains(world) && !clippedAt(world);
}

void EditBox::accept(std::string_view typed) {
    std::string addition(typed);
    // Digits are picked out before the limit is applied, so dropped characters take up no room.
    if (digitsOnly_) std::erase_if(addition, [](char c) { return c < '0' || c > '9'; });
    if (limit_ > 0) {
        // `setText` may have gone past the limit. With a limit of 5 and 8 characters present, the
        // inner minimum makes the room 0, where a plain unsigned subtraction would wrap round to a
        // huge number.
        const size_t room = limit_ - std::min(limit_, utf8::length(text()));
        addition.resize(utf8::firstCharacters(addition, room).size());
    }
    if (addition.empty()) return;
    field_->setText(text() + addition);
    edited();
}

void EditBox::edited() {
    layOut();
    if (onChange) onChange(std::string(text()));  // A copy: the listener may set the text.
}

void EditBox::focusChanged(bool focused) {
    layOut();
    // Any earlier blinking stops first, so that two loops never run on the caret together.
    caret_->stopActions();
    caret_->setVisible(focused);
    if (focused) {
        const Action pause = act::wait(blinkSeconds);
        caret_->run(act::forEver(act::sequence({pause, act::hide(), pause, act::show()})));
        outsideTaps_ = touchDispatcher().add(outsideTap_, {.priority = std::numeric_limits<int>::min()});
        if (onBegin) onBegin();
    } else {
        // The watch ends before the listeners run, so one that begins editing again from `onEnd`
        // does not lose its new watch here.
        outsideTaps_.cancel();
        if (onEnd) onEnd();
        if (onReturn) onReturn();
    }
}

/// While typing, a text that is too long shows its end.
void EditBox::layOut() {
    // An empty field may be showing its placeholder, whose width must not push the caret away from
    // the start.
    const float textWidth = text().empty() ? 0 : field_->width();
    // In a window 100 wide, a text of 130 gets x = 100 - 1 - 130 = -31, which puts the caret at
    // 99, just inside the right edge. A text that fits stays at 0.
    const float x = editing() ? std::min(0.f, window_->width() - caretWidth - textWidth) : 0;
    field_->setPosition({x, height() / 2});
    caret_->setPosition({x + textWidth, (height() - caret_->height()) / 2});
}

}  // namespace nimbo
