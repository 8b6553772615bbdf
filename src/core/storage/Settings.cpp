#include "core/storage/Settings.h"

#include "engine/services/Value.h"

namespace nimbo {

Settings::Settings() {
    const Value settings = readPropertyList("config.plist")["Settings"];
    if (const auto& password = settings["LoginPassword"]; !password.isNull()) loginPassword = password.asString();
    reportHost = settings["ReportHost"].asString();
    developerId = settings["DeveloperId"].asInt();
    gameId = settings["GameId"].asInt();
    accountLabel = settings["AccountLabel"].asString();
    sessionToken = settings["SessionToken"].asString();
    cipherKey = settings["CipherKey"].asString();
    chatGroup = settings["ChatGroup"].asString();
    servicePhone = settings["ServicePhone"].asString();
}

}  // namespace nimbo
