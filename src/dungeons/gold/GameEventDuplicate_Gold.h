#pragma once

#include <cstdint>

#include "dungeons/gold/GoldRecords.h"
#include "engine/scene/Layer.h"
#include "world/WorldLayers.h"
#include "world/sprites/MonsterRules.h"

namespace nimbo {

class GameAction;
class SkButton;
struct MemberOfMonster;

/// The whole 30 % steps of its maximum that a monster has lost; none of a maximum of 0.
int lostStances(int32_t maxHp, int32_t hp);

/// The gold dungeon's map panel: the statue stands otherwise as each 30 % of its HP goes, and the run's result comes
/// over everything at the end.
class GameEventDuplicate_Gold : public Layer, public MonsterRules {
public:
    static constexpr int resultTag = instanceEndTag;

    GameEventDuplicate_Gold();

    void monsterFrame(int16_t monsterId, GameMonster& actor, float dt) override;
    /// One boss at a time: the HP seen last is the panel's, not the monster's.
    void checkMonsterHp(const MemberOfMonster& record, GameAction& actor);

    bool touchBegan(const Touch&) override { return onStage(); }

private:
    void onGetInstanceDxScoreCallback(const GoldResult& result);

    int32_t preHp_ = -1;
};

/// The run's silver and damage, over everything, with the button that leaves the dungeon.
class GameEventDuplicate_GoldExt : public Layer {
public:
    explicit GameEventDuplicate_GoldExt(const GoldResult& result);

    bool touchBegan(const Touch&) override { return onStage(); }

    SkButton* leaveButton() const { return leave_; }

private:
    void makeEndDesPanel(const GoldResult& result);
    void onExitInstanceCallback();

    Node* holder_ = nullptr;
    SkButton* leave_ = nullptr;
};

}  // namespace nimbo
