#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "sandbox/server/Session.h"

namespace sandbox {

/// Where the server can be reached.
struct Address {
    static constexpr std::string_view host = "127.0.0.1";

    int loginPort = 0;
    int gamePort = 0;

    /// The client's "config.plist" for this address.
    std::string clientConfig() const;
};

/// The game's other side, without sockets, threads or a clock of its own. Its `state<T>()` is what all players share.
class Server : public States {
public:
    /// Made on first use.
    Session& session(const std::string& id);
    void log(std::string_view line) const;

    Handlers on = Feature::all();
    Address address;
    /// What the log-in port serves to a GET, by path ("/res/update.zip").
    std::map<std::string, std::string> downloads;
    /// The ids of messages and commands that came and found no handler.
    std::set<int> unanswered;
    /// The ids of requests that a handler heard and answered with nothing at all, neither a reply nor a notice; those
    /// that need no answer are ignored rather than handled.
    std::set<int> silent;

private:
    std::map<std::string, Session> sessions_;
};

}  // namespace sandbox
