#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "core/data/GameData.h"
#include "core/wire/BuffPacket.h"
#include "world/actors/ActorField.h"
#include "world/actors/ActorTypes.h"
#include "world/sprites/SpriteSeams.h"

namespace nimbo {

class CombatReplies;
class GameAction;
class GameCollect;
class GameMonster;
class GameNpc;
class GamePet;
class GameRole;
class MapActors;
class OtherPlayers;
class OwnRoleMover;
class TargetAttack;
struct MemberOfMonster;
struct MemberOfNpc;
struct MemberOfPlayer;

/// A cell route: cell numbers (row x columns + column), the next cell first.
using Route = std::vector<int16_t>;

/// The layer of a map's actors, the world's child 2: the own role, other players with their pets, monsters, NPCs,
/// collectables, the treasure button and the floating numbers. It runs their logic once a frame, in a fixed order, and
/// only while the world has a map and a HUD. The HUD drives the own role through `steer`, `jump`, `attack`, `cast`
/// and `selectTarget`.
class GameSpriteManage : public ActorField {
public:
    /// Children; each number is the tag and the z order.
    enum Layer {
        npcLayer = 2,
        collectLayer = 3,
        monsterLayer = 4,
        treasureLayer = 5,
        otherPlayerLayer = 6,
        ownPetTag = 998,
        ownRoleTag = 999,
        convoyTag = 996,
        pathOverlayTag = 1001,
        numberLayer = 1003,
    };
    /// An other player's pet, under his node.
    static constexpr int playerPetTag = 100;

    GameSpriteManage();
    ~GameSpriteManage() override;

    /// Adds the six layers.
    bool gameInit();
    /// Empties them.
    void clearInit();
    /// Takes the own role, as child 999, and hooks its attacks to the attack logic.
    GameRole* addOwnRole(GameRole* own);

    // The HUD's controls.
    /// The joystick: `Direction::none` lets go.
    void steer(Direction direction);
    Direction steering() const { return steering_; }
    /// The joystick's first-touch flag: set when a finger takes it, cleared when an exit is taken with it.
    bool firstTouch = false;
    /// A tap on an exit that the role did not stand at walks it there, and the walk's end takes the exit.
    bool walkingToExit = false;
    /// The jump button; false when the role may not jump now.
    bool jump();
    /// The attack button: on the selection, or else on the nearest monster. False when there is nothing to attack.
    bool attack();
    /// A skill button: the skill goes with the next attack.
    bool cast(int16_t skillId);
    /// The HUD's target frame or list has picked an actor.
    /// Nothing is chosen any more: the ring goes, and with nothing chosen the target frame goes too.
    void dropTarget();
    void selectTarget(SelectKind kind, int32_t id);
    /// A tap that a control over the map took and did not use: the actor under it has it, else the map.
    void tapThrough(const Touch& touch);

    /// Acts on the selection: walks into reach, attacks, gathers or talks.
    void selectSprite();
    /// Hides the marker of the selection; the argument is not used.
    void touchActionSelect(int16_t ignored = -1);
    /// Walks the own role to a touched screen point or, without `fromTouch`, to a cell (column, row).
    void findingRoutePoint(Point point, bool fromTouch);

    void addOtherPlayer(const MemberOfPlayer& record);
    void addMonster();
    void addMonster(const MemberOfMonster& record);
    void delMonster();
    void addNpc();
    void addNpc(const MemberOfNpc& record);

    /// Places an actor's node for its map point and that view.
    void updataActionPos(GameAction& actor, int viewX, int viewY);
    void updataActionPos(GameAction& actor);
    /// Whether a map point is in view.
    bool isScreen(int x, int y) const;
    void removeTreasureBtn();
    /// The treasure button shows while the own role stands on the spot of the treasure map.
    void checkTreasureSpot();

    /// Marks the cells of a route, each with its number, for checking the path finder on screen.
    void drawBsFinder(const Route& cells);

    /// Floats a number over a monster.
    void playDelHp(GameAction& actor, int kind, int32_t value);

    int16_t skillFrameID = 0;  ///< The skill of the next attack; 0 a plain one.
    bool isSendHangFind = false;
    int8_t isAutoRun = 0;
    bool correctTouch = false;
    bool breakAutoTouch = false;  ///< The player has taken control.
    Point touchPoint;
    Route route;  ///< The own role's.
    /// The route runs after the target that the role strikes, not to a place: no automatic walk is under way.
    bool chasing = false;
    std::map<int32_t, Route> otherRoutes;

    // For the concerns, which share the manager's view of the world.
    GameMap* map() const override;
    void centerOnOwnRole() override;
    SpriteWorld* world() const;
    SpriteHud* hud() const;
    GameRole* role() const;
    GamePet* pet() const;
    /// The hit numbers stand in the world over the HUD when the manager is in the world, else in the manager.
    Node* layer(Layer which) const {
        Node* numbers = which == numberLayer ? numbers_.get() : nullptr;
        return numbers ? numbers : child(which);
    }
    template <class T>
    T* inLayer(Layer which, int tag) const {
        const Node* holder = layer(which);
        return holder ? holder->childAs<T>(tag) : nullptr;
    }
    /// The node of the selection, or null.
    Node* selectedNode() const;
    /// Of the map, never 0.
    int tile() const;
    OwnRoleMover& mover() { return *mover_; }
    TargetAttack& attacker() { return *attack_; }
    OtherPlayers& players() { return *players_; }
    MapActors& actors() { return *actors_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void entered() override;
    void left() override;

private:
    void logic(float dt);
    /// Takes the exit tapped at where the role stands at it; else, when the tap is on an exit, marks the walk that
    /// the tap starts as one to that exit.
    void takeExitAt(Point mapPoint);
    void addTreasureBtn();

    std::unique_ptr<OwnRoleMover> mover_;
    std::unique_ptr<TargetAttack> attack_;
    std::unique_ptr<OtherPlayers> players_;
    std::unique_ptr<MapActors> actors_;
    std::unique_ptr<CombatReplies> combat_;
    Weak<Node> numbers_;
    Direction steering_ = Direction::none;
    bool touchMoved_ = false;
    std::chrono::microseconds touchBeganTime_{};
};

/// A cell's top left corner in map points, or with `centred` its middle.
Point coverBlockToPostion(int block, int cols, int tile, bool centred);

}  // namespace nimbo
