#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/server/Fields.h"

namespace sandbox {

class Server;

struct ServerEntry {
    int id = 0;
    std::string name;
    int state = 1;  ///< Which status picture the list shows.
    bool recommended = false;
};

/// Files newer than the client's resource version, served by the log-in port under "/res/".
struct ResourceUpdate {
    int version = 0;
    std::map<std::string, std::string> files;
};

/// What the log-in server offers everyone: a test changes it to script a start.
struct LoginDesk {
    /// The newest is the fifth of the realm, as the game's daily reminders name it.
    std::vector<ServerEntry> servers{{1, "晨曦之地", 1, false}, {2, "星辰大海", 2, true}, {3, "云砂境5", 1, false}};
    std::vector<std::string> announcement{"欢迎来到云砂境！", "新服开启，冲级有礼。", "祝您游戏愉快。"};
    ResourceUpdate update;
    /// How many log-ins are told to queue before one is let in.
    int queueRounds = 0;
    /// The text of a refused version check; empty lets every version in.
    std::string refusal;
    std::string password = "739214";  ///< What every channel log-in carries.
    /// The game's own accounts, with their passwords, which log in in place of the channel's.
    std::map<std::string, std::string> accounts;
};

/// Puts the update's files where the log-in port serves them.
void publish(Server& server, const ResourceUpdate& update);

// The replies, as the tests write them too.
Fields versionCurrent();
Fields versionRefused(std::string_view text);
Fields versionUpdate(std::string_view httpPath, int version, const std::vector<std::string>& names);
Fields serverList(const std::vector<ServerEntry>& servers);
Fields announcement(const std::vector<std::string>& texts);
Fields loginQueued();
struct LoginGrant {
    std::string host;
    int port = 0;
    int headerByte = 0;
    std::string token;
    std::string sessionId;
    std::string account;
};
Fields loginGranted(const LoginGrant& grant);

/// An archive of stored entries, which is all that the client needs to unpack.
std::string zipArchive(const std::map<std::string, std::string>& entries);

}  // namespace sandbox
