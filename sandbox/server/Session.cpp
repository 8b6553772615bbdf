/*
 * Runs a player's requests, timers and ticks, and gathers what they send in one outbox. `answer`
 * returns what its own requests produced, while `advance` returns the rest, such as messages
 * pushed by another player's handler. `handle` also notes in the server which ids went unanswered.
 */
#include "sandbox/server/Session.h"

#include <utility>

#include <fmt/format.h>

#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The handler is copied, as a scripted one may replace itself.
template <class Table, class Argument>
bool callHandler(const Table& table, int id, Session& session, Argument& argument) {
    const auto found = table.find(id);
    if (found == table.end()) return false;
    const auto handler = found->second;
    handler(session, argument);
    return true;
}

}  // namespace

void Session::reply(const Fields& fields) {
    push(answering_, fields);
}

void Session::refuse() {
    outbox_.push_back({.id = answering_, .failed = true});
}

void Session::push(int id, const Fields& fields) {
    outbox_.push_back({.id = id, .payload = fields.bytes().empty() ? std::string(1, '\0') : fields.bytes()});
}

void Session::after(float seconds, std::function<void(Session&)> call) {
    timers_.emplace(now_ + seconds, std::move(call));
}

std::vector<Reply> Session::answer(const std::vector<Request>& requests) {
    // Sets aside what was already waiting, so that it is not taken for an answer; it goes back
    // into the outbox for the next `advance`.
    auto waiting = std::exchange(outbox_, {});
    for (const Request& request : requests) handle(request);
    return std::exchange(outbox_, std::move(waiting));
}

std::vector<Reply> Session::advance(float seconds) {
    // A timer runs only once its time has passed: `after(2)` set at 0 is left by `advance(2)` and
    // run by a later `advance(1)`. Each is taken out before its call, which may add timers.
    now_ += seconds;
    while (!timers_.empty() && timers_.begin()->first < now_) timers_.extract(timers_.begin()).mapped()(*this);
    if (seconds > 0) {
        for (const auto& tick : server_.on.ticks_) tick(*this, seconds);
    }
    return std::exchange(outbox_, {});
}

void Session::handle(const Request& request) {
    const Handlers& handlers = server_.on;
    FieldReader fields(request.payload);
    // A string that does not parse as a command falls through to the message handlers under 1101.
    const auto command =
        request.id == Command::messageId ? Command::parse(FieldReader(request.payload).str()) : std::nullopt;

    // `reply` and `refuse` use this id. It stays set afterwards, so a timer should name its own id
    // through `push`.
    answering_ = command ? command->id : request.id;
    const size_t sent = outbox_.size();
    const bool handled = command ? callHandler(handlers.commands_, answering_, *this, *command)
                                 : callHandler(handlers.messages_, answering_, *this, fields);

    const auto [first, last] = handlers.followUps_.equal_range(answering_);
    for (auto followUp = first; followUp != last; ++followUp) {
        // Each follow-up reads the payload from its start, whatever the handler has consumed.
        FieldReader again(request.payload);
        followUp->second(*this, again);
    }

    // Only this player's outbox is measured, so a handler that pushes to others alone counts as
    // silent.
    if ((handled || first != last) && outbox_.size() == sent && !handlers.ignored_.contains(answering_)) {
        server_.silent.insert(answering_);
    }
    // The insertion succeeds once per id, which keeps a repeated request from filling the log.
    if (!handled && first == last && server_.unanswered.insert(answering_).second) {
        server_.log(fmt::format("no answer for {} {}", command ? "command" : "message", answering_));
    }
}

}  // namespace sandbox
