#pragma once

#include "core/net/GameNetEngine.h"

namespace nimbo {

class GameWorld;
struct MapInfoStruct;

/// One concern of the world layer: a store, a set of replies, a timer. It is made with the world and ends with it,
/// registers its replies on the world (`onReply`), and hears of the map's life through these
/// calls, in the order given.
class WorldConcern {
public:
    explicit WorldConcern(GameWorld& world) : world_(world) {}
    virtual ~WorldConcern() = default;
    WorldConcern(const WorldConcern&) = delete;
    WorldConcern& operator=(const WorldConcern&) = delete;

    /// The switch reply is taking the old map down.
    virtual void mapLeaving() {}
    /// The new map's record has been read; `previous` is null for the first map of this world.
    virtual void mapEntering(const MapInfoStruct* /*previous*/, const MapInfoStruct& /*next*/) {}
    /// The map, the actors and the HUD stand; the start-of-map requests go out.
    virtual void mapReady() {}
    /// The loading screen has gone.
    virtual void mapShown() {}
    /// Whatever walks the own role by itself stops.
    virtual void stopAutoWalk() {}
    /// The world leaves the stage: timers stop and sounds are let go.
    virtual void worldLeft() {}
    /// The world frees its records: on construction, on leaving the world, and on its end.
    virtual void clearMemory() {}

protected:
    GameWorld& world() const { return world_; }

    /// Handles that reply while the world is on stage: `onReply(msg::chat, &ChatStore::onGetChatInfoCallBack)`.
    template <class Self>
    void onReply(MessageId id, void (Self::*handler)(BuffPacket&)) {
        onReply(id, [self = static_cast<Self*>(this), handler](BuffPacket& packet) { (self->*handler)(packet); });
    }
    void onReply(MessageId id, ReplyHandler handler);
    /// For a reply that only has to come, whose payload is not read: `onReply(msg::smashEgg, [] {})`.
    void onReply(MessageId id, std::function<void()> action) {
        onReply(id, [action = std::move(action)](BuffPacket&) { action(); });
    }
    template <class Self>
    void onReply(MessageId id, void (Self::*action)()) {
        onReply(id, std::function<void()>([self = static_cast<Self*>(this), action] { (self->*action)(); }));
    }
    /// Hands on the reply's record only when the payload held all of it:
    /// `onReply(msg::questLines, &QuestStore::onGetMissionListCallBack)` with a handler that takes
    /// `const QuestLines&`. One cut short changes nothing but the wait overlay for its id, which goes, and is logged;
    /// `cut`, where given, runs then too.
    template <class Record, class Self>
    void onReply(MessageId id, void (Self::*apply)(const Record&), void (Self::*cut)() = nullptr) {
        auto* self = static_cast<Self*>(this);
        onReply(id, memberReply(self, apply, cutShort(id, cutReply(self, cut))));
    }
    /// The same with a reader other than the record's own.
    template <class Record, class Self>
    void onReply(MessageId id, Record (*read)(BuffPacket&), void (Self::*apply)(const Record&),
                 void (Self::*cut)() = nullptr) {
        auto* self = static_cast<Self*>(this);
        onReply(id, memberReply(self, apply, cutShort(id, cutReply(self, cut)), read));
    }

    /// The same for a handler that is not a member: `onReply<Count>(id, [this](const Count& count) { ... })`.
    template <class Record>
    void onReply(MessageId id, std::function<void(const Record&)> apply) {
        onReply(id, wholeReply<Record>(std::move(apply), cutShort(id, {})));
    }

private:
    /// Takes the wait overlay for `id` down, then runs `then`.
    static std::function<void()> cutShort(MessageId id, std::function<void()> then);

    GameWorld& world_;
};

}  // namespace nimbo
