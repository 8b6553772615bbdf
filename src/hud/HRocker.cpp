/*
 * Turns touches in the lower left of the screen into a steering point, from which a direction and
 * a distance are read. Touches set currentPoint_ directly, while the visible knob only eases
 * towards it each frame, so steering does not lag behind the finger. Everything is measured from
 * centerPoint_, which stays put in the fixed placement and moves to each new touch in the floating
 * one. Letting go brings the two points together, which reads as no direction.
 */
#include "hud/HRocker.h"

#include <cmath>

#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "widgets/TouchPriority.h"

namespace nimbo {
namespace {

constexpr std::string_view updateTimer = "knob";
/// The share of the screen, from its lower left corner, in which a touch can take the joystick.
constexpr float areaWidthShare = 3.5f, areaHeightShare = 2.6f;
constexpr float knobFollow = 0.5f;
/// How far a finger may wander, on either axis, and still tap: the map's own measure.
constexpr float tapSlack = 4;

}  // namespace

// The floating joystick has no place of its own until a touch gives it one, so the centre passed
// in is ignored and the sprites start hidden.
HRocker::HRocker(Point centre, float radius, Sprite* knob, Sprite* base, bool followRole)
    : centerPoint_(followRole ? Point{} : centre), radius_(radius), knob_(knob), base_(base), followRole_(followRole) {
    currentPoint_ = centerPoint_;
    add(base_, {.tag = baseTag});
    add(knob_, {.z = 1});
    placeSprites();
    setVisible(!followRole_);
    Active();
}

void HRocker::placeSprites() {
    place(base_, {.at = centerPoint_});
    place(knob_, {.at = centerPoint_});
}

// The guard keeps a repeated call from adding a second timer or touch listener.
void HRocker::Active() {
    if (active_) return;
    active_ = true;
    everyFrame(updateTimer, [this](float) { updatePos(); });
    listenForTouches({.priority = priority::panel, .swallows = true});
}

void HRocker::Inactive() {
    if (!active_) return;
    active_ = false;
    stopTimer(updateTimer);
    ignoreTouches();
}

void HRocker::updatePos() {
    // Covers half the remaining distance per frame: 40 away, the knob moves 20, then 10, then 5.
    if (knob_) knob_->setPosition(knob_->position() + (currentPoint_ - knob_->position()) * knobFollow);
}

bool HRocker::touchBegan(const Touch& touch) {
    if (!active_) return false;
    firstTouch_ = true;
    const Point at = touch.location;
    const Size screen = windowSize();
    // On a 960 by 640 screen this is about 274 by 246.
    if (!Rect{{}, {screen.width / areaWidthShare, screen.height / areaHeightShare}}.contains(at)) return false;
    setVisible(true);
    if (!followRole_ && (at - centerPoint_).length() > radius_) return false;
    currentPoint_ = at;
    dragged_ = false;
    if (followRole_) {
        centerPoint_ = at;
        placeSprites();
    }
    return true;
}

void HRocker::touchMoved(const Touch& touch) {
    Point at = touch.location;
    const Point wandered = at - touch.start;
    // Once set, this holds until the next touch, so a finger that wanders off and comes back is no
    // tap. Exactly 4 on an axis still counts as one.
    if (std::abs(wandered.x) > tapSlack || std::abs(wandered.y) > tapSlack) dragged_ = true;
    const Point fromCentre = at - centerPoint_;
    // Pulls the point back onto the rim in the same direction. With a radius of 50 and a finger at
    // (80, 60) from the centre, the length is 100 and the point becomes (40, 30).
    if (fromCentre.length() > radius_) at = centerPoint_ + fromCentre * (radius_ / fromCentre.length());
    currentPoint_ = at;
}

void HRocker::touchEnded(const Touch& touch) {
    const bool tapped = followRole_ && !dragged_;
    // Letting go first means the joystick is already hidden and centred when the tap's handler
    // runs.
    letGo();
    if (tapped && tapThrough_) tapThrough_(touch);
}

void HRocker::letGo() {
    firstTouch_ = false;
    currentPoint_ = centerPoint_;
    if (followRole_) setVisible(false);
}

Direction HRocker::getDirection() const {
    // Taken from the finger to the centre and measured from the vertical, so a finger straight
    // below gives 0, one to the left 90 and one to the right -90.
    const Point d = centerPoint_ - currentPoint_;
    if (d == Point{}) return Direction::none;
    // Degrees as the server's clients have always reckoned them, so the dead diagonals stay where players expect.
    const int angle = static_cast<int>(std::atan2(static_cast<double>(d.x), static_cast<double>(d.y)) * 180 / 3.14);
    // The cast drops the fraction and the comparisons are strict, so 45.9 becomes 45 and matches
    // no branch. Each diagonal is thus a narrow gap that gives none.
    if (angle > -45 && angle < 45) return Direction::down;
    if (angle > 45 && angle < 135) return Direction::left;
    if (angle < -45 && angle > -135) return Direction::right;
    if (angle > 135 || angle < -135) return Direction::up;
    return Direction::none;
}

float HRocker::getVelocity() const {
    return (currentPoint_ - centerPoint_).length();
}

void HRocker::setFollowRole(bool followRole, Point centre) {
    // Returns before the centre is looked at, so this cannot move a joystick that keeps its
    // placement. A real switch also drops any steering in progress.
    if (followRole == followRole_) return;
    followRole_ = followRole;
    centerPoint_ = centre;
    currentPoint_ = centre;
    placeSprites();
    setVisible(!followRole_);
}

}  // namespace nimbo
