/*
 * Answers the device questions from Linux itself, through /proc, /sys, /etc and system calls, and
 * logs the orders that a desktop cannot carry out. Two orders do act: finishGame asks the engine
 * to end, and playCG posts the end of the film. The class has no fields; what lasts between runs
 * is the identifier file in the writable directory. Sources that cannot be read give an empty
 * text, 0 or "none", not an exception.
 */
#include "host/machine/MachineBridge.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/services/Files.h"
#include "engine/services/MainThread.h"
#include "engine/services/Notifications.h"
#include "platform/Log.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view tag = "device";

// A file that is missing or unreadable leaves the line empty, and getDeviceUUID relies on that to
// notice a first run.
std::string firstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

/// A line of /proc/meminfo, in kilobytes; 0 when it is missing.
long memoryKb(std::string_view key) {
    std::ifstream in("/proc/meminfo");
    for (std::string name; in >> name;) {
        long kilobytes = 0;
        in >> kilobytes;
        // The name is read with its colon, so the key "MemTotal" matches in "MemTotal: 16384 kB"
        // and gives 16384. For other lines the rest, such as " kB", is skipped up to the line's
        // end.
        if (name == fmt::format("{}:", key)) return kilobytes;
        in.ignore(64, '\n');
    }
    return 0;
}

utsname systemName() {
    // Zeroed first, so that a failed call leaves empty strings.
    utsname names{};
    uname(&names);
    return names;
}

std::string newUuid() {
    std::random_device source;
    std::array<uint8_t, 16> bytes{};
    for (auto& byte : bytes) byte = static_cast<uint8_t>(source());
    // Keeps the low four bits and sets the high ones: 0xb7 becomes 0x47.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4: random
    // Sets the top two bits to 10, the standard variant: 0xff becomes 0xbf, and the digit here is
    // 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace

void MachineBridge::finishGame() {
    // Only a request: the loop in play finishes its frame and then sees it. An engine must exist
    // by now.
    Engine::current().requestEnd();
}

void MachineBridge::openURL(std::string_view url) {
    logLine(tag, "not opening {}", url);
}

void MachineBridge::playCG() {
    logLine(tag, "no film on the desktop: it is over at once");
    postToMainThread([] { notifications().post("kSkMusicEnd"); });
}

void MachineBridge::sendOrderToAlipay(std::string_view /*order*/) {
    logLine(tag, "no payment is made on the desktop");
}

void MachineBridge::showNotification(std::string_view text, std::string_view title, int hour, int repeat, bool flag,
                                     int id) {
    logLine(tag, "reminder {} at {}:00 (repeat {}, {}): {}: {}", id, hour, repeat, flag, title, text);
}

void MachineBridge::clearLocalNotification() {
    logLine(tag, "reminder cleared");
}

void MachineBridge::clearAllLocalNotification() {
    logLine(tag, "every reminder cleared");
}

std::string MachineBridge::getDeviceID() {
    return firstLine("/etc/machine-id");
}

std::string MachineBridge::getNetWorkID() {
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty loop. The order of the
    // entries is not fixed, so with cable and wireless both up either may be the answer.
    for (const auto& interface : fs::directory_iterator("/sys/class/net", error)) {
        if (interface.path().filename() == "lo" || firstLine(interface.path() / "operstate") != "up") continue;
        return fs::exists(interface.path() / "wireless", error) ? "wifi" : "ethernet";
    }
    return "none";
}

std::string MachineBridge::getMemoryInfo() {
    // MemAvailable is the kernel's estimate of what programs could still get, including cache it
    // can reclaim, and so is usually more than MemFree.
    return fmt::format("{}/{}", memoryKb("MemAvailable"), memoryKb("MemTotal"));
}

std::string MachineBridge::getTotalMemory() {
    return std::to_string(memoryKb("MemTotal"));
}

std::string MachineBridge::getDeviceUUID() {
    const fs::path file = fs::path(files().writableDirectory()) / "device-uuid";
    // The kept identifier comes first; a missing or empty file leads to a new one. If that cannot
    // be written it is still returned, but the next call makes another.
    if (std::string kept = firstLine(file); !kept.empty()) return kept;
    std::string made = newUuid();
    std::ofstream(file) << made << '\n';
    return made;
}

std::string MachineBridge::getDeviceSystem() {
    return systemName().sysname;
}

std::string MachineBridge::getDeviceSystemVersion() {
    return systemName().release;
}

std::string MachineBridge::getDeviceName() {
    std::array<char, 256> name{};
    // One byte fewer than the array, so the last stays zero and ends even a name that was cut
    // short.
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

std::string MachineBridge::getAppVersion() {
    return "1.00";
}

std::string MachineBridge::getDeviceCurTime() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local struct, so no other thread's conversion can overwrite it. The
    // text takes 19 characters and its end mark, well within 32.
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return text.data();
}

std::string MachineBridge::getChannelID() {
    return "desktop";
}

}  // namespace nimbo
