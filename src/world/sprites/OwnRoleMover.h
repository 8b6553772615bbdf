#pragma once

#include "engine/base/Geometry.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

/// Moves actors against the map, a frame at a time: standing, falling, jumping, ladders and slopes, the joystick and
/// routes. The same steps serve the own role and the other players.
class OwnRoleMover {
public:
    explicit OwnRoleMover(GameSpriteManage& manage) : manage_(manage) {}

    /// The own role's step of this frame.
    void objectLogic();
    /// The floor rules: landing, falling, jumping, catching a ladder. `d` is the joystick's direction.
    void applyFloorRules(GameAction& actor, Direction d);
    /// One step toward `dir`; any other value only moves the view.
    void moveActionPos(GameAction& actor, Direction dir);
    /// A new route for the own role, to a touched screen point or, without `fromTouch`, to a cell (column, row).
    void findingRoutePoint(Point point, bool fromTouch);
    /// A route over the map from an actor's cell to a cell (column, row), or an empty one.
    Route routeFor(const GameAction& actor, int targetCol, int targetRow, bool* startMoved = nullptr) const;
    /// One step of `actor` along `route`.
    void findingRoute(Route& route, GameAction& actor);

private:
    bool ownsExits(const GameAction& actor) const;
    /// The own role stops short of the map's ends by its figure's width, where the view follows it no further, so
    /// that it is drawn whole, clear of the screen's edge.
    void keepWithinEnds(GameAction& actor) const;
    /// Walking into an exit at an end of an ordinary map takes it, whichever end it is.
    void walkThroughEndExit(GameAction& actor, Direction dir);
    void showIndicators();

    GameSpriteManage& manage_;
};

}  // namespace nimbo
