#pragma once

#include "world/WorldConcern.h"

namespace nimbo {

class BuffPacket;

/// The server's system traffic: errors, notices and questions, the kick-out, NPC talk and the start of a lesson.
class SystemReplies : public WorldConcern {
public:
    explicit SystemReplies(GameWorld& world);

private:
    void onGetErrorCallBack(BuffPacket& packet);
    void onCueFireCallBack(BuffPacket& packet);
    void onAskFireCallBack(BuffPacket& packet);
    void onKickOutUserCallBack(BuffPacket& packet);
    void onGetRequestNpcCallBack(BuffPacket& packet);
    void onGuideCallBack(BuffPacket& packet);
};

}  // namespace nimbo
