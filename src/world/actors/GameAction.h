#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "world/actors/ActorTypes.h"

namespace nimbo {

struct Delay;
struct ModelData;
class ModelFigure;

/// An animated actor, anchored at its feet. It plays its model on a clock of its own: an action is requested with
/// `switchAction` and adopted by the next tick, and no frame shows before the first one.
///
/// `x` and `y` are the place on the map; `position()`, `setX` and `setY` are the node's, on the screen.
class GameAction : public Node {
public:
    using Handler = std::function<void(GameAction&)>;

    enum ChildTag {
        selectFlagTag = 1,
        figureTag = 2,
        markerTag = 3,
        levelUpTag = 10,
        nameTag = 500,
        confNameTag = 501,
        titleTag = 502,
        shoutTag = 503,
        numberTag = 504,
        hitEffectTag = 505,
        vertigoTag = 506,
        expressionTag = 507,
    };

    /// `model` is a stem such as "role01" or "monster3". With one that cannot be read the actor has no figure.
    explicit GameAction(std::string_view model, bool debug = false);

    const ModelData* modelData() const { return model_.get(); }
    int getActionSize() const;
    /// Null without a model.
    ModelFigure* frameNode() const { return figure_; }
    /// Of the frame now shown.
    Size frameSize() const;
    /// The ring at its feet, hidden until it is selected. May be null.
    Node* actionSelectFlag() const { return child(selectFlagTag); }

    /// A negative wings id takes the wings off.
    void setAvatar(int id, AvatarPart part);
    int avatar(AvatarPart part) const { return avatar_[static_cast<size_t>(part)]; }

    /// Some requests are refused: a jump only turns into a fall, a fall into standing, and a stunned actor stands.
    /// `index` is the animation's key; `endIndex` that of the stand after a hit.
    void switchAction(ActionType request, int index = 0, int endIndex = 0);
    bool isStand() const { return status == ActionType::stand; }
    bool isWalk() const { return status == ActionType::walk; }
    bool isClmb() const;
    bool istJump() const { return status == ActionType::jump; }
    bool isFall() const { return status == ActionType::fall; }
    bool isFlying() const { return istJump() || isFall(); }
    bool isAttAck() const { return status == ActionType::attack; }
    bool isVanishing() const { return status == ActionType::vanish; }
    /// The vanish animation has ended.
    bool isDie() const { return curDie_; }
    bool getActorState(int bit) const;

    /// The action and the attack variant on the screen, which lag behind `status` and `attackStatus`.
    ActionType curState() const { return curState_; }
    int curAttackStatus() const { return curAttackStatus_; }
    int actionIndex() const { return actionIndex_; }
    /// The next step to show; inside `onAttackStep`, the one just shown.
    int actionFrameIndex() const { return actionFrameIndex_; }
    bool isPlayEnd() const;
    /// One tick of the animation clock.
    void runActionCallBack();

    Direction dir() const { return dir_; }
    /// The figure turns only once a climb or an attack is over.
    void setDirection(Direction direction);
    /// Turns round when it faces that way.
    void reverse(Direction direction);
    /// Goes to a map point and places the node for it.
    void setXY(int newX, int newY);
    /// A step within the map, unless the actor is stunned or shows a stand or an attack. Facing left or up decides the
    /// sign.
    void move(int dx, int dy);
    /// Kind 1 is a plain step the way it faces.
    void updataAction(int kind);
    /// Whether `collisionPos` is within reach.
    bool isResponse() const;

    /// Taps on the figure, at touch priority -128 - `priority`.
    void registerHandler(Handler onTouch, int priority = 0);
    bool touchBegan(const Touch& touch) override;

    /// Floats a number once those ahead of it in `delHpVtr` have had their turn.
    void showAttck(int kind, int32_t value, std::string_view digits, bool wide);
    /// Takes the oldest waiting number, if any, off the queue.
    void eraseDelHpVtrBegin();
    /// Tints the figure for a second, unless it is tinted already.
    void changeActionGroupsColor(Rgb color);
    bool isChangeColor() const { return isChangeColor_; }
    void setBeAttackBlink(int effect);
    void setAndPlayVertigoEffect(bool stunned);
    void replaceExpression(int effect, float frameDelay);

    Handler onAttackStep;  ///< Every step of an attack; players only.
    Handler onAttackEnd;

    int16_t actionID = 0;  ///< The server's id, cut to 16 bits.
    std::string actionName;
    ActorKind actionType = ActorKind::other;
    int level = 0;
    int32_t hp = 0, maxHp = 0, mp = 0, maxMp = 0, exp = 0, maxExp = 0;
    uint32_t combatValue = 0;
    int64_t actionStatus = 0;  ///< The server's state bits.

    int x = 0, y = 0;
    int mapWidth = 0, mapHeight = 0, mapTile = 0;
    int mapViewPosX = 0, mapViewPosY = 0;
    bool player = false;  ///< The own role, which the view follows.
    /// On that axis it moves on the screen and the map stands still.
    bool ignoreMapXmove = false, ignoreMapYmove = false;
    Point collisionPos;
    float speedPer = 1;
    float jumpHigh = 0;  ///< Points gained in this jump.
    bool slope = false;
    bool autoFall = false;  ///< Drops through the platform at the next step down.
    bool vertigo = false;

    ActionType status = ActionType::stand;  ///< As requested.
    int attackStatus = 0;                   ///< The next attack: 0 to 2 the combo, from 3 the skills.
    bool disposable = false;                ///< Stands again after each attack.
    bool attMove = false;                   ///< The next action may move while attacking.
    bool curAttMove = false;
    bool isAuto = false;           ///< On a route; for a monster, in pursuit.
    bool upperLayerTouch = false;  ///< The player has taken control.
    bool isDraw = false;
    int32_t skillFrameId = -1;  ///< The pending attack: -1 none, 0 plain, else a skill.
    Weak<GameAction> targetAction;
    int effectID = 0;
    int playTime = 0;
    std::deque<DelHpInfo> delHpVtr;
    /// Where the actor's numbers rise when they are read over the HUD, in place of on the actor itself.
    Weak<Node> numberHolder;

protected:
    void entered() override;
    /// A step of an attack has been shown.
    virtual void setActionPlayStatus() {}
    /// The animation of `state` has shown its last step, or the model has none for it.
    virtual void setActionEndStatus(ActionType state);
    /// Notes a part as worn without loading it.
    void assumeAvatar(int id, AvatarPart part) { avatar_[static_cast<size_t>(part)] = id; }
    /// Queues a hit, takes it off `hp` (damage is negative) and floats it.
    void takeHit(const DelHpInfo& hit, std::string_view digits);

private:
    void adoptRequest();
    const std::vector<Delay>* shownAnimation() const;
    void setStepTime(float seconds);
    void setAutoAttType();
    void finishVanishing();
    void applyFacing();

    std::shared_ptr<const ModelData> model_;
    ModelFigure* figure_ = nullptr;
    std::array<int, 9> avatar_{-2, -2};
    Handler onTouch_;
    Direction dir_ = Direction::none;
    ActionType curState_ = ActionType::stand;
    int curAttackStatus_ = 0;
    int actionIndex_ = 0;
    int endActionIndex_ = 0;
    int actionFrameIndex_ = 0;
    float stepSeconds_ = 1;
    bool curDie_ = false;
    bool isChangeColor_ = false;
    std::vector<Weak<Node>> risen_;  ///< The numbers that rise in `numberHolder`.
};

/// "role01" for sex 0 and job 1, "monster3", "npc2".
std::string roleModel(int sex, int job);
std::string monsterModel(int number);
std::string npcModel(int number);

}  // namespace nimbo
