/*
 * Carries requests to the server and collects its replies, over a socket, HTTP posts or a local
 * link. `send` queues a request, which the sender thread or the local link then takes; replies
 * from the socket and HTTP gather in `replies_` until `takeReplies`. One mutex guards the shared
 * state and is released while connecting, sending or sleeping, so code that retakes it compares
 * `generation_` or `connection_` to learn whether the link was replaced meanwhile. Functions given
 * a `Lock&` expect it held and return with it held.
 */
#include "core/net/PublicMsgHandler.h"

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/net/Connection.h"
#include "core/texts/LoginTexts.h"
#include "engine/services/Http.h"
#include "engine/services/MainThread.h"

namespace nimbo {

namespace {

constexpr int httpOk = 200;
/// The requests of one tap are queued microseconds apart; this pause lets them share a frame.
constexpr std::chrono::microseconds gatherTime{200};
/// A server that hangs up may be one that is starting again: it gets this long to listen on its port once more, so
/// that one back at once is asked after the session rather than reported as unreachable.
constexpr std::chrono::milliseconds restartPatience{1500}, knockInterval{100};

void tellOnMainThread(std::function<void(const LinkListener&)> tell) {
    postToMainThread([tell = std::move(tell)] {
        // The handler may be gone by the time the main thread runs this, so it is looked up then.
        if (const auto* link = PublicMsgHandler::existingInstance()) tell(link->listener);
    });
}

void reportConnectionFailure() {
    tellOnMainThread([](const LinkListener& listener) { listener.showNotice(std::string(text::connectionFailed)); });
}

}  // namespace

PublicMsgHandler::PublicMsgHandler() : store_(GameData::getInstance()), wakeUp_(std::make_unique<WakeUp>()) {}

PublicMsgHandler::~PublicMsgHandler() {
    stop();
}

bool PublicMsgHandler::initThread(std::string host, int port, int8_t headerByte, NetworkType type) {
    Lock lock(mutex_);
    host_ = std::move(host);
    port_ = port;
    headerByte_ = headerByte;
    type_ = type;
    setState(LinkState::idle);
    return open(lock);
}

bool PublicMsgHandler::setNetType(NetworkType type) {
    Lock lock(mutex_);
    type_ = type;
    return open(lock);
}

bool PublicMsgHandler::startSocket() {
    return setNetType(NetworkType::socket);
}

bool PublicMsgHandler::restart() {
    clear();
    return startSocket();
}

// Also cancels a connection attempt in progress, through the generation. Replies already received
// stay queued.
void PublicMsgHandler::clear() {
    const Lock lock(mutex_);
    disconnect();
    outgoing_.clear();
}

// Shutting the socket down and ringing bring the sender thread back from its work or sleep, and
// `ending` makes it leave its loop. The join comes after the lock is released, because the thread
// needs the lock to see that state.
void PublicMsgHandler::stop() {
    {
        const Lock lock(mutex_);
        disconnect();
        setState(LinkState::ending);
    }
    if (thread_.joinable()) thread_.join();
}

NetworkType PublicMsgHandler::getNetwork() const {
    const Lock lock(mutex_);
    return type_;
}

void PublicMsgHandler::setNetwork(NetworkType type) {
    const Lock lock(mutex_);
    type_ = type;
    // The sender chooses what to serve by the type, so it must wake and look again.
    wakeUp_->ring();
}

std::string PublicMsgHandler::host() const {
    const Lock lock(mutex_);
    return host_;
}

int PublicMsgHandler::port() const {
    const Lock lock(mutex_);
    return port_;
}

LinkState PublicMsgHandler::state() const {
    const Lock lock(mutex_);
    return state_;
}

void PublicMsgHandler::send(const BuffPacket& request) {
    const ByteView bytes = request.readable();
    // A request begins with its message id; anything shorter is ignored, and `flushLocally` relies
    // on that.
    if (bytes.size() < sizeof(MessageId)) return;

    Lock lock(mutex_);
    // Queued whatever the state: a request made before the link runs goes out once it does, unless
    // the queue is cleared first.
    outgoing_.emplace_back(bytes.begin(), bytes.end());
    if (localLink_) return flushLocally(lock);
    wakeUp_->ring();
}

void PublicMsgHandler::dispenseNetData(ByteView frame) {
    if (auto section = messageSection(frame)) {
        const Lock lock(mutex_);
        replies_.push_back(std::move(*section));
    }
}

std::vector<ByteArray> PublicMsgHandler::takeReplies() {
    const Lock lock(mutex_);
    return std::exchange(replies_, {});
}

void PublicMsgHandler::useLocalLink(LocalLink* link) {
    Lock lock(mutex_);
    localLink_ = link;
    setState(link ? LinkState::running : LinkState::idle);
    flushLocally(lock);
}

bool PublicMsgHandler::open(Lock& lock) {
    // `ending` is final: nothing opens after `stop`.
    if (state_ == LinkState::ending) return false;
    disconnect();
    if (localLink_) return connectLocally(lock);

    // The thread is started once and serves every later link.
    if (!thread_.joinable()) thread_ = std::thread([this] { updateSendThread(); });
    if (type_ == NetworkType::socket) return connect(lock);
    // HTTP has no connection to set up, so the link runs at once.
    setState(LinkState::running);
    return true;
}

// Releases the lock while it resolves and connects. If it began at generation 7 and another thread
// calls `clear`, the generation becomes 8, `stillWanted` says no, and the attempt ends without a
// notice or a change of state.
bool PublicMsgHandler::connect(Lock& lock, std::chrono::milliseconds patience) {
    if (host_.empty() || port_ == 0) return false;
    const std::string host = host_;
    const int port = port_;
    const uint64_t generation = generation_;

    lock.unlock();
    const auto stillWanted = [&] {
        const Lock briefly(mutex_);
        return generation == generation_;
    };
    const auto address = resolveHost(host);
    std::shared_ptr<Connection> connection;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    // At least one try is made, and with zero patience only that one. With 1500 ms, and tries
    // refused at once, it knocks about 15 times, the last near 1400 ms.
    while (address && !(connection = Connection::open(*address, port, stillWanted)) && stillWanted() &&
           std::chrono::steady_clock::now() + knockInterval < giveUp) {
        std::this_thread::sleep_for(knockInterval);
    }
    lock.lock();

    if (!address || generation != generation_) return false;
    // Later opens and the HTTP URL use the resolved address, and `host()` returns it from now on.
    host_ = *address;
    if (!connection) {
        reportConnectionFailure();
        return false;
    }
    connection_ = std::move(connection);
    setState(LinkState::running);
    return true;
}

bool PublicMsgHandler::connectLocally(Lock& lock) {
    // `host`, `port` and `getNetwork` take the lock themselves, so it is given up before they are
    // called.
    lock.unlock();
    const bool accepted = localLink_->connect(host(), port(), getNetwork());
    lock.lock();

    // A refusal counts only for a socket; with HTTP the link runs regardless.
    if (!accepted && type_ == NetworkType::socket) {
        reportConnectionFailure();
        return false;
    }
    setState(LinkState::running);
    flushLocally(lock);
    return true;
}

void PublicMsgHandler::flushLocally(Lock& lock) {
    if (state_ != LinkState::running) return;
    // The queue is taken before unlocking, so no request is sent twice, and one added meanwhile
    // waits for its own flush.
    const auto requests = std::exchange(outgoing_, {});

    lock.unlock();
    for (const auto& request : requests) {
        localLink_->send(ByteArray(request).read_short(), ByteView(request).subspan(sizeof(MessageId)));
    }
    lock.lock();
}

void PublicMsgHandler::disconnect() {
    // Counted up even without a connection, to outdate attempts in progress and late HTTP
    // failures.
    ++generation_;
    // Only shut down, not destroyed: the sender may still hold its own reference and be using the
    // descriptor.
    if (const auto connection = std::exchange(connection_, nullptr)) connection->shutDown();
}

void PublicMsgHandler::setState(LinkState state) {
    // Nothing leads out of `ending`, so a late connect or response cannot revive a stopped link.
    if (state_ != LinkState::ending) state_ = state;
    wakeUp_->ring();
}

void PublicMsgHandler::updateSendThread() {
    const auto serves = [this](NetworkType type) { return state_ == LinkState::running && type_ == type; };

    // The lock is taken on entry and again after each pass, so the state is tested and the work
    // begun under it.
    for (Lock lock(mutex_); state_ != LinkState::ending; lock.lock()) {
        if (serves(NetworkType::http)) sendHttp();
        if (serves(NetworkType::socket) && connection_) serveSocket(lock);

        // This reference keeps the descriptor open during the sleep, even if another thread
        // disconnects. Without a connection only a ring ends the wait.
        const auto watched = serves(NetworkType::socket) ? connection_ : nullptr;
        lock.unlock();
        if (wakeUp_->wait(watched.get())) std::this_thread::sleep_for(gatherTime);
    }
}

// One round of sending and receiving, without the lock. On bad health it drops the link and
// reconnects only where that may help: not after a timeout or when the server has closed the
// session.
void PublicMsgHandler::serveSocket(Lock& lock) {
    using Health = Connection::Health;
    const auto connection = connection_;
    // May be empty; `send` is still called, to push on what the socket did not take before.
    const auto frames = Wrap();

    lock.unlock();
    auto received =
        connection->send(frames) ? connection->receive() : Connection::Received{.health = Health::needsRestart};
    lock.lock();
    // Another thread replaced the link meanwhile, so what the old one brought is dropped and its
    // health no longer matters.
    if (connection != connection_) return;

    std::ranges::move(received.sections, std::back_inserter(replies_));
    if (received.garbled) tellOnMainThread([](const LinkListener& listener) { listener.hideWait(); });
    if (received.health == Health::good) return;

    // Must precede `connect`, which notes the generation that this raises; the other way round the
    // new link would be outdated at once.
    disconnect();
    // Requests still waiting were meant for the broken link and are not carried over to a new one.
    outgoing_.clear();
    const bool reopens = received.health == Health::needsRestart;
    const bool reopened = reopens && connect(lock, restartPatience);
    if (received.health == Health::timedOut) setState(LinkState::timedOut);
    tellOnMainThread([reopened](const LinkListener& listener) { listener.socketRestarted(reopened); });
}

// Empties the queue into frames, so the lock must be held. The header byte is set for the socket
// only.
std::vector<std::vector<uint8_t>> PublicMsgHandler::Wrap() {
    if (outgoing_.empty()) return {};
    FrameHeader header{.sessionId = store_.getSessionID()};
    if (type_ == NetworkType::socket) header.socketByte = headerByte_;
    return packFrames(header, std::exchange(outgoing_, {}));
}

void PublicMsgHandler::sendHttp() {
    for (const auto& frame : Wrap()) {
        httpPost({.url = fmt::format("http://{}:{}", host_, port_),
                  .headers = {"Content-Type=application/octet-stream;charset=utf-8"},
                  .body = std::string(textOf(frame))},
                 [generation = generation_](const HttpResponse& response) {
                     if (auto* self = existingInstance()) self->onHttpReqFinished(response, generation);
                 });
    }
}

void PublicMsgHandler::onHttpReqFinished(const HttpResponse& response, uint64_t generation) {
    // A good response is delivered even if the link has been replaced since; the generation
    // matters only for failures.
    if (response.code == httpOk) {
        if (response.error.empty()) dispenseNetData(bytesOf(response.body));
        return;
    }
    // A late failure of the log-in server must not halt the link that has replaced it.
    if (const Lock lock(mutex_); generation == generation_) setState(LinkState::idle);
    // The lock ended with the `if` above, so the listener may call back into this object.
    listener.hideWait();
    listener.showNotice(std::string(text::connectionFailed));
}

}  // namespace nimbo
