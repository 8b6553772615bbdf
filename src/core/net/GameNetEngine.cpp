/*
 * Turns queued reply frames into handler calls: on each tick it takes the frames from
 * PublicMsgHandler, cuts them into messages and gives each payload to the newest handler of its
 * id. Registrations share one map, where an id without handlers has no entry, so a key's presence
 * means that somebody listens. Replies cross from other threads only in `takeReplies`; the map
 * itself has no lock.
 */
#include "core/net/GameNetEngine.h"

#include "core/net/PublicMsgHandler.h"
#include "engine/scene/Stage.h"
#include "platform/Log.h"

namespace nimbo {

namespace {

constexpr int beforeOtherTimers = -1000;
constexpr int screenLayerTag = 0;

const LinkListener& linkListener() {
    return PublicMsgHandler::getInstance().listener;
}

}  // namespace

GameNetEngine::GameNetEngine()
    : tick_(mainScheduler().subscribe({.order = beforeOtherTimers}, [this](float) { netWorkOperation(); })) {}

Subscription GameNetEngine::subscribe(MessageId id, ReplyHandler handler, ReplyClaim claim) {
    if (hasListener(id) && claim == ReplyClaim::ifFree) return {};
    // The serial marks this entry alone. With entries 4 and 5 under one id, ending 4 leaves 5
    // listening, and ending 5 gives the replies back to 4.
    listeners_[id].push_back({std::move(handler), ++lastSerial_});
    return Subscription([id, serial = lastSerial_] {
        // A subscription may end after the engine is gone, so the instance is looked up rather
        // than captured.
        auto* self = existingInstance();
        if (!self) return;
        const auto entries = self->listeners_.find(id);
        if (entries == self->listeners_.end()) return;
        std::erase_if(entries->second, [serial](const net_operation& entry) { return entry.serial == serial; });
        // An empty list must not stay: `hasListener` would call the id taken, and `deliver` would
        // call `back()` on nothing.
        if (entries->second.empty()) self->listeners_.erase(entries);
    });
}

void GameNetEngine::addEventListeners(MessageId id, ReplyHandler handler) {
    if (!hasListener(id)) listeners_[id].push_back({std::move(handler), ++lastSerial_});
}

void GameNetEngine::removeEventListeners(MessageId id) {
    listeners_.erase(id);
}

size_t GameNetEngine::handlerCount() const {
    size_t count = 0;
    for (const auto& [id, entries] : listeners_) count += entries.size();
    return count;
}

Node* GameNetEngine::currentScreen() {
    const Scene* scene = stage().scene();
    return scene ? scene->child(screenLayerTag) : nullptr;
}

void GameNetEngine::netWorkOperation() {
    // The frames are moved out before the first handler runs, so a reply arriving meanwhile waits
    // for the next call.
    for (ByteArray& messages : PublicMsgHandler::getInstance().takeReplies()) dispatch(messages);
}

void GameNetEngine::dispatch(ByteArray& messages) {
    // A frame is a 16-bit count, then for each message an id, a failure flag and, only without
    // failure, a 16-bit length with that many bytes.
    for (int count = messages.read_ushort(); count > 0; --count) {
        const MessageId id = messages.read_short();
        const bool failed = messages.read_bool();
        const ByteView payload = failed ? ByteView{} : messages.read_bytes(messages.read_ushort());
        // Checked before delivery: a message on which the frame runs out is dropped with the rest,
        // while those before it have already been handled.
        if (messages.exhausted()) return;

        if (failed) linkListener().hideWait();
        if (!payload.empty()) deliver(id, payload);
    }
}

void GameNetEngine::deliver(MessageId id, ByteView payload) {
    BuffPacket packet(id, payload);
    if (const auto entry = listeners_.find(id); entry != listeners_.end()) {
        // A copy, as the handler may remove itself.
        const ReplyHandler handler = entry->second.back().handler;
        handler(packet);
    } else if (id == msg::kickOut) {
        linkListener().showNotice(packet.ReadString());
    } else {
        // Nobody listens for this reply, yet it still answers a request, so the wait display must
        // go.
        linkListener().hideWait();
    }
}

void GameNetEngine::reportCutShort(MessageId id) {
    if (cutShort_.insert(id).second) logLine("net", "reply {} ended before its record: not applied", id);
}

void listenForReply(Node& node, MessageId id, ReplyHandler handler, ReplyClaim claim) {
    node.whileOnStage([id, claim, handler = std::move(handler)] {
        // The handler is copied, not moved, as the node may come on stage again and subscribe
        // anew.
        return GameNetEngine::getInstance().subscribe(id, handler, claim);
    });
}

}  // namespace nimbo
