/*
 * Holds the sessions by id, and writes the log and the client's configuration.
 */
#include "sandbox/server/Server.h"

#include <cstdio>

#include <fmt/format.h>

namespace sandbox {

// Names only the log-in port, so call it after `Listeners` has replaced a 0.
std::string Address::clientConfig() const {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>Server</key>
    <dict><key>ServerChois</key><string>Sandbox</string></dict>
    <key>Sandbox</key>
    <dict>
        <key>ServerIp</key><string>{}</string>
        <key>ServerPort</key><integer>{}</integer>
    </dict>
</dict>
</plist>
)",
                       host, loginPort);
}

Session& Server::session(const std::string& id) {
    // Builds the session in place only when the id is new; references to it stay valid as others
    // are added.
    return sessions_.try_emplace(id, *this, id).first->second;
}

void Server::log(std::string_view line) const {
    fmt::print("[sandbox] {}\n", line);
    std::fflush(stdout);
}

}  // namespace sandbox
