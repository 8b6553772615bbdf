/*
 * Counts down on the client the seconds that the server sends once. A reply overwrites the record
 * of its kind and may start a one-second timer named after that kind; the ticks lower the record
 * and pass it to the HUD. The line cooldown and the arena countdown have their own records and
 * timers, and the arena's end leads to the request to enter.
 */
#include "world/Countdowns.h"

#include <fmt/format.h>

#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/texts/ArenaTexts.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "world/GameWorld.h"
#include "world/TextNotices.h"
#include "world/WorldHud.h"

namespace nimbo {
namespace {

constexpr std::string_view lineTimer = "line cooldown";
constexpr std::string_view arenaTimer = "arena countdown";
constexpr int8_t arenaKind = 23;

std::string timerOf(int8_t kind) {
    // start() and tick() must build the same name, since the timer is stopped by it; fmt prints
    // int8_t as a number, so kind 2 gives "countdown 2".
    return fmt::format("countdown {}", kind);
}

}  // namespace

MemberOfCDMessage MemberOfCDMessage::read(BuffPacket& packet) {
    MemberOfCDMessage record;
    record.kind = packet.ReadInt8();
    record.value = packet.ReadInt16();
    record.seconds = packet.ReadInt32();
    return record;
}

Countdowns::Countdowns(GameWorld& world) : WorldConcern(world) {
    clearMemory();
    onReply(msg::countdown, &Countdowns::onGetSendCDMessageCallBack);
    onReply(msg::arenaCountdown, &Countdowns::onGetInstanceArenaCountDownCallBack);
}

void Countdowns::clearMemory() {
    // A reply of a kind without an entry here is dropped, and tick() reads with at(), which throws
    // on a missing key.
    records_ = {{other, {}}, {dungeon, {}}, {onlineGift, {}}};
}

void Countdowns::onGetSendCDMessageCallBack(const MemberOfCDMessage& record) {
    const auto found = records_.find(record.kind);
    if (found == records_.end()) return;
    found->second = record;

    // Negative gift seconds are shown but not counted. A gift at 0 still starts the timer, whose
    // first tick shows 0 and stops it; kind 1 is only stored.
    if (record.kind == onlineGift && record.seconds < 0) {
        if (WorldHud* hud = worldHud()) hud->updateTime(onlineGift, record.seconds);
    } else if (record.kind == onlineGift || (record.kind == dungeon && record.seconds > 0)) {
        start(record.kind);
    }
}

void Countdowns::start(int8_t kind) {
    world().every(timerOf(kind), 1, [this, kind] { tick(kind); });
}

void Countdowns::tick(int8_t kind) {
    MemberOfCDMessage& record = records_.at(kind);
    // A record overwritten with negative seconds stops as one at 0 does.
    if (record.seconds > 0) {
        --record.seconds;
    } else {
        // From 2 seconds the ticks show 1, then 0, and the third stops the timer and shows 0
        // again.
        world().stopTimer(timerOf(kind));
    }
    if (WorldHud* hud = worldHud()) hud->updateTime(record.kind, record.seconds);
}

void Countdowns::startLineCooldown() {
    if (restTime.seconds > 0) world().every(lineTimer, 1, [this] { restTimeCallBack(); });
}

void Countdowns::restTimeCallBack() {
    const int32_t before = restTime.seconds--;
    // Unlike tick(), this stops on the tick that reaches 0: from 1, before is 1 and the stored
    // value 0.
    if (before <= 1) world().stopTimer(lineTimer);
}

void Countdowns::mapShown() {
    startLineCooldown();
}

void Countdowns::onGetInstanceArenaCountDownCallBack(const ArenaCountdown& countdown) {
    arena.seconds = countdown.seconds;
    if (arena.seconds > 0) startArenaCountdown();
    GameGc::disappear(msg::arenaCountdown);
}

void Countdowns::startArenaCountdown() {
    world().every(arenaTimer, 1, [this] { updateArenaCountDownTime(); });
}

void Countdowns::updateArenaCountDownTime() {
    --arena.seconds;
    // A start of 3 announces 2 and 1; the third tick announces nothing, stops the timer and asks
    // for entry.
    if (arena.seconds >= 1) {
        world().notices().playTextPopupWithContent(text::fill(text::enteringArenaIn, arena.seconds), TextNotices::text);
        return;
    }
    world().stopTimer(arenaTimer);
    askAndWait(msg::arenaEnter, &GameApp::send_Instance_Arena_Enter, arenaKind);
}

}  // namespace nimbo
