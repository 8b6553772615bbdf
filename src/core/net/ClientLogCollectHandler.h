#pragma once

#include <string>

#include "platform/Singleton.h"

namespace nimbo {

/// How far a device has come on the way into the world.
enum class LoginStep {
    menuEntered = 0,
    versionRequested = 2,
    versionReceived = 3,
    updateNeeded = 4,
    downloaded = 5,
    unpacked = 6,
    serverListRequested = 9,
    serverListReceived = 10,
    loginRequested = 11,
    loginAnswered = 12,
    playerArrived = 13,
};

/// Reports each step of start-up and log-in to the report host. Nothing waits for a report, and none is retried.
class ClientLogCollectHandler : public Singleton<ClientLogCollectHandler> {
public:
    /// Reads the device facts.
    ClientLogCollectHandler();

    void sendClientLogStep(LoginStep step) const;
    /// The values go in as they are, with no URL encoding. The first report of `playerArrived` is the last that
    /// counts as a first install.
    std::string getRequestContentData(LoginStep step) const;

    std::string imei;
    std::string machine;
    std::string netStr;
    std::string apkVer;
    std::string sysVer;
    std::string memory;
    std::string uuid;
    int reportPort = 5816;

private:
    static bool isFirstInstallApp(LoginStep step);
};

}  // namespace nimbo
