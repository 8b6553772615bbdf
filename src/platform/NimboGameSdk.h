#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Singleton.h"

namespace nimbogamesdk {

/// A result: code 0 is success, and the text says what happened.
using ResultCallback = std::function<void(int code, const std::string& message)>;
/// The game's own account system: accepts a user by filling `sid` and returning 0, refuses with another code.
using GameUserLoginCallback =
    std::function<int(const std::string& user, const std::string& password, std::string& sid)>;
using PayCallback = std::function<void(int code, const std::string& orderId, float amount, int payWayId,
                                       const std::string& payWayName)>;

/// What the game tells the operator about itself when it starts.
struct InitSettings {
    bool debugMode = false;
    int logLevel = 0;
    int developerId = 0;
    int gameId = 0;
    int serverId = 0;
    std::string serverName;
    bool enablePayHistory = true;
    bool enableLogout = false;
};

/// The channel operator's account and payment service.
///
/// This one stands in for it, on every platform: its log-in logs in the user of this machine at once, its payment
/// takes no money and always answers that none was made, and its screens (the community page, the user centre, the
/// floating button) are only remembered. Like the operator's, it answers on a thread of its own, one result after
/// another. Tests tell it what to answer (`setScript`) and read what it was asked (`calls`).
class CNimboGameSdk : public nimbo::Singleton<CNimboGameSdk> {
public:
    /// What a player would do on the operator's screens.
    struct Script {
        /// The codes that the coming initialisations answer with, in turn; 0 once they are used up.
        std::deque<int> initCodes;
        /// Who the log-in logs in. Empty: the player closes the log-in, which answers with a failure.
        std::optional<std::string> localUser;
        /// When set, the player logs in with an account of the game's own, which the game then checks.
        std::optional<std::pair<std::string, std::string>> gameUser;
    };

    CNimboGameSdk();
    ~CNimboGameSdk();

    void setLogLevel(int level);
    void setOrientation(int orientation);
    void setLogoutCallback(ResultCallback callback);
    void initSDK(const InitSettings& settings, ResultCallback callback);
    /// `gameAccounts` offers the game's own accounts, under `accountLabel`, beside the operator's.
    void login(bool gameAccounts, const std::string& accountLabel, ResultCallback callback,
               GameUserLoginCallback gameUserLogin);
    /// The logged-in user's session id; empty when nobody is logged in.
    std::string getSid() const;
    /// Answers through the log-out callback.
    void logout();
    /// Never takes a payment: the callback always reports that none was made.
    void pay(bool quick, float amount, int serverId, const std::string& roleId, const std::string& roleName,
             const std::string& roleLevel, const std::string& grade, const std::string& extra,
             const std::string& notifyUrl, PayCallback callback);
    void notifyZone(const std::string& zone, const std::string& roleId, const std::string& roleName);
    void submitExtendData(const std::string& type, const std::string& document);
    void nimboPointCharge(ResultCallback callback);
    void enterUI(const std::string& page, ResultCallback callback);
    void enterUserCenter(ResultCallback callback);
    void createFloatButton(ResultCallback callback);
    void showFloatButton(float x, float y, bool visible);

    void setScript(Script script);
    /// The player logs out on the operator's own screen.
    void playerLogsOut();
    /// Every call the game made, oldest first, one line each: "initSDK(cp 0, game 0)".
    std::vector<std::string> calls() const;
    /// Returns once every result due has been delivered.
    void settle();
    bool floatButtonShown() const;

    /// The code of a refused payment, and of every screen that the stand-in does not have.
    static constexpr int unavailable = -100;

private:
    void record(std::string call);
    void deliver(std::function<void()> result);
    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> results_;
    bool delivering_ = false;
    bool ending_ = false;

    Script script_;
    std::vector<std::string> calls_;
    ResultCallback logoutCallback_;
    std::string sid_;
    bool floatButtonShown_ = false;
    std::thread thread_;
};

}  // namespace nimbogamesdk
