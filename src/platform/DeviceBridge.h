#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nimbo {

/// What the game asks of the device and of the application around it, on the main thread. This base knows nothing and
/// does nothing, as a device does whose Java side is missing; a host overrides what it can answer.
class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    virtual void finishGame() {}
    virtual void openURL(std::string_view /*url*/) {}
    /// Starts the intro film.
    virtual void playCG() {}
    virtual void sendOrderToAlipay(std::string_view /*order*/) {}

    /// A daily reminder at `hour`. What `repeat`, `flag` and `id` make of it is the device's affair.
    virtual void showNotification(std::string_view /*text*/, std::string_view /*title*/, int /*hour*/, int /*repeat*/,
                                  bool /*flag*/, int /*id*/) {}
    /// The device is not told which reminder to clear: it clears what it clears.
    virtual void clearLocalNotification() {}
    virtual void clearAllLocalNotification() {}

    virtual std::string getDeviceID() { return {}; }
    /// The kind of network in use.
    virtual std::string getNetWorkID() { return {}; }
    virtual std::string getMemoryInfo() { return {}; }
    /// Kilobytes, in decimal.
    virtual std::string getTotalMemory() { return {}; }
    virtual std::string getDeviceUUID() { return {}; }
    virtual std::string getDeviceSystem() { return {}; }
    virtual std::string getDeviceSystemVersion() { return {}; }
    virtual std::string getDeviceName() { return {}; }
    virtual std::string getAppVersion() { return {}; }
    virtual std::string getDeviceCurTime() { return {}; }
    virtual std::string getChannelID() { return {}; }
};

DeviceBridge& deviceBridge();

/// The bridge serves until the singletons are purged; null restores the one that does nothing.
void setDeviceBridge(std::unique_ptr<DeviceBridge> bridge);

/// Reminders, by the key that the game knows them by. The minute and the key are not passed on, so the device
/// schedules on the hour and clears without knowing which reminder is meant.
void SkLocalNotification(std::string_view text, int hour, int minute, int repeat, std::string_view key, int id);
void SkClearLocalNotification(std::string_view key);
void SkClearAllLocalNotification();

}  // namespace nimbo
