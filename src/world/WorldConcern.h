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

private:
    GameWorld& world_;
};

}  // namespace nimbo
