/*
 * Forwards each call of the channel account to the static functions of `SDKCenter_Android` and
 * keeps no state of its own.
 */
#include "core/bridge/SdkAccount.h"

#include "core/bridge/SDKCenter.h"

namespace nimbo {

bool SdkAccount::isLoggedIn() const {
    return SDKCenter_Android::NimboSdk_IsLogin();
}

void SdkAccount::openLogin() {
    SDKCenter_Android::NimboSdk_Login();
}

std::string SdkAccount::sessionId() const {
    return SDKCenter_Android::NimboSdk_GetSid();
}

void SdkAccount::logOut() {
    SDKCenter_Android::NimboSdk_LoginOut();
}

}  // namespace nimbo
