#pragma once

#include "engine/scene/Node.h"
#include "world/actors/ActorTypes.h"

namespace nimbo {

class ActorField;
class GameAction;

/// Numbered as in the skill tables.
enum class SkillEffectType { none, projectile, onTarget, dash, hop };

struct SkillEffect {
    struct Picture {
        int effect = 0;        ///< Below 1 there is none.
        bool inFront = false;  ///< Of the actors; otherwise behind them.
    };

    SkillEffectType type = SkillEffectType::none;
    Direction facing = Direction::right;
    Picture first;
    Picture second;  ///< `onTarget` only.
    /// `onTarget` only: 0 is followed by the end effect, 1 is not, and any other shows nothing.
    int aType = 0;
    float seconds = 0;  ///< Of a dash; 0 is the usual time.
    int distance = 0;   ///< Of a dash, in points.
    int endEffect = 0;
    float frameDelay = 0.1f;
};

/// Carries one skill effect between actors, as an unseen child of their field until the effect is over. It ends quietly
/// when an actor that it needs has gone.
class GameEffectManange : public Node {
public:
    /// Null without both actors, a field around the attacker, a map, or a known type.
    static GameEffectManange* create(GameAction* attacker, GameAction* target, const SkillEffect& effect);
    /// Plays a spark once at the actor.
    static GameEffectManange* create(GameAction* actor, int effect);

    GameEffectManange(ActorField& field, GameAction* attacker, GameAction* target, const SkillEffect& effect);

private:
    void start();
    void launch();
    void playOnTarget();
    void playEndEffect();
    void dash();
    void advanceDash(float share);
    void finishDash();
    void logicEffce();
    void tieTo(const GameAction& actor);
    Point screenPoint() const;

    Weak<ActorField> field_;
    Weak<GameAction> attacker_;
    Weak<GameAction> target_;
    SkillEffect effect_;
    std::vector<Weak<Node>> pictures_;  ///< Those that stay on the map point as the view moves.
    int effectX_ = 0;                   ///< The map point that the effect is tied to.
    int effectY_ = 0;
    int dashed_ = 0;  ///< Points covered so far.
};

}  // namespace nimbo
