#pragma once

#include "engine/base/Signal.h"
#include "world/WorldConcern.h"

namespace nimbo {

struct PlayerQuery;

/// Watches the socket to the game server once the link has had to open it again by itself. A socket that could not
/// be opened, a server that answers it as a stranger, or one that says nothing for as long as the link bears a silent
/// socket, leaves no live session: then the reconnect overlay goes up, whose tap logs in again into a fresh world.
class LinkWatch : public WorldConcern {
public:
    /// As long as the link lets a socket stay silent before it gives up on it.
    static constexpr float longestSilence = 30;

    explicit LinkWatch(GameWorld& world);

    void socketRestarted(bool reopened);
    /// Whether the session is being asked after.
    bool asking() const { return static_cast<bool>(answer_); }

    void mapShown() override;
    void worldLeft() override;

private:
    void askWhoWeAre();
    void answered(const PlayerQuery& query);
    void sessionLost();

    Subscription answer_;
    /// Lost while the loading screen was up, which the overlay does not cover.
    bool lostWhileLoading_ = false;
};

}  // namespace nimbo
