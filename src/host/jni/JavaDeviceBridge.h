#pragma once

#include <string>
#include <string_view>

#include "platform/DeviceBridge.h"

namespace nimbo {

/// The device bridge of a phone: static methods of the Java side's SDK centre class, and of its activity for the
/// reminders, called on the thread that asks. Where the class or the method is missing, or the thread is not attached
/// to the VM, a question gets the empty text and an order does nothing.
class JavaDeviceBridge : public DeviceBridge {
public:
    static constexpr const char* sdkCenterClass = "com/Velkora5/nimbo/SDKCenter";
    static constexpr const char* activityClass = "com/Velkora5/nimbo/Tarvex";

    void finishGame() override;
    void openURL(std::string_view url) override;
    void playCG() override;
    void sendOrderToAlipay(std::string_view order) override;

    void showNotification(std::string_view text, std::string_view title, int hour, int repeat, bool flag,
                          int id) override;
    void clearLocalNotification() override;
    void clearAllLocalNotification() override;

    std::string getDeviceID() override;
    std::string getNetWorkID() override;
    std::string getMemoryInfo() override;
    std::string getTotalMemory() override;
    std::string getDeviceUUID() override;
    std::string getDeviceSystem() override;
    std::string getDeviceSystemVersion() override;
    std::string getDeviceName() override;
    std::string getAppVersion() override;
    std::string getDeviceCurTime() override;
    std::string getChannelID() override;
};

}  // namespace nimbo
