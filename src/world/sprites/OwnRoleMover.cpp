/*
 * Turns joystick input and stored routes into single steps of an actor, reading from the map's
 * cells what a step may do. Once a frame objectLogic applies the floor rules, settles which
 * direction counts, and then takes a joystick step, follows the route or lets the role stand. Both
 * ways of walking go through moveActionPos, where isAuto tells a route's step from the joystick's.
 * findingRoutePoint fills manage_.route, findingRoute consumes it cell by cell, and showIndicators
 * acts on the arrival. An actor's y lies inside the floor cell it stands on, so the row above is
 * the space its body walks through.
 */
#include "world/sprites/OwnRoleMover.h"

#include <algorithm>
#include <cstdlib>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "engine/scene/Stage.h"
#include "widgets/GameEffectCache.h"
#include "world/WorldLayers.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GameRole.h"
#include "world/map/BStarFinderKK.h"
#include "world/map/GameMap.h"
#include "world/sprites/TargetAttack.h"

namespace nimbo {
namespace {

// Distances covered by one call, in the units of an actor's x and y, so speed follows the frame
// rate: across a tile of 32 a fall takes four calls and a level walk eight.
constexpr int fallStep = 8, jumpStep = 8, climbStep = 4, walkStep = 4, slopeStep = 3;
// The height, in tiles, at which a jump turns into a fall. With a tile of 32 that is 80, which
// jumpHigh reaches after ten steps of 8; the next call switches the action and still lifts the
// actor once more.
constexpr float jumpTiles = 2.5f;
constexpr int autoCombatEffect = 1054, autoRouteEffect = 1057;
constexpr int autoCombatTag = 2, autoRouteTag = 3;
// Above the middle, under the second row of the top icons (the mail's) and the boss's frame, so that the banner
// covers no control.
constexpr float bannerRise = 50;
/// Maps of this type and below are the world's own, whose end exits a walk goes through; instances are left by their
/// own ways out.
constexpr int ordinaryMapType = 5;
/// How near an end of the map an exit lies for a walk to go through it.
constexpr int endCells = 5;

int windowHeight() {
    return static_cast<int>(windowSize().height);
}

}  // namespace

// Compares addresses, so no actor passes while there is no own role. It gates the limits at the
// map's ends as well as the exits, which lets other players share the same steps.
bool OwnRoleMover::ownsExits(const GameAction& actor) const {
    return &actor == manage_.role();
}

void OwnRoleMover::keepWithinEnds(GameAction& actor) const {
    const GameMap* map = manage_.map();
    if (!ownsExits(actor) || !map) return;
    // No wider than a column and a half, so that the outer columns' neighbours, where a route may end, stay in reach.
    const int tile = manage_.tile();
    // The margin follows the figure's width within bounds: with a tile of 32, a figure 10 wide
    // gets 16, one 40 wide gets 40 and one 100 wide gets 48.
    const int margin = std::clamp(static_cast<int>(actor.frameSize().width), tile / 2, tile + tile / 2);
    const int width = map->cols() * tile;
    // On a map this narrow the lower bound would pass the upper one, which std::clamp does not
    // allow, so the position is left as it is.
    if (width <= 2 * margin) return;
    actor.setXY(std::clamp(actor.x, margin, width - 1 - margin), actor.y);
}

// Serves joystick steps alone. An automatic walk is turned away by isAuto, because showIndicators
// takes the exit for it once the route has run out.
void OwnRoleMover::walkThroughEndExit(GameAction& actor, Direction dir) {
    SpriteWorld* world = manage_.world();
    const GameMap* map = manage_.map();
    if (!ownsExits(actor) || actor.isAuto || !world || !map || world->mapType() > ordinaryMapType) return;
    const int tile = manage_.tile();
    const int width = map->cols() * tile;
    // With 40 columns of 32, the right band begins beyond x = 1120 and the left one ends before
    // 160. The direction counts as well, so walking away from an end does not leave the map.
    const bool towardsTheEnd = dir == Direction::right ? actor.x > width - endCells * tile : actor.x < endCells * tile;
    if (!towardsTheEnd || !world->isCutMap() || !manage_.firstTouch) return;
    // Cleared before the change of map, so that the next frames, with the joystick still held, do
    // not ask for it again.
    manage_.firstTouch = false;
    world->cutMap(10001, -1);
    world->setTransfer(false);
}

// Does nothing until the world, the HUD, the role and the map are all there, nor while the role
// vanishes. Floor rules come first, then one step or a stand, and the indicators last, since they
// react to a route that this step may just have finished.
void OwnRoleMover::objectLogic() {
    GameRole* role = manage_.role();
    const GameMap* map = manage_.map();
    if (!manage_.world() || !manage_.hud() || !role || !map || role->status == ActionType::vanish) return;
    Direction d = manage_.steering();
    const int tile = manage_.tile();
    const int col = role->x / tile;
    // Shifted by half a tile, so that a floor counts from the middle of its cell downwards. With a
    // tile of 32, row 5 holds from y = 176 to 207; at 175 the role still belongs to row 4 and
    // keeps falling.
    const int row = (role->y - tile / 2) / tile;
    // Both flags are read before the floor rules may move the role, so the rest of the frame
    // judges the cell in which it began.
    const bool onFloor = map->getMapAisle(row, col);
    const bool onSlope = map->getMapSlope(row, col);

    // On a slope the height lies between the middles of cells. The floor rules would pull a
    // standing role to such a middle, so they wait until a level step clears the flag.
    if (!role->slope) applyFloorRules(*role, d);

    if (d == Direction::none || d != role->dir()) {
        // Without a route, a role on a slope keeps walking the way it faces, even when the
        // joystick is released or points elsewhere: it can neither stop nor turn until it is off
        // the slope.
        if ((onSlope || role->slope) && manage_.route.empty()) {
            d = role->dir();
        } else if (!manage_.route.empty() && d != Direction::none && onSlope) {
            // On a slope a route outranks a joystick that points away from the role's facing;
            // dropping the direction lets findingRoute take this frame's step. A joystick that
            // agrees with the facing still takes over.
            d = Direction::none;
        }
    }

    GameData& data = GameData::getInstance();
    if (d == Direction::none && manage_.route.empty()) {
        if (onFloor) {
            if (role->isAttAck()) {
                manage_.route.clear();
            } else if (!role->istJump()) {
                role->switchAction(ActionType::stand);
                role->setXY(role->x, role->y / tile * tile + tile / 2);
            }
        }
    } else {
        // The role is about to move, by joystick or by route, and moving breaks off a gathering in
        // progress.
        if (data.select == SelectKind::collectable) {
            if (auto* collect = manage_.inLayer<GameCollect>(GameSpriteManage::collectLayer, data.selectID);
                collect && collect->loding()) {
                collect->stopProgress();
            }
        }
        // A value of -1 means that no attack is under way. TargetAttack::armSkill sets 0 or a
        // skill id and calcAutoAttlogic restores -1; in between the role takes neither joystick
        // nor route steps.
        if (role->skillFrameId == -1) {
            if (d != Direction::none) {
                if (role->getActorState(actorState::autoCombat)) GameApp::send_Hang_Over();
                // The joystick takes the role back from everything automatic. Setting
                // upperLayerTouch also keeps TargetAttack::calcAutoAttlogic from switching the
                // selection on again when a running attack ends. The automatic walk is stopped
                // before the step, because moveActionPos treats automatic and steered actors
                // differently.
                data.selectStatus = false;
                role->upperLayerTouch = true;
                manage_.breakAutoTouch = true;
                if (role->isAttAck()) role->switchAction(ActionType::stand);
                manage_.world()->stopFindPoint();
                moveActionPos(*role, d);
            } else {
                findingRoute(manage_.route, *role);
            }
        }
    }

    if (data.treasure()) manage_.checkTreasureSpot();
    showIndicators();
    // Whatever moved the role this frame, a step, a fall, a jump or the server, the view goes with it, so that the
    // role stands on the ground it is drawn on.
    if (role->position() != map->toScreen(role->x, role->y)) manage_.centerOnOwnRole();
}

// Column and row are worked out once, so every check below judges the cell from before this call,
// even after an earlier one has moved the actor. Landing is tested before falling, and rising
// comes last, so at most one of the three happens per call.
void OwnRoleMover::applyFloorRules(GameAction& actor, Direction d) {
    const GameMap* map = manage_.map();
    if (!map) return;
    const int tile = manage_.tile();
    const int col = actor.x / tile;
    const int row = (actor.y - tile / 2) / tile;
    const bool floor = map->getMapAisle(row, col);
    const bool ladder = map->getMapStairs(row, col);

    // Off the floor, a climber whose joystick is released hangs on where it is, and an actor in
    // the air catches the ladder with up. Automatic actors are left out, since their route drives
    // the climb.
    if (!floor && ladder && !actor.isAuto &&
        ((actor.isClmb() && d == Direction::none) || (actor.isFlying() && d == Direction::up))) {
        actor.switchAction(ActionType::holdLadder);
    }
    if (actor.isStand() && floor) {
        const int centre = actor.y / tile * tile + tile / 2;
        if (centre != actor.y) actor.setXY(actor.x, centre);
    }
    if (actor.isFall() && floor) {
        actor.setXY(actor.x, actor.y / tile * tile + tile / 2);
        actor.switchAction(ActionType::stand);
    } else if (!floor && !actor.isClmb() && !actor.istJump() && !actor.slope) {
        actor.switchAction(ActionType::fall);
        int drop = fallStep;
        // Looks for floor within the step, the longest distance first. With a tile of 32 and floor
        // in row 5, an actor at 172 drops 7 to 179, and the landing branch of the next call pulls
        // it back to the cell's middle, 176.
        for (int k = fallStep - 1; k >= 1; --k) {
            if (map->getMapAisle((actor.y - tile / 2 + k) / tile, col)) {
                drop = k;
                break;
            }
        }
        actor.setXY(actor.x, std::min(actor.y + drop, map->mapHeight()));
    } else if (actor.istJump()) {
        // Down at the very start of a jump asks to drop through the floor: the flag makes the down
        // step in moveActionPos fall where it would otherwise do nothing.
        if (actor.jumpHigh == 0 && d == Direction::down) {
            actor.autoFall = true;
        } else {
            if (actor.jumpHigh >= jumpTiles * tile) actor.switchAction(ActionType::fall);
            actor.setXY(actor.x, std::max(actor.y - jumpStep, 0));
            actor.jumpHigh += jumpStep;
        }
    }
}

// Each direction first looks at the cells ahead and then picks the action and the displacement.
// The world is needed for exits alone, so without it the other steps still work.
void OwnRoleMover::moveActionPos(GameAction& actor, Direction dir) {
    const GameMap* map = manage_.map();
    SpriteWorld* world = manage_.world();
    if (!map) return;
    const int tile = manage_.tile();
    const int col = actor.x / tile;
    const int centreX = col * tile + tile / 2;

    switch (dir) {
        case Direction::up: {
            // A falling actor under the joystick cannot climb or stop here; catching a ladder in
            // mid-air is left to applyFloorRules.
            if (actor.isFall() && !actor.isAuto) break;
            if (ownsExits(actor) && world && world->isCutMap()) {
                // Only the own role goes through exits: another player's climb must not take it along.
                if (manage_.firstTouch) {
                    manage_.firstTouch = false;
                    world->cutMap(10001, -1);
                    world->setTransfer(false);
                }
            } else if (map->getMapStairs((actor.y - tile) / tile, col)) {
                if (!actor.isFlying()) {
                    // Climbing runs along the middle of the column, so the actor is moved there
                    // first: with a tile of 32, x = 100 in column 3 becomes 112.
                    actor.setXY(centreX, actor.y);
                    actor.switchAction(ActionType::climbUp);
                    actor.curAttMove = true;
                    actor.move(0, -climbStep);
                    actor.curAttMove = false;
                }
            } else if (!actor.isAuto || map->getMapAisle((actor.y - tile) / tile, col)) {
                if (!actor.istJump()) {
                    actor.switchAction(ActionType::stand);
                    actor.setXY(actor.x, actor.y / tile * tile + tile / 2);
                }
            } else if (!(actor.isFall() && actor.isAttAck())) {
                actor.switchAction(ActionType::jump);
            }
            break;
        }
        case Direction::down: {
            if (map->getMapStairs((actor.y + tile / 2) / tile, col)) {
                if (!actor.isFlying()) {
                    actor.setXY(centreX, actor.y);
                    actor.switchAction(ActionType::climbDown);
                    actor.curAttMove = true;
                    actor.move(0, climbStep);
                    actor.curAttMove = false;
                }
            } else if (!map->getMapAisle(actor.y / tile + 1, col)) {
                if (actor.autoFall || actor.isAuto) {
                    // Near the bottom of the map there is no drop: fewer than three tiles beneath
                    // the actor make it stand.
                    if (actor.y + 3 * tile < map->mapHeight()) {
                        actor.switchAction(ActionType::fall);
                        // A whole tile at once carries the actor past the floor it stands on. From
                        // 176 it gets to 208, which is row 6 for the floor rules; left at 176 it
                        // would land on the same floor again.
                        actor.setXY(actor.x, actor.y + tile);
                    } else {
                        actor.switchAction(ActionType::stand);
                    }
                }
            } else {
                actor.autoFall = false;
                if (!actor.isFall()) actor.switchAction(ActionType::stand);
            }
            break;
        }
        case Direction::left:
        case Direction::right: {
            actor.setDirection(dir);
            // Under the joystick, a sideways push on a ladder turns the figure but keeps it
            // hanging there. A route may step off the ladder.
            if (actor.isClmb() && !actor.isAuto) {
                actor.switchAction(ActionType::holdLadder);
                break;
            }
            const int s = dir == Direction::right ? 1 : -1;
            // The column half a tile ahead, which is still the actor's own until it passes the
            // middle of its cell. Blocking floor there in the row above is a wall at body height
            // and ends the step.
            const int c = (actor.x + s * tile / 2) / tile;
            const int r = (actor.y - tile) / tile;
            if (map->getMapAisleData(r, c) == CellAttribute::blockingFloor) {
                if (!actor.isFlying()) actor.switchAction(ActionType::stand);
                break;
            }
            int dy = 0;
            bool sloped = true;
            // A slope ahead in the row above leads up, and one in the row beneath leads down. The
            // remaining cases tell whether the actor is just entering or leaving a slope.
            if (map->getMapSlope(r, c)) {
                dy = -slopeStep;
            } else if (map->getMapSlope((actor.y + tile) / tile, c)) {
                dy = slopeStep;
            } else {
                const int ownRow = actor.y / tile;
                const int belowRow = (actor.y + tile) / tile;
                // Skips the run of slope cells in the actor's own row, so that e is the first
                // column beyond it. Floor above at that column means the way goes on higher up.
                int e = c + s;
                while (e >= 0 && e < map->cols() && map->getMapSlope(ownRow, e)) e += s;
                const bool plainHere = map->getMapAisleData(ownRow, col) != CellAttribute::blockingFloor;
                if (map->getMapAisle(r, e)) {
                    if (map->getMapSlope(r, c + s) && !map->getMapAisle(r, c - s) && plainHere) {
                        dy = -slopeStep;
                    } else {
                        sloped = false;
                    }
                } else if (map->getMapSlope(r, c - s) && !map->getMapAisle(r, c + s) && plainHere) {
                    // The slope lies behind in the row above and no floor follows ahead at that
                    // height, so the actor is still on its way down.
                    dy = slopeStep;
                } else if (map->getMapSlope(belowRow, col) && map->getMapSlope(ownRow, c)) {
                    // The slope starts beneath the actor and continues ahead in its own row, so
                    // the way leads up.
                    dy = -slopeStep;
                } else {
                    sloped = false;
                }
            }
            // Remembered for the next frame: while it is set, objectLogic skips the floor rules
            // and keeps a role without a route walking.
            actor.slope = sloped;
            // An actor in the air with no floor ahead in the row above keeps its jump or fall, and
            // is not pulled to the middle of its cell.
            if (!(actor.isFlying() && !map->getMapAisle(r, c))) {
                if (!sloped) actor.setXY(actor.x, actor.y / tile * tile + tile / 2);
                actor.switchAction(ActionType::walk);
            }
            // A slope step goes 3 across and 3 up or down, about 4.2 along the slope, so it looks
            // about as fast as the 4 of a level step. The distance across is positive for left and
            // right alike, which is why the facing is set beforehand.
            actor.move(sloped ? slopeStep : walkStep, dy);
            keepWithinEnds(actor);
            walkThroughEndExit(actor, dir);
            break;
        }
        default: break;
    }
    manage_.centerOnOwnRole();
}

// Both ends are first brought to walkable ground, and the path finder runs between them. An empty
// result means that no floor was found for the target or that the finder gave no way.
Route OwnRoleMover::routeFor(const GameAction& actor, int targetCol, int targetRow, bool* startMoved) const {
    const GameMap* map = manage_.map();
    if (!map) return {};
    const int tile = manage_.tile();
    const int rows = map->rows();
    // A target in the air stands for the floor beneath it, so the row moves down until it meets
    // floor or the bound ends the search.
    for (int steps = 0; !map->getMapAisle(targetRow, targetCol); ++steps) {
        if (steps >= rows - targetRow) return {};
        ++targetRow;
    }
    // The own role keeps off the outermost columns (`keepWithinEnds`): a walk there ends a column in.
    if (ownsExits(actor) && map->cols() > 2) targetCol = std::clamp(targetCol, 1, map->cols() - 2);
    // Floor that the path finder may not enter is the body of the ground or of a hill, where no foot goes: the tap
    // meant the surface above it.
    while (!map->getAutoAisle(targetRow, targetCol) && map->getMapAisle(targetRow - 1, targetCol)) --targetRow;

    const int startCol = actor.x / tile;
    int startRow = actor.y / tile;
    if (startMoved) *startMoved = false;
    // An actor above the target with no floor in the next row starts from the ground it will drop
    // to. The scan goes up from the target's row: with the start in row 4, the target in row 9 and
    // walkable cells in rows 6 and 8, the route starts in row 8.
    if (!map->getMapAisle(startRow + 1, startCol) && startRow < targetRow) {
        int row = targetRow;
        while (row > startRow && !map->getAutoAisle(row, startCol)) --row;
        if (row != startRow) {
            startRow = row;
            if (startMoved) *startMoved = true;
        }
    }

    BStarFinderKK finder(map->data().attributes);
    Route route;
    // Cells are numbered row by row, row * columns + column, and narrowed to 16 bits, so numbers
    // must not exceed 32767.
    for (const int cell : finder.find(startCol, startRow, targetCol, targetRow, map->cols(), rows)) {
        route.push_back(static_cast<int16_t>(cell));
    }
    return route;
}

// The old route goes first, so a failed search leaves the role without one. Only a touch drops the
// selection; TargetAttack::walkTo passes a cell instead and keeps its target.
void OwnRoleMover::findingRoutePoint(Point point, bool fromTouch) {
    manage_.route.clear();
    GameRole* role = manage_.role();
    const GameMap* map = manage_.map();
    if (!role || !map) return;
    GameData& data = GameData::getInstance();
    const int tile = manage_.tile();
    int targetCol = static_cast<int>(point.x);
    int targetRow = static_cast<int>(point.y);
    if (fromTouch) {
        manage_.breakAutoTouch = true;
        role->upperLayerTouch = true;
        if (role->isAttAck()) role->switchAction(ActionType::stand);
        targetCol = (static_cast<int>(point.x) + map->view().x) / tile;
        // Screen points count upwards and map rows downwards, hence the flip. With a window 640
        // high, a touch at y = 600, a view at 320 and a tile of 32, the row is (640 - 600 + 320) /
        // 32 = 11.
        targetRow = (windowHeight() - static_cast<int>(point.y) + map->view().y) / tile;
        data.selectStatus = false;
    }

    bool startMoved = false;
    Route found = routeFor(*role, targetCol, targetRow, &startMoved);
    if (found.empty()) return;
    role->isAuto = true;
    const int startCol = role->x / tile;
    if (!role->isClmb() && map->getMapAisle(role->y / tile - 1, startCol)) found.erase(found.begin());

    const bool chasing = (data.selectStatus && data.select == SelectKind::monster) || data.select == SelectKind::player;
    SpriteWorld* world = manage_.world();
    if (chasing && !(world && world->crossMap())) {
        const int cols = map->cols();
        // Stops the walk within attack range. With a range of 2, the cells 101, 102, 103 and 104
        // of one floor are cut to 101 and 102. A change of row ends the trimming, because the role
        // has to reach the target's level first.
        for (int trim = manage_.attacker().attackRange(); trim > 0 && !found.empty(); --trim) {
            const size_t n = found.size();
            // The role's own cell stands in for the missing previous one below, which makes no
            // sense when the route starts on lower ground.
            if (n < 2 && startMoved) break;
            const int prev = n >= 2 ? found[n - 2] : role->y / tile * cols + startCol;
            const int last = found[n - 1];
            if (!map->getMapAisle(prev / cols, prev % cols) || last / cols != prev / cols) break;
            found.pop_back();
        }
    }
    manage_.route = std::move(found);
}

// Each call either takes the front cell off the route, once the actor is in it, or makes one step
// towards it. An empty route is left alone.
void OwnRoleMover::findingRoute(Route& route, GameAction& actor) {
    const GameMap* map = manage_.map();
    if (route.empty() || !map) return;
    if (&actor == manage_.role() && actor.skillFrameId >= 0) return;
    const int tile = manage_.tile();
    const int cols = map->cols();
    const int rows = map->rows();
    const auto centreOf = [&](int cell) { return coverBlockToPostion(cell, cols, tile, true); };
    const auto kindAt = [&](int cell) {
        const Point p = centreOf(cell);
        return map->getMapAisleData(static_cast<int>(p.y) / tile, static_cast<int>(p.x) / tile);
    };
    const int cur = actor.y / tile * cols + actor.x / tile;
    const int next = route.front();

    if (cur == next) {
        if (route.size() > 1) {
            // A blocking cell between two slope cells is taken out, so the actor follows the slope
            // straight through.
            while (route.size() > 2 && kindAt(route[0]) == CellAttribute::slopeFloor &&
                   kindAt(route[1]) == CellAttribute::blockingFloor && kindAt(route[2]) == CellAttribute::slopeFloor) {
                route.erase(route.begin() + 1);
            }
            route.erase(route.begin());
            return;
        }
        const Point p = centreOf(next);
        const int dx = std::abs(actor.x - static_cast<int>(p.x));
        if (dx == 0) {
            actor.setXY(static_cast<int>(p.x), static_cast<int>(p.y));
            manage_.centerOnOwnRole();
            actor.switchAction(ActionType::stand);
            route.clear();
        } else {
            actor.curAttMove = true;
            // The smaller value keeps the step from passing the cell's middle: with 10 left, the
            // steps are 4, 4 and 2.
            actor.move(std::min(dx, walkStep), 0);
            actor.curAttMove = false;
            keepWithinEnds(actor);
            manage_.centerOnOwnRole();
        }
        return;
    }

    const Point p = centreOf(next);
    const bool sloped = map->getMapSlope(next / cols, next % cols);
    // The difference of cell numbers gives the direction. On a map of 40 columns and 20 rows, from
    // level cell 205, 206 is to the right, 204 to the left, 165 above and 245 below.
    const int d = next - cur;
    if (!sloped && (cur - next > 1 || (1 < d && d <= rows))) {
        moveActionPos(actor, Direction::up);
    } else if (d == 1) {
        moveActionPos(actor, Direction::right);
    } else if (!sloped && d == -1) {
        moveActionPos(actor, Direction::left);
    } else if (!sloped) {
        const int col = actor.x / tile;
        const int row = actor.y / tile;
        const int targetCol = static_cast<int>(p.x) / tile;
        // A cell that is lower and also to the side is approached sideways first, and the drop
        // follows once the columns agree. A climber goes straight down its ladder.
        if (col != targetCol && row != static_cast<int>(p.y) / tile && !actor.isClmb()) {
            moveActionPos(actor, col > targetCol ? Direction::left : Direction::right);
        } else {
            moveActionPos(actor, Direction::down);
        }
    } else if (p.x > actor.x) {
        moveActionPos(actor, Direction::right);
    } else if (d == -1 || p.x < actor.x) {
        moveActionPos(actor, Direction::left);
    }
}

// Besides the banners, this ends an automatic walk and acts on the selection: with no route left,
// selectSprite is called frame after frame until an attack, a new route or a dropped selection
// stops it.
void OwnRoleMover::showIndicators() {
    Node* effects = manage_.parent() ? manage_.parent()->child(static_cast<int>(WorldChild::effects)) : nullptr;
    GameRole* role = manage_.role();
    GameData& data = GameData::getInstance();
    const bool autoCombat = role && role->getActorState(actorState::autoCombat);
    const Size window = windowSize();
    const auto indicator = [&](int tag, int effect, float scale) -> Node* {
        if (!effects) return nullptr;
        // A banner is created once and found by its tag from then on, so later frames merely show
        // or hide it.
        if (Node* shown = effects->child(tag)) return shown;
        return GameEffectCache::playCartoon_UnRecycle(
            effects, effect,
            {.tag = tag, .at = {window.width * 0.5f, window.height * 0.5f + bannerRise}, .scale = scale});
    };

    if (autoCombat) {
        showIf(indicator(autoCombatTag, autoCombatEffect, 1), true);
        showIf(effects ? effects->child(autoRouteTag) : nullptr, false);
    } else {
        showIf(effects ? effects->child(autoCombatTag) : nullptr, false);
    }

    SpriteWorld* world = manage_.world();
    if (manage_.route.empty()) {
        showIf(effects ? effects->child(autoRouteTag) : nullptr, false);
        // The walk counts as finished when the route is empty and the role stands, not while it
        // still falls or climbs.
        if (role && role->isAuto && role->isStand()) {
            role->isAuto = false;
            // A walk to a tapped exit, or along a route over several maps, goes on through the exit it ends at.
            if (world && (world->crossMap() || manage_.walkingToExit)) world->cutMap(10001, -1);
            manage_.walkingToExit = false;
            if (data.selectStatus && world && !world->transfer()) manage_.selectSprite();
        } else if (data.selectStatus) {
            manage_.selectSprite();
        }
    } else if (manage_.chasing) {
        // The sword's chase of its target is a fight, which the player leads: the banner is for a walk he does not.
        showIf(effects ? effects->child(autoRouteTag) : nullptr, false);
    } else if (!autoCombat) {
        showIf(indicator(autoRouteTag, autoRouteEffect, 2), true);
    }
    // The banners stand over the map, never over a window: the world map that sent the walk, or any other, covers
    // them while it is open, and so does the end panel of an event.
    const Node* layer = manage_.parent();
    const Node* windows = layer ? layer->child(static_cast<int>(WorldChild::windows)) : nullptr;
    const Node* instance = layer ? layer->child(static_cast<int>(WorldChild::instanceHud)) : nullptr;
    if ((windows && !windows->children().empty()) || (instance && instance->child(instanceEndTag))) {
        for (const int tag : {autoCombatTag, autoRouteTag}) showIf(effects ? effects->child(tag) : nullptr, false);
    }
}

}  // namespace nimbo
