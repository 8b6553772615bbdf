#pragma once

#include "world/WorldConcern.h"

namespace nimbo {

class BuffPacket;
struct ServerNotice;

/// The server's system traffic: errors, notices and questions, the kick-out, NPC talk and the start of a lesson.
class SystemReplies : public WorldConcern {
public:
    explicit SystemReplies(GameWorld& world);

private:
    void onGetErrorCallBack(BuffPacket& packet);
    void releaseWait();
    void onCueFireCallBack(const ServerNotice& notice);
    void onAskFireCallBack(BuffPacket& packet);
    void onKickOutUserCallBack(const ServerNotice& reason);
    void onGetRequestNpcCallBack(BuffPacket& packet);
    void onGuideCallBack(BuffPacket& packet);
};

}  // namespace nimbo
