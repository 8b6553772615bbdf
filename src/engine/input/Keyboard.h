#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"

namespace nimbo {

/// What typing goes to. There is at most one at a time.
class TextReceiver {
public:
    /// UTF-8; Enter arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// False keeps the keyboard where it is.
    virtual bool mayAttach() { return true; }
    virtual bool mayDetach() { return true; }
    virtual void attached() {}
    virtual void detached() {}

protected:
    ~TextReceiver() = default;
};

enum class KeyboardPhase { willShow, didShow, willHide, didHide };

struct KeyboardChange {
    KeyboardPhase phase;
    Rect area;  ///< What the keyboard covers when it is up, in world points; empty on a desktop.
    float seconds = 0;
};

/// The input method. Its four phases are announced in order on every host, with or without a keyboard on screen.
class Keyboard {
public:
    /// Taking over from another receiver announces the showing again, and no hiding.
    bool attach(TextReceiver& receiver);
    bool detach(TextReceiver& receiver);
    /// For a receiver that is ending: detaches without asking or calling it.
    void forget(TextReceiver& receiver);
    TextReceiver* receiver() const { return receiver_; }

    void type(std::string_view text);
    void backspace();
    void setArea(Rect area) { area_ = area; }

    Signal<const KeyboardChange&> changed;

private:
    void announce(KeyboardPhase phase);
    void hide();

    TextReceiver* receiver_ = nullptr;
    Rect area_;
};

Keyboard& keyboard();

}  // namespace nimbo
