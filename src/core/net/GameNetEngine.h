#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/base/Signal.h"
#include "platform/Singleton.h"

namespace nimbo {

class Node;

/// The packet ends when the handler returns.
using ReplyHandler = std::function<void(BuffPacket&)>;

/// Who hears a reply when another already listens for its id.
enum class ReplyClaim {
    /// The first listener keeps it; this one is refused.
    ifFree,
    /// This one hears it while it lasts, and the earlier listener again once it goes: for a window opened over another
    /// that asks for a reply which the one beneath also hears, such as another player's sheet over the own sheet.
    overEarlier,
};

/// Hands each reply to the one handler of its id, first thing every frame. The first registration of an id wins until
/// it is removed, unless a later one claims it over the earlier; a handler may add and remove listeners, its own too.
class GameNetEngine : public Singleton<GameNetEngine> {
public:
    GameNetEngine();

    /// Ending the subscription removes the entry that this call made, and never another's. It is empty when the id
    /// was taken and the claim does not reach over it.
    Subscription subscribe(MessageId id, ReplyHandler handler, ReplyClaim claim = ReplyClaim::ifFree);

    /// Stays until it is removed, so the handler must not outlive what it captures. Nodes use `listenForReply`.
    void addEventListeners(MessageId id, ReplyHandler handler);
    /// For whichever `Screen` is the running scene's layer when the reply comes.
    template <class Screen>
    void addEventListeners(MessageId id, void (Screen::*handler)(BuffPacket&)) {
        addEventListeners(id, [handler](BuffPacket& packet) {
            if (auto* screen = dynamic_cast<Screen*>(currentScreen())) (screen->*handler)(packet);
        });
    }
    /// Whoever registered it, with any listener beneath.
    void removeEventListeners(MessageId id);
    bool hasListener(MessageId id) const { return listeners_.contains(id); }
    /// Every entry alive, those beneath another's claim too: what a window leaves behind after it closes shows here.
    size_t handlerCount() const;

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

    /// The last of each id's entries hears its replies.
    std::map<MessageId, std::vector<net_operation>> listeners_;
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

/// A reply handler that reads the record whole, by its own `read` or by `read`, and hands it to `apply`; on a payload
/// that held less it runs `cut`, where given. The log is the dispatcher's either way.
template <class Record, class Read = Record (*)(BuffPacket&)>
ReplyHandler wholeReply(std::function<void(const Record&)> apply, std::function<void()> cut = {},
                        Read read = &Record::read) {
    return [apply = std::move(apply), cut = std::move(cut), read = std::move(read)](BuffPacket& packet) {
        if (const auto record = readWhole(packet, read)) {
            apply(*record);
        } else if (cut) {
            cut();
        }
    };
}

/// `wholeReply` for a member function of `self`.
template <class Record, class Self, class Read = Record (*)(BuffPacket&)>
ReplyHandler memberReply(Self* self, void (Self::*apply)(const Record&), std::function<void()> cut = {},
                         Read read = &Record::read) {
    return wholeReply<Record>([self, apply](const Record& record) { (self->*apply)(record); }, std::move(cut),
                              std::move(read));
}

/// A member function to call on a cut reply, or none.
template <class Self>
std::function<void()> cutReply(Self* self, void (Self::*cut)()) {
    if (!cut) return {};
    return [self, cut] { (self->*cut)(); };
}

/// Registers the handler whenever the node is on stage.
void listenForReply(Node& node, MessageId id, ReplyHandler handler, ReplyClaim claim = ReplyClaim::ifFree);

/// `listenForReply(*this, msg::bagView, &GameKnapsack::onGetKnapsackCallBack)`.
template <class Self, class Owner>
void listenForReply(Self& node, MessageId id, void (Owner::*handler)(BuffPacket&)) {
    listenForReply(node, id, [&node, handler](BuffPacket& packet) { (node.*handler)(packet); });
}

/// `listenForReply(*this, msg::login, &GameMenu::onGetLoginCallBack, [] { GameGc::disappear(msg::login); })` with a
/// handler that takes `const LoginReply&`: the record only when the payload held all of it, and on one cut short
/// `cut`, where given.
template <class Self, class Owner, class Record>
void listenForReply(Self& node, MessageId id, void (Owner::*apply)(const Record&), std::function<void()> cut = {}) {
    listenForReply(node, id, memberReply(static_cast<Owner*>(&node), apply, std::move(cut)));
}

/// The same with a reader other than the record's own: `listenForReply(*this, msg::serverList, &readServerList, ...)`.
template <class Self, class Owner, class Record>
void listenForReply(Self& node, MessageId id, Record (*read)(BuffPacket&), void (Owner::*apply)(const Record&),
                    std::function<void()> cut = {}) {
    listenForReply(node, id, memberReply(static_cast<Owner*>(&node), apply, std::move(cut), read));
}

/// For what is not the node itself, such as one of the node's parts:
/// `listenForReply<MonsterUpdate>(manage, msg::monsterUpdate, [this](const MonsterUpdate& update) { ... })`, or with a
/// reader of its own as the last argument.
template <class Record, class Read = Record (*)(BuffPacket&)>
void listenForReply(Node& node, MessageId id, std::function<void(const Record&)> apply, std::function<void()> cut = {},
                    Read read = &Record::read) {
    listenForReply(node, id, wholeReply<Record>(std::move(apply), std::move(cut), std::move(read)));
}

}  // namespace nimbo
