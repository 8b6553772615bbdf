#pragma once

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

}  // namespace nimbo
