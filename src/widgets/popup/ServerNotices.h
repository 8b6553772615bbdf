#pragma once

#include <cstdint>
#include <string>

namespace nimbo {

class BuffPacket;
class Node;

/// A line that the server has for the player.
struct ServerNotice {
    std::string text;

    static ServerNotice read(BuffPacket& packet);
};

/// The server's word that a request failed: the id of the message that did, and a text for the player.
struct RequestError {
    int16_t failed = 0;
    std::string text;

    static RequestError read(BuffPacket& packet);
};

/// A question from the server. Its answers are the command with the answer's number and the argument: `mode` 1 asks
/// yes (1) or no (2), 2 only confirms, and other modes are read by each screen as it shows them.
struct ServerQuestion {
    int16_t command = 0;
    std::string argument;
    int8_t mode = 0;
    std::string message;

    static ServerQuestion read(BuffPacket& packet);
};

/// Queue a pop-up for each, as the screens before the world show them.
void showServerNotice(const ServerNotice& notice);
void showRequestError(const RequestError& error);
void showServerQuestion(const ServerQuestion& question);
/// An error cut short still names no request for certain: whatever waits is released.
void requestErrorCutShort();

/// Turn the server's notices, request errors and questions into queued pop-ups, when their replies came whole.
void onCueFireCallBack(BuffPacket& packet);
void onGetErrorCallBack(BuffPacket& packet);
void onAskFireCallBack(BuffPacket& packet);

/// What each screen before the world does while it is on stage: it takes those three messages and polls the queue.
void showServerNotices(Node& screen);

}  // namespace nimbo
