#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Layer.h"
#include "world/actors/ActorTypes.h"

namespace nimbo {

class Sprite;

/// The on-screen joystick in the lower left corner. It moves nothing itself: it keeps the centre of its base and the
/// point its knob heads for, and the sprite manager asks it for a direction every frame. In the floating placement it
/// hides while idle and settles where each touch begins; in the fixed one a touch must land on the base.
class HRocker : public Layer {
public:
    static constexpr int baseTag = 88;

    HRocker(Point centre, float radius, Sprite* knob, Sprite* base, bool followRole);

    /// Takes touches and moves the knob; the joystick starts active.
    void Active();
    void Inactive();
    bool active() const { return active_; }

    Direction getDirection() const;
    float getVelocity() const;
    /// Switches the placement; the same placement again changes nothing.
    void setFollowRole(bool followRole, Point centre);
    bool followRole() const { return followRole_; }

    bool getFirstTouch() const { return firstTouch_; }
    void setFirstTouch(bool touched) { firstTouch_ = touched; }
    Point getCurrentPoint() const { return currentPoint_; }
    /// Tilting the device steers through this while the joystick takes no touches.
    void setCurrentPoint(Point point) { currentPoint_ = point; }
    Point getCenterPoint() const { return centerPoint_; }
    void setCenterPoint(Point point) { centerPoint_ = point; }
    Sprite* knob() const { return knob_; }

    /// Where a tap goes that the floating joystick took: a finger that lifts where it came down never steered, and
    /// what lies under the hidden joystick (a monster, the map) is what it meant.
    void setTapThrough(std::function<void(const Touch&)> onTap) { tapThrough_ = std::move(onTap); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    /// A touch that the system takes away lets go of the knob as a release does, and is no tap.
    void touchCancelled(const Touch&) override { letGo(); }

private:
    void updatePos();
    void placeSprites();
    void letGo();

    Point currentPoint_;
    Point centerPoint_;
    float radius_;
    Sprite* knob_;
    Sprite* base_;
    bool followRole_;
    bool active_ = false;
    bool firstTouch_ = false;
    bool dragged_ = false;
    std::function<void(const Touch&)> tapThrough_;
};

}  // namespace nimbo
