#pragma once

#include <string>
#include <string_view>

#include "platform/DeviceBridge.h"

namespace nimbo {

/// The device bridge of a desktop: the facts come from this machine, the reminders only go to the log, and the film,
/// which a desktop does not have, ends as soon as it is asked for.
class MachineBridge : public DeviceBridge {
public:
    void finishGame() override;
    /// Logged: a desktop game opens no browser of its own accord.
    void openURL(std::string_view url) override;
    /// Posts "kSkMusicEnd" to the main thread, as a phone does when its film is over.
    void playCG() override;
    /// Logged and dropped: no payment is made here.
    void sendOrderToAlipay(std::string_view order) override;

    void showNotification(std::string_view text, std::string_view title, int hour, int repeat, bool flag,
                          int id) override;
    void clearLocalNotification() override;
    void clearAllLocalNotification() override;

    /// The machine's id from the operating system.
    std::string getDeviceID() override;
    /// "ethernet", "wifi" or "none": the kind of the first network interface that is up.
    std::string getNetWorkID() override;
    /// The free and the total memory, in kilobytes: "free/total".
    std::string getMemoryInfo() override;
    std::string getTotalMemory() override;
    /// Made once for this installation and kept in the data directory.
    std::string getDeviceUUID() override;
    std::string getDeviceSystem() override;
    std::string getDeviceSystemVersion() override;
    /// The host name.
    std::string getDeviceName() override;
    std::string getAppVersion() override;
    /// Local time, "YYYY-MM-DD HH:MM:SS".
    std::string getDeviceCurTime() override;
    /// The desktop is a channel of its own.
    std::string getChannelID() override;
};

}  // namespace nimbo
