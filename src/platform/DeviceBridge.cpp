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

}  // namespace nimbo
