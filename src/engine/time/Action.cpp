/*
 * Builds actions as recipes, each with a duration, a start function and an optional way back.
 * Calling start with a performer gives a playback, a function that takes the time since its start
 * and tells whether it has ended. Simple actions go through change, which turns time into a share
 * from 0 to 1 for a step; composed ones start and drive the playbacks of the actions they hold.
 * Several playbacks refer to data stored in their recipe, so an action has to outlive what it has
 * started.
 */
#include "engine/time/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/draw/ProgressSprite.h"
#include "engine/draw/Sprite.h"
#include "engine/time/ActionRecipe.h"

namespace nimbo {

float Action::duration() const {
    // Recipes count in double, so that long sums stay exact enough; an endless duration stays
    // infinite here.
    return static_cast<float>(recipe_->duration);
}

Action Action::reversed() const {
    // Without a way back the action itself is returned, so composed actions can reverse their
    // parts without asking first.
    return recipe_->reverse ? recipe_->reverse() : *this;
}

namespace act {
namespace {

using Playback = Action::Recipe::Playback;
using Reverse = std::function<Action()>;
using Step = std::function<void(float share)>;

// Infinity works in sums and maxima, so whatever contains an endless action in a sequence or a
// group is endless too.
constexpr double endless = std::numeric_limits<double>::infinity();

Action define(double duration, std::function<Playback(Performer&)> start, Reverse reverse) {
    return Action(std::make_shared<Action::Recipe>(Action::Recipe{duration, std::move(start), std::move(reverse)}));
}

/// Exactly 1 at the end, which rounding in the frame times must not put off by a frame.
float shareOf(double time, double duration) {
    constexpr double tolerance = 1e-4;
    // A duration of 0 gives 1 before the division is reached. Time can be slightly negative, since
    // Relay may end an action up to the tolerance early and start the next one then; that counts
    // as 0.
    return time + tolerance >= duration ? 1 : static_cast<float>(std::max(0.0, time) / duration);
}

/// `begin` looks at the node when the change starts and gives the step that carries it out.
Action change(float seconds, std::function<Step(Node&)> begin, Reverse reverse = {}) {
    // A negative length is treated as none.
    const double duration = std::max(0.f, seconds);
    auto start = [duration, begin = std::move(begin)](Performer& performer) -> Playback {
        // begin runs here, once per start, so each run of the same action reads its own node's
        // state at that moment.
        return [duration, step = begin(performer.node)](double time) {
            const float share = shareOf(time, duration);
            step(share);
            // Comparing for equality works because shareOf returns an exact 1 at the end.
            return share == 1;
        };
    };
    return define(duration, std::move(start), std::move(reverse));
}

Action instant(std::function<void(Node&)> effect) {
    // With no duration the first call gets a share of 1 and ends the playback, so the effect
    // happens once per run. The step refers to the effect kept in the recipe.
    return change(0, [effect = std::move(effect)](Node& node) -> Step { return [&](float) { effect(node); }; });
}

Point mix(Point from, Point to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

uint8_t mix(uint8_t from, uint8_t to, float share) {
    // The difference is an int and may be negative: from 200 to 100 at a share of 0.25 gives 175.
    // Rounding to nearest makes both ends exact.
    return static_cast<uint8_t>(std::lround(from + (to - from) * share));
}

/// Keeps the node on the path, shifted by whatever else has moved it since the start.
template <class Path>
Step travel(Node& node, Path path) {
    return [&node, path, last = node.position(), shift = Point{}](float share) mutable {
        // What differs from the position set last time was moved by others. If this step left the
        // node at (40, 0) and it is now at (40, 5), shift grows by (0, 5), and a path point of
        // (50, 0) becomes (50, 5). This is how two moves on one node add up.
        shift += node.position() - last;
        last = path(share) + shift;
        node.setPosition(last);
    };
}

Step travelStraight(Node& node, Point to) {
    return travel(node, [from = node.position(), to](float share) { return mix(from, to, share); });
}

Step travelCurve(Node& node, Curve curve) {
    // A cubic Bézier curve from the node's position at the start. Halfway the four points weigh
    // 1/8, 3/8, 3/8 and 1/8.
    return travel(node, [from = node.position(), curve](float t) {
        const float u = 1 - t;
        return from * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
               curve.end * (t * t * t);
    });
}

Step rescale(Node& node, Point to) {
    return [&node, from = Point{node.scaleX(), node.scaleY()}, to](float share) {
        const Point scale = mix(from, to, share);
        node.setScale(scale.x, scale.y);
    };
}

Step turn(Node& node, float from, float by) {
    return [&node, from, by](float share) { node.setRotation(from + by * share); };
}

Step fade(Node& node, uint8_t from, uint8_t to) {
    return [&node, from, to](float share) { node.setOpacity(mix(from, to, share)); };
}

// Warps the time given to the inner action and leaves its length as it is. With a length of 2 and
// a curve giving 0.5 at 0.25, the inner action is at 1 second when 0.5 have passed.
Action ease(Action action, std::function<float(float)> curve, Reverse reverse) {
    const double duration = action.recipe().duration;
    // There is no share of an infinite time, so an endless action is returned without easing.
    if (duration == endless) return action;
    auto start = [action, duration, curve = std::move(curve)](Performer& performer) -> Playback {
        return [&curve, duration, inner = action.recipe().start(performer)](double time) {
            const float share = shareOf(time, duration);
            // At the end the full duration is passed directly, so the inner action ends even if
            // the curve returns slightly less than 1.
            return inner(share == 1 ? duration : curve(share) * duration);
        };
    };
    return define(duration, std::move(start), std::move(reverse));
}

std::vector<Action> eachReversed(std::vector<Action> actions) {
    for (auto& action : actions) action = action.reversed();
    return actions;
}

/// Plays actions end to end, handing the time that one leaves over to the next.
class Relay {
public:
    explicit Relay(Performer& performer) : performer_(&performer) {}

    /// True when `action` has ended; the next call then starts the action it is given.
    bool play(const Action& action, double time) {
        // Starting is put off until the action's turn, so it sees the node as the previous action
        // left it.
        if (!current_) current_ = action.recipe().start(*performer_);
        if (!current_(time - began_)) return false;
        current_ = nullptr;
        // Advances by the nominal length and not to the present time, so the surplus is kept. With
        // two actions of 1 second and a time of 1.25, the second starts at 0.25.
        began_ += action.recipe().duration;
        return true;
    }

private:
    Performer* performer_;
    Playback current_;
    double began_ = 0;
};

}  // namespace

Action moveTo(float seconds, Point position) {
    return change(seconds, [=](Node& node) { return travelStraight(node, position); });
}

Action moveBy(float seconds, Point offset) {
    const auto begin = [=](Node& node) { return travelStraight(node, node.position() + offset); };
    // The way back is built only when asked for. Building it at once would never end, as moveBy
    // would keep calling itself.
    return change(seconds, begin, [=] { return moveBy(seconds, -offset); });
}

Action curveTo(float seconds, Curve curve) {
    return change(seconds, [=](Node& node) { return travelCurve(node, curve); });
}

Action curveBy(float seconds, Curve curve) {
    const auto begin = [=](Node& node) {
        const Point from = node.position();
        return travelCurve(node, {from + curve.control1, from + curve.control2, from + curve.end});
    };
    // Seen from the end point, the control points swap places. With controls (1, 2) and (3, 2) and
    // the end (4, 0), the way back has controls (-1, 2) and (-3, 2) and the end (-4, 0).
    const Curve back{curve.control2 - curve.end, curve.control1 - curve.end, -curve.end};
    return change(seconds, begin, [=] { return curveBy(seconds, back); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    const auto begin = [=](Node& node) { return rescale(node, {node.scaleX() * factorX, node.scaleY() * factorY}); };
    // A factor of 0 has no inverse, so this action gets no way back and reverses to itself.
    if (factorX == 0 || factorY == 0) return change(seconds, begin);
    return change(seconds, begin, [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

Action turnTo(float seconds, float degrees) {
    return change(seconds, [=](Node& node) {
        // Drops whole turns first. The remainder then lies between -180 and 180: from 350 to 10
        // the difference of -340 becomes 20, and the node ends at 370, which looks the same as 10.
        const float from = std::fmod(node.rotation(), 360.f);
        return turn(node, from, std::remainder(degrees - from, 360.f));
    });
}

Action turnBy(float seconds, float degrees) {
    const auto begin = [=](Node& node) { return turn(node, node.rotation(), degrees); };
    return change(seconds, begin, [=] { return turnBy(seconds, -degrees); });
}

Action fadeIn(float seconds) {
    const auto begin = [](Node& node) { return fade(node, 0, 255); };
    return change(seconds, begin, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    const auto begin = [](Node& node) { return fade(node, 255, 0); };
    return change(seconds, begin, [=] { return fadeIn(seconds); });
}

Action fadeTo(float seconds, uint8_t opacity) {
    return change(seconds, [=](Node& node) { return fade(node, node.opacity(), opacity); });
}

Action tintTo(float seconds, Rgb color) {
    return change(seconds, [to = color](Node& node) -> Step {
        return [&node, from = node.color(), to](float share) {
            node.setColor({mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share)});
        };
    });
}

Action wait(float seconds) {
    // Has no way back and so reverses to itself, which keeps the pauses in a reversed sequence.
    return tween(seconds, [](float) {});
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action detach() {
    return instant([](Node& node) { node.detach(); });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        // An empty function is skipped, since calling it would throw.
        if (function) function();
    });
}

Action tween(float seconds, std::function<void(float share)> step) {
    return change(seconds, [step = std::move(step)](Node&) { return step; });
}

Action flipBook(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    // Has to be worked out before the frames are moved into the closure below.
    const float seconds = secondsPerFrame * static_cast<float>(frames.size());
    return change(seconds, [frames = std::move(frames)](Node& node) -> Step {
        // shown starts at a value that is no frame's index, so the first step sets a frame. On a
        // node that is no Sprite the action only takes its time.
        return [&frames, sprite = dynamic_cast<Sprite*>(&node), shown = frames.size()](float share) mutable {
            if (!sprite || frames.empty()) return;
            const auto due = static_cast<size_t>(share * static_cast<float>(frames.size()));
            // With 4 frames a share of 0.6 gives frame 2; a share of 1 gives 4, which is held to
            // the last frame, 3.
            const size_t index = std::min(due, frames.size() - 1);
            // Sets a frame only when the index changes, not on each step.
            if (std::exchange(shown, index) != index) sprite->setFrame(frames[index]);
        };
    });
}

Action progress(float seconds, float from, float to) {
    return change(seconds, [=](Node& node) -> Step {
        // On any other kind of node the cast gives null, and the action passes its time without
        // effect.
        return [=, gauge = dynamic_cast<ProgressSprite*>(&node)](float share) {
            if (gauge) gauge->setPercent(std::lerp(from, to, share));
        };
    });
}

Action easeOut(Action action, float rate) {
    // At a rate of 2, a quarter of the time gives half of the inner action; the way back, at a
    // rate of 1/2, gives a sixteenth.
    const auto curve = [rate](float t) { return std::pow(t, 1 / rate); };
    return ease(action, curve, [=] { return easeOut(action.reversed(), 1 / rate); });
}

Action sineIn(Action action) {
    // Starts slowly: half of the time gives about 0.29 of the inner action.
    const auto curve = [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); };
    return ease(action, curve, [=] { return sineIn(action.reversed()); });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const auto& action : actions) duration += action.recipe().duration;
    const auto start = [actions](Performer& performer) -> Playback {
        return [&actions, &performer, relay = Relay(performer), next = size_t{0}](double time) mutable {
            // One call can finish several actions, so a long frame or a row of instant ones does
            // not fall behind. An empty list ends at once.
            for (; next < actions.size(); ++next) {
                // Checked before each action, because the previous one may have stopped the run.
                // Instant steps still go ahead; the first that takes time halts the sequence.
                if (performer.stopped && actions[next].duration() > 0) return false;
                if (!relay.play(actions[next], time)) return false;
            }
            return true;
        };
    };
    // Both the order and the single actions are reversed.
    return define(duration, start, [actions] { return sequence(eachReversed({actions.rbegin(), actions.rend()})); });
}

Action together(std::vector<Action> actions) {
    double duration = 0;
    for (const auto& action : actions) duration = std::max(duration, action.recipe().duration);
    const auto start = [actions](Performer& performer) -> Playback {
        std::vector<Playback> parts;
        // All parts start before any of them steps, so each one sees the node as it was at the
        // start.
        for (const auto& action : actions) parts.push_back(action.recipe().start(performer));
        return [&performer, parts = std::move(parts)](double time) mutable {
            for (auto& part : parts) {
                // An ended part is cleared so that it is not called again. A stop caused by one
                // part keeps the later ones from stepping in the same frame.
                if (part && !performer.stopped && part(time)) part = nullptr;
            }
            return std::ranges::none_of(parts, [](const Playback& part) { return part != nullptr; });
        };
    };
    return define(duration, start, [actions] { return together(eachReversed(actions)); });
}

Action repeat(Action action, int times) {
    const auto start = [action, times](Performer& performer) -> Playback {
        // The loop below catches up within one call: with 0.5 seconds a round and a time of 1.2,
        // two rounds are finished and the third is at 0.2.
        return [&action, &performer, relay = Relay(performer), left = times](double time) mutable {
            while (left > 0 && !performer.stopped && relay.play(action, time)) --left;
            return left <= 0;
        };
    };
    // Choosing 0 for no rounds also avoids infinity times 0, which is not a number, when the
    // action is endless.
    const double duration = times > 0 ? action.recipe().duration * times : 0;
    return define(duration, start, [=] { return repeat(action.reversed(), times); });
}

Action forEver(Action action) {
    const auto start = [action](Performer& performer) -> Playback {
        return [&action, &performer, relay = Relay(performer)](double time) mutable {
            // What takes no time runs once a frame.
            while (!performer.stopped && relay.play(action, time) && action.duration() > 0) continue;
            // Never ends by itself; only stopping the run does that.
            return false;
        };
    };
    return define(endless, start, [=] { return forEver(action.reversed()); });
}

}  // namespace act
}  // namespace nimbo
