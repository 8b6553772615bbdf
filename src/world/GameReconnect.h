#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

class BuffPacket;
class TextLabel;
struct LoginReply;
struct PlayerQuery;

/// Over the world when its link is lost: each tap logs in again from the start, and success brings a new world.
class GameReconnect : public Layer {
public:
    GameReconnect();

    /// One attempt: the log-in server by HTTP, then the game server's socket.
    void reConnectNetWork();
    TextLabel* getLabel() const { return label_; }

    bool touchBegan(const Touch&) override;

private:
    void onLoginCallBack(const LoginReply& reply);
    void onPlayerQueryCallBack(const PlayerQuery& query);
    /// The prompt asks for the next tap.
    void attemptFailed();

    TextLabel* label_ = nullptr;
};

}  // namespace nimbo
