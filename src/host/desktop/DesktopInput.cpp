/*
 * Translates SDL's events into the touches, keys and tilt that the engine expects of a phone. Once
 * a frame the pump empties the event queue, and each event goes to the handler for its kind. Mouse
 * and touch screen meet in one method, which passes single contacts to the engine. In the other
 * direction, the engine's keyboard changes switch SDL's text input on and off.
 */
#include "host/desktop/DesktopInput.h"

#include <algorithm>
#include <array>
#include <ranges>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/DeviceInput.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Stage.h"

namespace nimbo {
namespace {

/// Indexed by finger.
constexpr std::array<uint8_t, 2> fingerButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT};

// Opposite keys held together cancel out. Right alone gives x = 0.5 and left alone -0.5, as the
// sine of 30 degrees is one half.
Tilt arrowKeyTilt() {
    constexpr float slope = 0.5;  // of gravity: a phone tipped by 30 degrees
    const uint8_t* held = SDL_GetKeyboardState(nullptr);
    return {.x = slope * static_cast<float>(held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT]),
            .y = slope * static_cast<float>(held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN]),
            .z = -1};
}

/// As on a phone, the back key first puts the keyboard away.
void pressBack() {
    // One press does one thing: the game hears of the back key only when no field is receiving
    // text.
    if (TextReceiver* receiver = keyboard().receiver()) {
        keyboard().detach(*receiver);
    } else {
        deviceInput().backKey.emit();
    }
}

// SDL sends text events only while its text input is on, so typing reaches a field just between
// these two phases.
void followKeyboard(const KeyboardChange& change) {
    if (change.phase == KeyboardPhase::willShow) SDL_StartTextInput();
    if (change.phase == KeyboardPhase::willHide) SDL_StopTextInput();
}

/// The input method shows its candidates where the player last pressed, which is the field being typed in.
void placeInputMethod(Point pixel) {
    constexpr int lineHeight = 24;
    SDL_Rect area{static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, lineHeight};
    SDL_SetTextInputRect(&area);
}

}  // namespace

DesktopInput::DesktopInput(Engine& engine)
    : engine_(engine), keyboardChanges_(keyboard().changed.connect(followKeyboard)) {
    // SDL can start with text input already on; it stays off until a field asks for the keyboard.
    SDL_StopTextInput();
}

void DesktopInput::pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Sent every frame, even with no key held, and after the events, so that it reflects the keys
    // as they now are. In the background nothing is sent.
    if (!inBackground_) deviceInput().tilted.emit(arrowKeyTilt());
}

void DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return engine_.requestEnd();
        case SDL_WINDOWEVENT: return windowChanged(event);
        case SDL_KEYDOWN: return keyPressed(event);
        case SDL_TEXTINPUT: return keyboard().type(event.text.text);
        case SDL_MOUSEBUTTONDOWN: return mouseClicked(TouchPhase::began, event);
        case SDL_MOUSEMOTION: return mouseMoved(event);
        case SDL_MOUSEBUTTONUP: return mouseClicked(TouchPhase::ended, event);
        case SDL_FINGERDOWN: return screenTouched(TouchPhase::began, event);
        case SDL_FINGERMOTION: return screenTouched(TouchPhase::moved, event);
        case SDL_FINGERUP: return screenTouched(TouchPhase::ended, event);
        default: return;
    }
}

void DesktopInput::windowChanged(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window may come back maximized, so this counts as a return too; maximizing a
        // window already in front changes nothing.
        case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return stage().setSurfaceSize({event.window.data1, event.window.data2});
        default: return;
    }
}

void DesktopInput::keyPressed(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Stands before the repeat check so that holding the key goes on deleting, while Enter and Esc
    // count once for each press. These keys bring no text event, so they are handled here.
    if (key == SDLK_BACKSPACE) keyboard().backspace();
    if (event.key.repeat) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) keyboard().type("\n");
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) pressBack();
}

void DesktopInput::mouseClicked(TouchPhase phase, const SDL_Event& event) {
    // The button's place in the table is its finger; other buttons, such as the middle one, are
    // ignored.
    const auto button = std::ranges::find(fingerButtons, event.button.button);
    if (button == fingerButtons.end()) return;
    touch(phase, static_cast<int>(button - fingerButtons.begin()), {event.button.x, event.button.y});
}

void DesktopInput::mouseMoved(const SDL_Event& event) {
    for (int finger = 0; finger < std::ssize(fingerButtons); ++finger) {
        // The state is a mask of the buttons held, so moving with none held sends nothing, and
        // with both held each finger moves to the same point.
        if (event.motion.state & SDL_BUTTON(fingerButtons[finger])) {
            touch(TouchPhase::moved, finger, {event.motion.x, event.motion.y});
        }
    }
}

void DesktopInput::screenTouched(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& contact = event.tfinger;
    if (phase == TouchPhase::began) {
        // Takes the lowest number not in use: with fingers 0 and 1 down, lifting 0 lets the next
        // contact be 0 again.
        int unused = 0;
        while (std::ranges::count(fingers_ | std::views::values, unused) > 0) ++unused;
        fingers_[contact.fingerId] = unused;
    }
    const auto finger = fingers_.find(contact.fingerId);
    // A move or a lift whose start was not seen has no number and is dropped.
    if (finger == fingers_.end()) return;
    // SDL gives the position as fractions of the window, so 0.25 across a surface 800 wide becomes
    // 200.
    touch(phase, finger->second, stage().surfaceSize().at({contact.x, contact.y}));
    // Erased only after the touch is passed on, which still needs the finger's number.
    if (phase == TouchPhase::ended) fingers_.erase(finger);
}

void DesktopInput::touch(TouchPhase phase, int finger, Point pixel) {
    if (phase == TouchPhase::began) placeInputMethod(pixel);
    const TouchDispatcher::Contact contact{finger, pixel};
    engine_.touch(phase, {&contact, 1});
}

void DesktopInput::setInBackground(bool inBackground) {
    // The exchange stores the new state and gives the old one, so the engine hears only of real
    // changes.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
    }
}

}  // namespace nimbo
