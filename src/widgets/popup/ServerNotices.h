#pragma once

namespace nimbo {

class BuffPacket;
class Node;

/// Turn the server's notices, request errors and questions into queued pop-ups.
void onCueFireCallBack(BuffPacket& packet);
void onGetErrorCallBack(BuffPacket& packet);
void onAskFireCallBack(BuffPacket& packet);

/// What each screen before the world does while it is on stage: it takes those three messages and polls the queue.
void showServerNotices(Node& screen);

}  // namespace nimbo
