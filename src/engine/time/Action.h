#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace nimbo {

struct SpriteFrame;

/// A description of a change over time. It is a value: any number of nodes may run it, each from its own state.
class Action {
public:
    class Recipe;

    explicit Action(std::shared_ptr<const Recipe> recipe) : recipe_(std::move(recipe)) {}

    float duration() const;
    /// The way back for the "by" actions, fades in and out, and what is composed of them; others are unchanged.
    Action reversed() const;
    const Recipe& recipe() const { return *recipe_; }

private:
    std::shared_ptr<const Recipe> recipe_;
};

/// Durations are seconds. An action starts from the node as the first frame that advances it finds it; one of no
/// duration ends on that frame.
namespace act {

/// Moves on one node add up, and go on from wherever other code puts the node meanwhile.
Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);

struct Curve {
    Point control1;
    Point control2;
    Point end;
};
Action curveTo(float seconds, Curve curve);
Action curveBy(float seconds, Curve curve);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
/// Clockwise degrees; `turnTo` takes the shorter way.
Action turnTo(float seconds, float degrees);
Action turnBy(float seconds, float degrees);

/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, uint8_t opacity);
Action tintTo(float seconds, Rgb color);

Action wait(float seconds);
Action show();
Action hide();
/// Takes the node out of its parent.
Action detach();
Action call(std::function<void()> function);
/// Calls `step` with a share that grows to exactly 1.
Action tween(float seconds, std::function<void(float share)> step);

/// Shows the frames in turn on a `Sprite`.
Action flipBook(std::vector<SpriteFrame> frames, float secondsPerFrame);
/// Fills a `ProgressSprite`, in percent.
Action progress(float seconds, float from, float to);

/// Time runs as t^(1 / rate).
Action easeOut(Action action, float rate);
Action sineIn(Action action);

/// A step that stops the action, or removes its node, is still followed by the steps of no duration right behind it.
Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forEver(Action action);

}  // namespace act

}  // namespace nimbo
