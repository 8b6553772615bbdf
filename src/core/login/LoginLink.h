#pragma once

#include <memory>
#include <string>

namespace nimbo {

struct LoginReply;

/// Before each request to the log-in server: HTTP to it, unless the link already runs so. A failed post leaves the
/// link idle, and a socket to a game server on the same host must not carry it.
void reachLoginServer();
/// Closes whatever was open, drops what is queued, and opens HTTP to the log-in server.
void restartAtLoginServer();
/// After an accepted log-in: a socket to the game server that it names. When that cannot be had the link goes back to
/// the log-in server, and false says so.
bool reachGameServer(const LoginReply& reply);

/// The channel operator's account, as the log-in road needs it.
class ChannelAccount {
public:
    virtual ~ChannelAccount() = default;

    virtual bool isLoggedIn() const = 0;
    /// Shows the channel's own log-in; it answers in its own time.
    virtual void openLogin() = 0;
    /// What the log-in request carries as its account.
    virtual std::string sessionId() const = 0;
    virtual void logOut() = 0;
};

/// Until the platform gives its own: a local user, logged in as soon as the log-in is opened.
ChannelAccount& channelAccount();
void setChannelAccount(std::unique_ptr<ChannelAccount> account);

}  // namespace nimbo
