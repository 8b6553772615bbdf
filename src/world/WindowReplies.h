#pragma once

#include "engine/base/Signal.h"
#include "world/WorldConcern.h"

namespace nimbo {

class BuffPacket;

/// The replies that open a window and feed it, and the screens that the server names (1100).
class WindowReplies : public WorldConcern {
public:
    explicit WindowReplies(GameWorld& world);

    /// The next quiz the server sends opens the quiz window.
    void awaitQuiz();

private:
    void onItemViewCallBack(BuffPacket& packet);
    void onPetViewCallBack(BuffPacket& packet);
    void onOpenAnsewer(BuffPacket& packet);
    void onGetFittingRoomCallBack(BuffPacket& packet);
    /// The screen that the server opens.
    struct OpenScreen {
        int16_t screen = 0;

        static OpenScreen read(BuffPacket& packet) { return {.screen = packet.ReadInt16()}; }
    };
    void onGetOpenScreenCallBack(const OpenScreen& asked);

    Subscription quiz_;
};

/// Opens what the server's screen id names; an id without a row does nothing.
void openServerScreen(int16_t screenId);
/// The screen ids that open something.
std::vector<int16_t> serverScreenIds();

}  // namespace nimbo
