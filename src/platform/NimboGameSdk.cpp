#include "platform/NimboGameSdk.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/Log.h"

namespace nimbogamesdk {
namespace {

constexpr std::string_view tag = "sdk";

std::string machineUser() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "player";
}

}  // namespace

CNimboGameSdk::CNimboGameSdk() : thread_([this] { run(); }) {
    script_.localUser = machineUser();
}

CNimboGameSdk::~CNimboGameSdk() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void CNimboGameSdk::setLogLevel(int level) {
    record(fmt::format("setLogLevel({})", level));
}

void CNimboGameSdk::setOrientation(int orientation) {
    record(fmt::format("setOrientation({})", orientation));
}

void CNimboGameSdk::setLogoutCallback(ResultCallback callback) {
    record("setLogoutCallback");
    const std::lock_guard lock(mutex_);
    logoutCallback_ = std::move(callback);
}

void CNimboGameSdk::initSDK(const InitSettings& settings, ResultCallback callback) {
    record(fmt::format("initSDK(debug {}, log {}, cp {}, game {}, server {} {}, pay history {}, logout {})",
                       settings.debugMode, settings.logLevel, settings.developerId, settings.gameId, settings.serverId,
                       settings.serverName, settings.enablePayHistory, settings.enableLogout));
    int code = 0;
    {
        const std::lock_guard lock(mutex_);
        if (!script_.initCodes.empty()) {
            code = script_.initCodes.front();
            script_.initCodes.pop_front();
        }
    }
    deliver([code, callback = std::move(callback)] { callback(code, code == 0 ? "initialised" : "not initialised"); });
}

void CNimboGameSdk::login(bool gameAccounts, const std::string& accountLabel, ResultCallback callback,
                          GameUserLoginCallback gameUserLogin) {
    record(fmt::format("login({}, {})", gameAccounts, accountLabel));
    deliver([this, gameAccounts, callback = std::move(callback), gameUserLogin = std::move(gameUserLogin)] {
        std::unique_lock lock(mutex_);
        const Script script = script_;
        lock.unlock();

        int code = 0;
        std::string sid;
        if (script.gameUser && gameAccounts && gameUserLogin) {
            code = gameUserLogin(script.gameUser->first, script.gameUser->second, sid);
        } else if (script.localUser) {
            sid = "local-" + *script.localUser;
        } else {
            code = unavailable;
        }
        lock.lock();
        if (code == 0) sid_ = sid;
        lock.unlock();
        nimbo::logLine(tag, "log-in: {}", code == 0 ? "accepted" : fmt::format("refused ({})", code));
        callback(code, code == 0 ? "logged in" : "not logged in");
    });
}

std::string CNimboGameSdk::getSid() const {
    const std::lock_guard lock(mutex_);
    return sid_;
}

void CNimboGameSdk::logout() {
    record("logout");
    playerLogsOut();
}

void CNimboGameSdk::playerLogsOut() {
    deliver([this] {
        std::unique_lock lock(mutex_);
        const bool wasLoggedIn = !std::exchange(sid_, {}).empty();
        floatButtonShown_ = false;
        const ResultCallback callback = logoutCallback_;
        lock.unlock();
        if (callback) callback(wasLoggedIn ? 0 : unavailable, wasLoggedIn ? "logged out" : "nobody is logged in");
    });
}

void CNimboGameSdk::pay(bool quick, float amount, int serverId, const std::string& roleId, const std::string& roleName,
                        const std::string& roleLevel, const std::string& grade, const std::string& extra,
                        const std::string& notifyUrl, PayCallback callback) {
    record(fmt::format("pay({}, {}, {}, {}, {}, {}, {}, {}, {})", quick, amount, serverId, roleId, roleName, roleLevel,
                       grade, extra, notifyUrl));
    nimbo::logLine(tag, "no payment can be made here");
    deliver([amount, callback = std::move(callback)] {
        if (callback) callback(unavailable, "", amount, 0, "");
    });
}

void CNimboGameSdk::notifyZone(const std::string& zone, const std::string& roleId, const std::string& roleName) {
    record(fmt::format("notifyZone({}, {}, {})", zone, roleId, roleName));
}

void CNimboGameSdk::submitExtendData(const std::string& type, const std::string& document) {
    record(fmt::format("submitExtendData({}, {})", type, document));
}

void CNimboGameSdk::nimboPointCharge(ResultCallback callback) {
    record("nimboPointCharge");
    deliver([callback = std::move(callback)] { callback(unavailable, "no top-up here"); });
}

void CNimboGameSdk::enterUI(const std::string& page, ResultCallback callback) {
    record(fmt::format("enterUI({})", page));
    deliver([callback = std::move(callback)] { callback(unavailable, "no such page here"); });
}

void CNimboGameSdk::enterUserCenter(ResultCallback callback) {
    record("enterUserCenter");
    deliver([callback = std::move(callback)] { callback(unavailable, "no user centre here"); });
}

void CNimboGameSdk::createFloatButton(ResultCallback callback) {
    record("createFloatButton");
    deliver([callback = std::move(callback)] { callback(0, "created"); });
}

void CNimboGameSdk::showFloatButton(float x, float y, bool visible) {
    record(fmt::format("showFloatButton({}, {}, {})", x, y, visible));
    const std::lock_guard lock(mutex_);
    floatButtonShown_ = visible;
}

void CNimboGameSdk::setScript(Script script) {
    const std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

std::vector<std::string> CNimboGameSdk::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

void CNimboGameSdk::settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return results_.empty() && !delivering_; });
}

bool CNimboGameSdk::floatButtonShown() const {
    const std::lock_guard lock(mutex_);
    return floatButtonShown_;
}

void CNimboGameSdk::record(std::string call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void CNimboGameSdk::deliver(std::function<void()> result) {
    {
        const std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
    }
    changed_.notify_all();
}

void CNimboGameSdk::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return ending_ || !results_.empty(); });
        if (results_.empty()) return;
        const auto result = std::move(results_.front());
        results_.pop_front();
        delivering_ = true;
        lock.unlock();
        result();
        lock.lock();
        delivering_ = false;
        changed_.notify_all();
    }
}

}  // namespace nimbogamesdk
