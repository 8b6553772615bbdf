#pragma once

#include <map>

#include "world/SystemRecords.h"
#include "world/WorldConcern.h"

namespace nimbo {

class BuffPacket;

/// The countdowns that the server starts, the line-switch cooldown and the arena's entry countdown. Each runs once a
/// second and stops at 0.
class Countdowns : public WorldConcern {
public:
    /// The countdowns that the HUD shows.
    static constexpr int8_t other = 1, dungeon = 2, onlineGift = 3;
    /// Before the player may switch lines again.
    static constexpr int32_t lineCooldownSeconds = 30;

    explicit Countdowns(GameWorld& world);

    /// Kinds 1, 2 and 3 are always there.
    const std::map<int8_t, MemberOfCDMessage>& records() const { return records_; }
    const MemberOfCDMessage& record(int8_t kind) const { return records_.at(kind); }

    /// Its seconds are the line-switch cooldown.
    MemberOfCDMessage restTime;
    /// The seconds before the arena lets the player in; touches wait while it runs.
    MemberOfCDMessage arena;

    /// Runs the cooldown down from where it stands.
    void startLineCooldown();
    void startArenaCountdown();

    void mapShown() override;
    void clearMemory() override;

private:
    /// The seconds before the arena lets the player in.
    struct ArenaCountdown {
        int8_t seconds = 0;

        static ArenaCountdown read(BuffPacket& packet) { return {.seconds = packet.ReadInt8()}; }
    };

    void onGetSendCDMessageCallBack(const MemberOfCDMessage& record);
    void onGetInstanceArenaCountDownCallBack(const ArenaCountdown& countdown);
    void start(int8_t kind);
    void tick(int8_t kind);
    void restTimeCallBack();
    void updateArenaCountDownTime();

    std::map<int8_t, MemberOfCDMessage> records_;
};

}  // namespace nimbo
