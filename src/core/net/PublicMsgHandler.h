#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/wire/BuffPacket.h"
#include "platform/Singleton.h"

namespace nimbo {

class Connection;
class GameData;
class WakeUp;
struct HttpResponse;

enum class NetworkType : uint8_t { socket, http };
enum class LinkState { idle, running, timedOut, ending };

/// How the link reaches the wait overlay and the pop-up queue. Called on the main thread.
struct LinkListener {
    std::function<void(MessageId awaited)> showWait = [](MessageId) {};
    std::function<void()> hideWait = [] {};
    std::function<void(const std::string& text)> showNotice = [](const std::string&) {};
    /// The socket was lost and opened again by the link itself, or could not be: true when it stands again. Whether
    /// the server still knows the session is for the listener to find out.
    std::function<void(bool reopened)> socketRestarted = [](bool) {};
};

/// A server in this process, in place of sockets, HTTP and the sender thread. It answers, at once or later, through
/// `PublicMsgHandler::dispenseNetData`.
class LocalLink {
public:
    virtual ~LocalLink() = default;

    /// False refuses a socket; HTTP has no connection to refuse.
    virtual bool connect(const std::string& /*host*/, int /*port*/, NetworkType) { return true; }
    virtual void send(MessageId id, ByteView payload) = 0;
};

/// The one link to the servers: HTTP to the log-in server or a socket to the game server. Its operations are for the
/// main thread; a thread of its own frames and sends what they queue, and receives.
class PublicMsgHandler : public Singleton<PublicMsgHandler> {
public:
    PublicMsgHandler();
    ~PublicMsgHandler();

    LinkListener listener;

    /// Turns to another server; queued requests go to it. A socket is connected before this returns, and false says
    /// that it could not be.
    bool initThread(std::string host, int port, int8_t headerByte, NetworkType type);
    /// The same server by another road.
    bool setNetType(NetworkType type);
    bool startSocket();
    bool restart();
    /// Closes the socket and drops the queued requests; replies already received stay.
    void clear();
    /// Ends the sender thread for good.
    void stop();

    NetworkType getNetwork() const;
    void setNetwork(NetworkType type);
    /// Once a socket has looked a name up, its dotted address.
    std::string host() const;
    int port() const;
    LinkState state() const;

    void send(const BuffPacket& request);
    /// Queues a whole reply frame, "SDAT" first; anything else is dropped.
    void dispenseNetData(ByteView frame);
    /// The message sections of the frames received, oldest first.
    std::vector<ByteArray> takeReplies();

    /// Call it before `initThread`. The link runs from then on; it must stay alive until it is replaced or nothing
    /// more is sent.
    void useLocalLink(LocalLink* link);

private:
    using Lock = std::unique_lock<std::mutex>;

    /// The functions that take the lock need it held, and let go of it while they wait.
    bool open(Lock& lock);
    /// Opens the socket, knocking again while it is refused until `patience` has passed.
    bool connect(Lock& lock, std::chrono::milliseconds patience = {});
    bool connectLocally(Lock& lock);
    void flushLocally(Lock& lock);
    void disconnect();
    void setState(LinkState state);

    void updateSendThread();
    void serveSocket(Lock& lock);
    void sendHttp();
    std::vector<std::vector<uint8_t>> Wrap();
    void onHttpReqFinished(const HttpResponse& response, uint64_t generation);

    /// Made before the link, and so purged after its thread has ended.
    const GameData& store_;

    /// Guards everything below it but the thread and its wake-up.
    mutable std::mutex mutex_;
    std::string host_;
    int port_ = 0;
    int8_t headerByte_ = 0;
    NetworkType type_ = NetworkType::socket;
    LinkState state_ = LinkState::idle;
    /// Rises with each disconnection, so that work begun for an earlier link can tell that it is stale.
    uint64_t generation_ = 0;
    std::shared_ptr<Connection> connection_;
    std::vector<std::vector<uint8_t>> outgoing_;
    std::vector<ByteArray> replies_;
    LocalLink* localLink_ = nullptr;

    std::unique_ptr<WakeUp> wakeUp_;
    std::thread thread_;
};

}  // namespace nimbo
