#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sandbox/server/Handlers.h"
#include "sandbox/server/States.h"

namespace sandbox {

class Server;

/// One player, known by the session id in the request frames; everyone who has not logged in shares the id "". It
/// outlives its connections, so a player who reconnects finds everything as it was.
class Session : public States {
public:
    Session(Server& server, std::string id) : server_(server), id_(std::move(id)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Server& server() const { return server_; }
    const std::string& id() const { return id_; }

    /// Answers under the id of the message or command in hand.
    void reply(const Fields& fields = {});
    /// Answers with the error flag.
    void refuse();
    /// Sends any message. One without fields gets a zero byte, since the client drops an empty payload.
    void push(int id, const Fields& fields = {});

    /// Seconds that the player has been connected.
    double now() const { return now_; }
    void after(float seconds, std::function<void(Session&)> call);

    /// Runs the handlers, and returns what they sent to this player.
    std::vector<Reply> answer(const std::vector<Request>& requests);
    /// Lets time pass, and returns what has been sent to this player outside `answer`.
    std::vector<Reply> advance(float seconds);

private:
    void handle(const Request& request);

    Server& server_;
    std::string id_;
    int answering_ = 0;
    double now_ = 0;
    std::multimap<double, std::function<void(Session&)>> timers_;
    std::vector<Reply> outbox_;
};

}  // namespace sandbox
