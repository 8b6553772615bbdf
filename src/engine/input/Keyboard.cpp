/*
 * Hands the keyboard from one receiver to another and announces its phases. Receivers may refuse,
 * and their hooks and the listeners of `changed` may call back in, so `receiver_` is looked at
 * again after such calls.
 */
#include "engine/input/Keyboard.h"

namespace nimbo {

bool Keyboard::attach(TextReceiver& receiver) {
    if (receiver_ == &receiver) return true;
    if (!receiver.mayAttach()) return false;
    if (receiver_ && !receiver_->mayDetach()) return false;
    if (auto* previous = std::exchange(receiver_, nullptr)) previous->detached();
    if (receiver_) return receiver_ == &receiver;  // A listener has given the keyboard away meanwhile.

    receiver_ = &receiver;
    receiver.attached();
    for (const auto phase : {KeyboardPhase::willShow, KeyboardPhase::didShow}) {
        // A listener told of the first phase may have moved the keyboard on; the second is then
        // skipped.
        if (receiver_ == &receiver) announce(phase);
    }
    return true;
}

bool Keyboard::detach(TextReceiver& receiver) {
    if (receiver_ != &receiver || !receiver.mayDetach()) return false;
    // `mayDetach` may itself have let go of the keyboard.
    if (receiver_ != &receiver) return true;
    receiver_ = nullptr;
    receiver.detached();
    hide();
    return true;
}

void Keyboard::forget(TextReceiver& receiver) {
    if (receiver_ != &receiver) return;
    receiver_ = nullptr;
    hide();
}

void Keyboard::type(std::string_view text) {
    if (receiver_ && !text.empty()) receiver_->insertText(text);
}

void Keyboard::backspace() {
    if (receiver_) receiver_->deleteBackward();
}

void Keyboard::announce(KeyboardPhase phase) {
    changed.emit({.phase = phase, .area = area_});
}

void Keyboard::hide() {
    for (const auto phase : {KeyboardPhase::willHide, KeyboardPhase::didHide}) {
        // Stops once someone takes the keyboard, so that no hiding follows a new showing.
        if (!receiver_) announce(phase);
    }
}

}  // namespace nimbo
