#pragma once

#include <string>

#include "platform/Singleton.h"

namespace nimbo {

/// What differs between deployments: the "Settings" dictionary of "config.plist", read on first use. Each key is its
/// field's name with a capital: "LoginPassword", "ReportHost", ... The password, the token and the key are never
/// logged.
struct Settings : Singleton<Settings> {
    Settings();

    std::string loginPassword = "739214";  ///< Agreed with the log-in server, and sent with every channel log-in.
    std::string reportHost;                ///< Without one nothing is reported.
    int developerId = 0;                   ///< Both ids are assigned by the channel operator.
    int gameId = 0;
    std::string accountLabel;  ///< What the channel's log-in calls the game's own accounts.
    std::string sessionToken;  ///< Handed to the channel for an accepted log-in with such an account.
    std::string cipherKey;     ///< 8 ASCII characters.
    std::string chatGroup;     ///< The number of the official chat group.
    std::string servicePhone;
};

}  // namespace nimbo
