#pragma once

#include "core/login/LoginLink.h"

namespace nimbo {

/// The log-in road's channel account, kept by the channel operator's SDK: its log-in answers in its own time, a
/// frame or more after it is opened.
class SdkAccount final : public ChannelAccount {
public:
    bool isLoggedIn() const override;
    void openLogin() override;
    std::string sessionId() const override;
    void logOut() override;
};

}  // namespace nimbo
