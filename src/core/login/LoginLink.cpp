/*
 * Switches the one shared `PublicMsgHandler` between HTTP to the log-in server and a socket to a
 * game server.
 */
#include "core/login/LoginLink.h"

#include "core/data/GameData.h"
#include "core/login/LoginRecords.h"
#include "core/net/PublicMsgHandler.h"

namespace nimbo {
namespace {

void openLoginServer(PublicMsgHandler& link) {
    const GameData& data = GameData::getInstance();
    link.initThread(data.serverIp, static_cast<int>(data.serverPort), 0, NetworkType::http);
}

}  // namespace

void reachLoginServer() {
    auto& link = PublicMsgHandler::getInstance();
    const GameData& data = GameData::getInstance();
    // All four must match; a running link of the other type or to another address is opened anew.
    const bool ready = link.state() == LinkState::running && link.getNetwork() == NetworkType::http &&
                       link.host() == data.serverIp && link.port() == static_cast<int>(data.serverPort);
    if (!ready) openLoginServer(link);
}

void restartAtLoginServer() {
    auto& link = PublicMsgHandler::getInstance();
    link.clear();
    openLoginServer(link);
}

bool reachGameServer(const LoginReply& reply) {
    auto& link = PublicMsgHandler::getInstance();
    // Drops the log-in link and its queue before the socket is opened.
    link.clear();
    if (link.initThread(reply.host, reply.port, reply.headerByte, NetworkType::socket)) return true;
    // Leaves a usable link for another log-in attempt.
    openLoginServer(link);
    return false;
}

}  // namespace nimbo
