#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "world/WorldConcern.h"

namespace nimbo {

class BuffPacket;

/// How the player gets into the world: the check-in and its reply, and the ways back out to the log-in menu.
class WorldEntry : public WorldConcern {
public:
    explicit WorldEntry(GameWorld& world);

    /// Sends the check-in.
    void checkIn();
    /// Replaces the world scene with the log-in menu. Nothing while the menu is the current scene already.
    static void backToMenu(bool loggedOut);
    /// Takes the player back to the log-in menu, where a notice tells him why.
    static void leaveWorld(std::string why);

    void clearMemory() override;

private:
    struct CheckIn;
    struct ServerData;

    void onGetPlayerCheckinCallBack(const CheckIn& reply);
    void checkInCutShort();
    /// Tells the channel which role plays in which zone.
    void onGetServerDataCallBack(const ServerData& reply);

    /// The check-in's answer came cut short once and was asked for again; a second one cut short ends the entry.
    bool checkInAskedAgain_ = false;
    /// The world has had a whole answer to its check-in.
    bool checkedIn_ = false;
};

}  // namespace nimbo
