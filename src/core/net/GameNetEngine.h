#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/base/Signal.h"
#include "platform/Singleton.h"

namespace nimbo {

class Node;

/// The packet ends when the handler returns.
using ReplyHandler = std::function<void(BuffPacket&)>;

/// Hands each reply to the one handler of its id, first thing every frame. The first registration of an id wins until
/// it is removed; a handler may add and remove listeners, its own too.
class GameNetEngine : public Singleton<GameNetEngine> {
public:
    GameNetEngine();

    /// Ending the subscription removes the entry that this call made, and never another's. It is empty when the id
    /// was taken.
    Subscription subscribe(MessageId id, ReplyHandler handler);

    /// Stays until it is removed, so the handler must not outlive what it captures. Nodes use `listenForReply`.
    void addEventListeners(MessageId id, ReplyHandler handler);
    /// For whichever `Screen` is the running scene's layer when the reply comes.
    template <class Screen>
    void addEventListeners(MessageId id, void (Screen::*handler)(BuffPacket&)) {
        addEventListeners(id, [handler](BuffPacket& packet) {
            if (auto* screen = dynamic_cast<Screen*>(currentScreen())) (screen->*handler)(packet);
        });
    }
    /// Whoever registered it.
    void removeEventListeners(MessageId id);
    bool hasListener(MessageId id) const { return listeners_.contains(id); }

    /// Delivers the frames that are queued now.
    void netWorkOperation();

    /// Logs, once for each id, that a reply ended before its record did.
    void reportCutShort(MessageId id);

private:
    struct net_operation {
        ReplyHandler handler;
        uint64_t serial = 0;
    };

    static Node* currentScreen();
    void dispatch(ByteArray& messages);
    void deliver(MessageId id, ByteView payload);

    std::map<MessageId, net_operation> listeners_;
    std::set<MessageId> cutShort_;
    uint64_t lastSerial_ = 0;
    Subscription tick_;
};

/// The reply's record, read by its `static Record read(BuffPacket&)` or by another reader, when the payload held all of
/// it. A record whose last fields may be absent reads them only while bytes remain, and so is whole without them.
template <class Reader>
auto readWhole(BuffPacket& packet, Reader&& read) -> std::optional<std::invoke_result_t<Reader&, BuffPacket&>> {
    auto record = std::invoke(read, packet);
    if (!packet.overran()) return record;
    GameNetEngine::getInstance().reportCutShort(packet.id());
    return std::nullopt;
}
template <class Record>
std::optional<Record> readWhole(BuffPacket& packet) {
    return readWhole(packet, &Record::read);
}

/// Registers the handler whenever the node is on stage.
void listenForReply(Node& node, MessageId id, ReplyHandler handler);

/// `listenForReply(*this, msg::bagView, &GameKnapsack::onGetKnapsackCallBack)`.
template <class Self, class Owner>
void listenForReply(Self& node, MessageId id, void (Owner::*handler)(BuffPacket&)) {
    listenForReply(node, id, [&node, handler](BuffPacket& packet) { (node.*handler)(packet); });
}

}  // namespace nimbo
