#include "platform/DeviceBridge.h"

#include "platform/Singleton.h"

namespace nimbo {

namespace {

struct CurrentBridge : Singleton<CurrentBridge> {
    std::unique_ptr<DeviceBridge> bridge;
};

}  // namespace

DeviceBridge& deviceBridge() {
    auto& bridge = CurrentBridge::getInstance().bridge;
    if (!bridge) bridge = std::make_unique<DeviceBridge>();
    return *bridge;
}

void setDeviceBridge(std::unique_ptr<DeviceBridge> bridge) {
    CurrentBridge::getInstance().bridge = std::move(bridge);
}

void SkLocalNotification(std::string_view text, int hour, int /*minute*/, int repeat, std::string_view /*key*/,
                         int id) {
    deviceBridge().showNotification(text, "活动", hour, repeat, true, id);
}

void SkClearLocalNotification(std::string_view /*key*/) {
    deviceBridge().clearLocalNotification();
}

void SkClearAllLocalNotification() {
    deviceBridge().clearAllLocalNotification();
}

}  // namespace nimbo
