/*
 * Sends a small form-style report for a step of start-up or log-in, made of device facts gathered
 * at construction and the step's number. The reply is ignored, so a failure goes unnoticed by the
 * game.
 */
#include "core/net/ClientLogCollectHandler.h"

#include <fmt/format.h>

#include "core/storage/Settings.h"
#include "engine/services/Http.h"
#include "engine/services/UserDefaults.h"
#include "engine/time/Clock.h"
#include "platform/DeviceBridge.h"

namespace nimbo {

namespace {

constexpr std::string_view firstInstallKey = "kUserDefaultKey_FirstInstall";
constexpr int channel = 1;

}  // namespace

// The facts are taken once; later reports repeat them even if the device's state has changed
// since.
ClientLogCollectHandler::ClientLogCollectHandler()
    : imei(deviceBridge().getDeviceID()),
      machine(deviceBridge().getDeviceName()),
      netStr(deviceBridge().getNetWorkID()),
      apkVer(deviceBridge().getAppVersion()),
      sysVer(deviceBridge().getDeviceSystemVersion()),
      memory(deviceBridge().getMemoryInfo()),
      uuid(deviceBridge().getDeviceUUID()) {}

void ClientLogCollectHandler::sendClientLogStep(LoginStep step) const {
    const std::string& host = Settings::getInstance().reportHost;
    // An empty host turns reporting off, and also leaves the first-install flag untouched, as no
    // body is built.
    if (host.empty()) return;
    httpPost({.url = fmt::format("http://{}:{}/index.php", host, reportPort),
              .headers = {"Content-Type=text/html;charset=utf-8"},
              .body = getRequestContentData(step)},
             [](const HttpResponse&) {});
}

std::string ClientLogCollectHandler::getRequestContentData(LoginStep step) const {
    const auto now = std::chrono::floor<std::chrono::seconds>(gameClock().timeOfDay());
    // `{:d}` writes the flag as 1 or 0 instead of true or false.
    return fmt::format(
        "time={}&isfirst={:d}&flag={}&imei={}&machine={}&net={}&channel={}&udid={}&apkVer={}&sysVer={}&memory={}",
        now.count(), isFirstInstallApp(step), static_cast<int>(step), imei, machine, netStr, channel, uuid, apkVer,
        sysVer, memory);
}

// Asking has a side effect: for `playerArrived` the flag is stored, yet this call still answers
// true. Steps 0 to 13 of a first run thus all count as first, and the next report does not.
bool ClientLogCollectHandler::isFirstInstallApp(LoginStep step) {
    if (userDefaults().getBool(firstInstallKey)) return false;
    if (step == LoginStep::playerArrived) userDefaults().setBool(firstInstallKey, true);
    return true;
}

}  // namespace nimbo
