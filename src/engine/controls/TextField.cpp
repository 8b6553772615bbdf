/*
 * Keeps the typed text apart from what the label shows, which is the text, its mask or the
 * placeholder. Each change to any of these ends in refresh, which rebuilds the label and takes
 * over its size. The keyboard calls in through the receiver methods, where the filters are asked
 * before anything changes and the callbacks run afterwards.
 */
#include "engine/controls/TextField.h"

#include "engine/Engine.h"
#include "engine/base/Utf8.h"

namespace nimbo {

TextField::TextField(std::string_view placeholder, TextStyle style)
    : label_(add(make<TextLabel>("", style), {.anchor = anchor::bottomLeft})) {
    setAnchor(anchor::center);
    Node::setColor(style.color);
    setPlaceholder(placeholder);
}

TextField::~TextField() {
    // A field may outlive the engine, and then there is no keyboard to ask.
    if (Engine::exists()) keyboard().forget(*this);
}

void TextField::setText(std::string_view text) {
    text_ = text;
    refresh();
}

void TextField::setPlaceholder(std::string_view placeholder, Rgb color) {
    placeholder_ = placeholder;
    placeholderColor_ = color;
    refresh();
}

void TextField::setMask(std::string_view mask) {
    mask_ = mask;
    refresh();
}

void TextField::setColor(Rgb color) {
    Node::setColor(color);
    refresh();
}

void TextField::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    label_->setOpacity(opacity);
}

bool TextField::attachKeyboard() {
    return keyboard().attach(*this);
}

bool TextField::detachKeyboard() {
    return keyboard().detach(*this);
}

bool TextField::hasKeyboard() const {
    return keyboard().receiver() == this;
}

void TextField::insertText(std::string_view text) {
    const auto allowed = [this](std::string_view piece) { return !filters.insert || filters.insert(piece); };
    // What follows the first line break is dropped: "ab\ncd" types "ab" and then gives the
    // keyboard back, if the insert filter lets both pass.
    const auto line = text.substr(0, text.find('\n'));
    if (!line.empty() && allowed(line)) {
        text_ += line;
        refresh();
        if (onEdit) onEdit();
    }
    if (line.size() < text.size() && allowed("\n")) detachKeyboard();
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    // A string of its own, since setText overwrites text_. The filter sees just the tail that is
    // cut off.
    const std::string kept(utf8::withoutLast(text_));
    if (filters.erase && !filters.erase(text_.substr(kept.size()))) return;
    setText(kept);
    if (onEdit) onEdit();
}

bool TextField::mayAttach() {
    return !filters.attach || filters.attach();
}

bool TextField::mayDetach() {
    return !filters.detach || filters.detach();
}

void TextField::attached() {
    if (onFocus) onFocus(true);
}

void TextField::detached() {
    if (onFocus) onFocus(false);
}

void TextField::left() {
    keyboard().forget(*this);
}

void TextField::refresh() {
    std::string shown = text_.empty() ? placeholder_ : text_;
    if (!text_.empty() && !mask_.empty()) {
        shown.clear();
        // Counted in characters, not bytes, so a mask of "*" shows "**" for two letters of two
        // bytes each. The placeholder is not masked.
        for (size_t left = utf8::length(text_); left > 0; --left) shown += mask_;
    }
    label_->setText(shown);
    label_->setColor(text_.empty() ? placeholderColor_ : color());
    setSize(label_->size());
}

}  // namespace nimbo
