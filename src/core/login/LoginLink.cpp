#include "core/login/LoginLink.h"

#include "core/data/GameData.h"
#include "core/login/LoginReplies.h"
#include "core/net/PublicMsgHandler.h"
#include "platform/DeviceBridge.h"
#include "platform/Singleton.h"

namespace nimbo {
namespace {

class LocalAccount final : public ChannelAccount {
public:
    bool isLoggedIn() const override { return loggedIn_; }
    void openLogin() override { loggedIn_ = true; }
    std::string sessionId() const override {
        const std::string device = deviceBridge().getDeviceID();
        return loggedIn_ ? "local-" + (device.empty() ? std::string("player") : device) : std::string();
    }
    void logOut() override { loggedIn_ = false; }

private:
    bool loggedIn_ = false;
};

struct AccountHolder : Singleton<AccountHolder> {
    std::unique_ptr<ChannelAccount> account = std::make_unique<LocalAccount>();
};

void openLoginServer(PublicMsgHandler& link) {
    const GameData& data = GameData::getInstance();
    link.initThread(data.serverIp, static_cast<int>(data.serverPort), 0, NetworkType::http);
}

}  // namespace

void reachLoginServer() {
    auto& link = PublicMsgHandler::getInstance();
    const GameData& data = GameData::getInstance();
    const bool ready = link.state() == LinkState::running && link.getNetwork() == NetworkType::http &&
                       link.host() == data.serverIp && link.port() == static_cast<int>(data.serverPort);
    if (!ready) openLoginServer(link);
}

void restartAtLoginServer() {
    auto& link = PublicMsgHandler::getInstance();
    link.clear();
    openLoginServer(link);
}

bool reachGameServer(const LoginReply& reply) {
    auto& link = PublicMsgHandler::getInstance();
    link.clear();
    if (link.initThread(reply.host, reply.port, reply.headerByte, NetworkType::socket)) return true;
    openLoginServer(link);
    return false;
}

ChannelAccount& channelAccount() {
    return *AccountHolder::getInstance().account;
}

void setChannelAccount(std::unique_ptr<ChannelAccount> replacement) {
    if (replacement) AccountHolder::getInstance().account = std::move(replacement);
}

}  // namespace nimbo
