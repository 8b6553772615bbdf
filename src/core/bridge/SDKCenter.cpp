/*
 * Passes the game's log-in, payment and role calls to the channel SDK and keeps what its answers
 * change in one shared `NimboSdk` record. The callbacks that alter this record post their work to
 * the main thread, where the getters read it too. A log-out request only goes out to the SDK; its
 * callback later clears the record and posts the notification. The verifier has to be set before
 * the log-in opens, because `NimboSdk_Login` copies it into the callback it hands over.
 */
#include "core/bridge/SDKCenter.h"

#include <nlohmann/json.hpp>

#include "core/data/GameData.h"
#include "core/storage/GameDataBase.h"
#include "core/storage/Settings.h"
#include "engine/scene/Stage.h"
#include "engine/services/MainThread.h"
#include "engine/services/Notifications.h"
#include "platform/Log.h"
#include "platform/NimboGameSdk.h"

namespace nimbo {
namespace {

using nimbogamesdk::CNimboGameSdk;

constexpr int mostInitRetries = 9;
constexpr int refusedGameUser = -201;
constexpr float floatButtonDrop = 30;

/// The channel user as the game knows it. Main thread only: the SDK's answers are carried over to it.
struct NimboSdk : Singleton<NimboSdk> {
    nimbogamesdk::InitSettings initSettings() const {
        const auto& settings = Settings::getInstance();
        return {.debugMode = false,
                .logLevel = 0,
                .developerId = settings.developerId,
                .gameId = settings.gameId,
                .serverId = 0,
                .serverName = {},
                .enablePayHistory = true,
                .enableLogout = false};
    }

    bool inited = false;
    // Counts failed starts and is not set back on success or by another `NimboSdk_Init`.
    int initRetryTimes = 0;
    bool logined = false;
    std::string sid;
    GameUserVerifier verifier;
};

/// The SDK's result callbacks. They run on its thread, so each hands its work to the main thread.
namespace NimboSdkCallback {

void init_callback(int code, const std::string& /*message*/) {
    // Only the code is captured, by value, since the lambda runs after this callback has returned.
    postToMainThread([code] {
        auto& sdk = NimboSdk::getInstance();
        if (code == 0) {
            sdk.inited = true;
        } else if (++sdk.initRetryTimes <= mostInitRetries) {
            // The counter rises before the comparison: failures 1 to 9 each start the SDK again,
            // and the tenth gives up, which makes ten attempts in all. The same callback is passed
            // on, so a retry is judged like the first start.
            CNimboGameSdk::getInstance().initSDK(sdk.initSettings(), init_callback);
        }
    });
}

void floatMenu_callback(int /*code*/, const std::string& /*message*/) {}

void login_callback(int code, const std::string& /*message*/) {
    // A log-in that failed or was abandoned changes nothing, so an earlier `logined` stays as it
    // was.
    if (code != 0) return;
    postToMainThread([] {
        auto& sdk = NimboSdk::getInstance();
        auto& channel = CNimboGameSdk::getInstance();
        sdk.logined = true;
        sdk.sid = channel.getSid();
        channel.createFloatButton(floatMenu_callback);
        // The button sits at the left edge, 30 units short of the window's height: a height of 640
        // gives 610.
        channel.showFloatButton(0, windowSize().height - floatButtonDrop, true);
    });
}

void logout_callback(int code, const std::string& /*message*/) {
    if (code != 0) return;
    postToMainThread([] {
        auto& sdk = NimboSdk::getInstance();
        // The state is cleared before the notification goes out, so that an observer asking
        // `NimboSdk_IsLogin` already gets false.
        sdk.logined = false;
        sdk.sid.clear();
        notifications().post("GAMEUSERLOGINOUT");
    });
}

/// Made when the log-in opens, with what it needs, so that the SDK's thread reads nothing of the main thread's.
nimbogamesdk::GameUserLoginCallback gameUserLogin_callback(GameUserVerifier verifier, std::string token) {
    // Both values are owned by the closure, so a session token or verifier that changes later
    // takes effect only at the next `NimboSdk_Login`. The verifier itself runs on whichever thread
    // the SDK calls from.
    return [verifier = std::move(verifier), token = std::move(token)](const std::string& user,
                                                                      const std::string& password, std::string& sid) {
        // An empty `std::function` would throw when called, so its presence is tested first. On
        // refusal `sid` is left untouched; it receives the token only when the verifier accepts.
        if (!verifier || !verifier(user, password)) return refusedGameUser;
        sid = token;
        return 0;
    };
}

void pay_callback(int /*code*/, const std::string& /*orderId*/, float /*amount*/, int /*payWayId*/,
                  const std::string& /*payWayName*/) {}

// The operator's own screens report how they ended; the game has nothing to do with that.
void nimboPointCharge_callback(int /*code*/, const std::string& /*message*/) {}
void enterUI_callback(int /*code*/, const std::string& /*message*/) {}
void userCenter_callback(int /*code*/, const std::string& /*message*/) {}

}  // namespace NimboSdkCallback

}  // namespace

void SDKCenter_Android::NimboSdk_Init() {
    auto& sdk = NimboSdk::getInstance();
    auto& channel = CNimboGameSdk::getInstance();
    const auto settings = sdk.initSettings();
    channel.setLogLevel(settings.logLevel);
    channel.setOrientation(1);
    // The log-out handler is registered before the start, so it is in place by the time the SDK is
    // running.
    channel.setLogoutCallback(NimboSdkCallback::logout_callback);
    channel.initSDK(settings, NimboSdkCallback::init_callback);
}

void SDKCenter_Android::NimboSdk_Login() {
    const auto& settings = Settings::getInstance();
    CNimboGameSdk::getInstance().login(
        true, settings.accountLabel, NimboSdkCallback::login_callback,
        NimboSdkCallback::gameUserLogin_callback(NimboSdk::getInstance().verifier, settings.sessionToken));
}

bool SDKCenter_Android::NimboSdk_IsLogin() {
    // This is the flag the callbacks maintain, not a question to the SDK, so it lags behind the
    // SDK's answer until the posted work has run.
    return NimboSdk::getInstance().logined;
}

std::string SDKCenter_Android::NimboSdk_GetSid() {
    return CNimboGameSdk::getInstance().getSid();
}

void SDKCenter_Android::NimboSdk_LoginOut() {
    CNimboGameSdk::getInstance().logout();
}

void SDKCenter_Android::NimboSdk_Pay(float amount, int serverId, const std::string& roleId, const std::string& roleName,
                                     const std::string& grade) {
    logLine("sdk", " amount = {:f} ", amount);
    // The result callback ignores its arguments, so the outcome of a payment changes nothing in
    // the game through this path.
    CNimboGameSdk::getInstance().pay(false, amount, serverId, roleId, roleName, "", grade, "", "",
                                     NimboSdkCallback::pay_callback);
}

void SDKCenter_Android::NimboSdk_NotifyZone(const std::string& zone, const std::string& roleId,
                                            const std::string& roleName) {
    CNimboGameSdk::getInstance().notifyZone(zone, roleId, roleName);
}

void SDKCenter_Android::NimboSdk_SubmitExtendData(const std::string& roleId, const std::string& roleName,
                                                  const std::string& roleLevel, int zoneId,
                                                  const std::string& zoneName) {
    CNimboGameSdk::getInstance().submitExtendData("loginGameRole",
                                                  extendedRoleData(roleId, roleName, roleLevel, zoneId, zoneName));
}

void SDKCenter_Android::NimboSdk_NimboPointCharge() {
    CNimboGameSdk::getInstance().nimboPointCharge(NimboSdkCallback::nimboPointCharge_callback);
}

void SDKCenter_Android::NimboSdk_EnterBBS() {
    CNimboGameSdk::getInstance().enterUI("bbs", NimboSdkCallback::enterUI_callback);
}

void SDKCenter_Android::NimboSdk_EnterUserCenter() {
    CNimboGameSdk::getInstance().enterUserCenter(NimboSdkCallback::userCenter_callback);
}

void SDKCenter_Android::NimboSdk_SetFloatButton(int /*x*/, int /*y*/, bool /*visible*/) {
    CNimboGameSdk::getInstance().showFloatButton(0, 0, false);
}

std::map<std::string, std::string> SDKCenter_Android::getUserInfo() {
    const auto& own = GameData::getInstance().ownPlayer;
    // Without an own player the two role entries are empty strings, but the keys are still there.
    return {{"server", GameDataBase::getInstance().getService().serverName},
            {"roleId", own ? std::to_string(own->playerId) : std::string()},
            {"roleName", own ? own->nickname : std::string()}};
}

void SDKCenter_Android::setGameUserVerifier(GameUserVerifier verifier) {
    NimboSdk::getInstance().verifier = std::move(verifier);
}

std::string extendedRoleData(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                             int zoneId, const std::string& zoneName) {
    // `ordered_json` keeps the fields in the order written here, where the plain `json` type would
    // sort them by key.
    const nlohmann::ordered_json document = {{"roleId", roleId},
                                             {"roleName", roleName},
                                             {"roleLevel", roleLevel},
                                             {"zoneId", zoneId},
                                             {"zoneName", zoneName}};
    // An indent of -1 puts the document on one line, and the `false` leaves non-ASCII names as
    // UTF-8 instead of escaping them. With the `replace` handler, a name with broken UTF-8 gets
    // replacement characters; the default handler would throw.
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace nimbo
