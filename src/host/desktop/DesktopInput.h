#pragma once

#include <cstdint>
#include <map>

#include "engine/base/Signal.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace nimbo {

class Engine;

/// Makes a phone of a mouse and a keyboard: the left button is finger 0 and the right one finger 1, Esc is the back
/// key, and the arrow keys tilt.
class DesktopInput {
public:
    explicit DesktopInput(Engine& engine);

    /// Hands the engine everything that has happened since the last frame.
    void pump();

private:
    void handle(const SDL_Event& event);
    void windowChanged(const SDL_Event& event);
    void keyPressed(const SDL_Event& event);
    void mouseClicked(TouchPhase phase, const SDL_Event& event);
    void mouseMoved(const SDL_Event& event);
    void screenTouched(TouchPhase phase, const SDL_Event& event);
    void touch(TouchPhase phase, int finger, Point pixel);
    void setInBackground(bool inBackground);

    Engine& engine_;
    Subscription keyboardChanges_;
    std::map<int64_t, int> fingers_;  ///< The touch screen's own ids, to ours, which count from 0.
    bool inBackground_ = false;
};

}  // namespace nimbo
