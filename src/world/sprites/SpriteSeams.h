#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class GameRole;
class MonsterRules;
struct MemberOfNpc;

/// What the target frames of the HUD show of the selection.
struct TargetAsObject {
    std::string name;
    int level = 0;
    std::string portrait;
    float hpPercent = 0;
    int8_t kind = -1;  ///< As the data store's selection kind.
    int32_t id = -1;
};

/// What the sprite manager asks of the world layer, its parent. Every query has an answer for a world that is only
/// partly set up, so that the actors never wait for it.
class SpriteWorld {
public:
    /// Of the current map record; 0 before there is one.
    virtual int mapType() const = 0;
    virtual int32_t mapId() const = 0;
    /// The cells of the current map's exits.
    virtual std::vector<int> exitBlocks() const = 0;
    virtual bool isLoading() const = 0;
    /// Whether the own role stands at an exit of the map.
    virtual bool isCutMap() const = 0;
    /// Takes the own role through the exit that it stands at, or on along a route over several maps.
    virtual void cutMap(int kind, int exit) = 0;
    virtual bool transfer() const = 0;
    virtual void setTransfer(bool on) = 0;
    /// A walk over several maps is under way.
    virtual bool crossMap() const = 0;
    /// Ends every automatic walk and the selection.
    virtual void stopFindPoint() = 0;
    virtual bool isAttackOtherPlayer(int16_t playerId) const = 0;
    virtual void updateOnePlayerNameColor(GameRole& role) = 0;
    virtual void playSound(int soundId) = 0;
    virtual void playVibrationScreen() = 0;
    /// The dialogue of a quest is open, and an NPC must not be asked to talk.
    virtual bool taskDialogueOpen() const = 0;
    /// Event dungeons that take the monsters over.
    virtual bool towerDefenceRuns() const { return false; }
    virtual bool goldEventRuns() const { return false; }
    virtual bool worldBossRuns() const { return false; }
    /// The mounted event panel's own rules for the monsters; null for none.
    virtual MonsterRules* monsterRules() { return nullptr; }

protected:
    ~SpriteWorld() = default;
};

/// What the sprite manager asks of the HUD, the world's child 5. The HUD drives the own role through the sprite
/// manager's `steer`, `jump`, `attack`, `cast` and `selectTarget`.
class SpriteHud {
public:
    virtual void setTargetForm(const TargetAsObject& target, bool boss) = 0;
    virtual void setBossTargetForm(const TargetAsObject& target) = 0;
    /// The target frame's record.
    virtual const TargetAsObject& target() const = 0;
    virtual void updateTargetHp(float percent) = 0;
    virtual void updateSmallMapPanel() = 0;
    virtual void addNpcInSmallMapPanel(const MemberOfNpc& npc) = 0;
    virtual void deleteOtherPlayerInSmallMapPanel(int32_t playerId) = 0;
    /// A skill has been used: its button cools down.
    virtual void makeDownIconSkillCds(int32_t skillId) = 0;

protected:
    ~SpriteHud() = default;
};

/// The clamp of bars and target frames: above 100 is 100, a trace is 1, nothing or less is 0.
constexpr float resetProgressRatio(float percent) {
    if (percent > 100) return 100;
    if (percent > 0 && percent < 1) return 1;
    if (percent <= 0) return 0;
    return percent;
}

/// A share in per cent, in 64 bits so that no amount overflows; of a maximum of 0 it is 0.
constexpr float percentOfMaximum(int64_t value, int64_t maximum) {
    return maximum == 0 ? 0.f : static_cast<float>(static_cast<double>(value) * 100 / static_cast<double>(maximum));
}

}  // namespace nimbo
