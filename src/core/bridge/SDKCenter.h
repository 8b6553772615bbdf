#pragma once

#include <functional>
#include <map>
#include <string>

namespace nimbo {

/// Decides whether a user of the game's own account system may log in.
using GameUserVerifier = std::function<bool(const std::string& user, const std::string& password)>;

/// The game's side of the channel operator's SDK (`nimbogamesdk::CNimboGameSdk`): it starts the SDK, logs the player
/// in and out through it, tells it of the zone and the role, and hands it payments. Call it on the main thread.
///
/// The SDK answers on a thread of its own. What its answers change is done on the main thread at the start of the next
/// frame: the state below, and the notification "GAMEUSERLOGINOUT" after a log-out, whose observers switch scenes.
class SDKCenter_Android {
public:
    /// Retries a failed start up to 9 times.
    static void NimboSdk_Init();
    /// Opens the channel's log-in; `NimboSdk_IsLogin` turns true once the SDK has answered that it worked.
    static void NimboSdk_Login();
    static bool NimboSdk_IsLogin();
    /// Asked of the SDK on every call; what the log-in request carries as its account.
    static std::string NimboSdk_GetSid();
    /// Only asks: the state changes when the SDK answers.
    static void NimboSdk_LoginOut();
    /// The SDK takes the payment, or not; nothing here waits for it. `grade` goes where the SDK takes its grade.
    static void NimboSdk_Pay(float amount, int serverId, const std::string& roleId, const std::string& roleName,
                             const std::string& grade);
    static void NimboSdk_NotifyZone(const std::string& zone, const std::string& roleId, const std::string& roleName);
    /// A one-line JSON object of the five, in their order, with the zone id as a number.
    static void NimboSdk_SubmitExtendData(const std::string& roleId, const std::string& roleName,
                                          const std::string& roleLevel, int zoneId, const std::string& zoneName);
    static void NimboSdk_NimboPointCharge();
    static void NimboSdk_EnterBBS();
    static void NimboSdk_EnterUserCenter();
    /// Hides the floating button, whatever it is given.
    static void NimboSdk_SetFloatButton(int x, int y, bool visible);

    /// "server" (the last log-in's server name), "roleId" and "roleName" (the own player's, when there is one).
    static std::map<std::string, std::string> getUserInfo();

    /// Without a verifier every log-in with an account of the game's own is refused: nobody is let in unchecked.
    static void setGameUserVerifier(GameUserVerifier verifier);
};

/// The document that `NimboSdk_SubmitExtendData` hands on.
std::string extendedRoleData(const std::string& roleId, const std::string& roleName, const std::string& roleLevel,
                             int zoneId, const std::string& zoneName);

}  // namespace nimbo
