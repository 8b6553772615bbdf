#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Singleton.h"

namespace nimbo {

class CredentialStore;

/// The switches of the settings window, numbered as in the file and in the window.
enum class OptionKey : int8_t { music, effects, hidePlayers, screenShake, hideOthersEffects, lockDirectionKeys };

struct Option {
    std::map<OptionKey, bool> values{
        {OptionKey::music, true},
        {OptionKey::effects, true},
        {OptionKey::hidePlayers, false},
        {OptionKey::screenShake, false},
        {OptionKey::hideOthersEffects, false},
        {OptionKey::lockDirectionKeys, false},
    };

    bool& operator[](OptionKey key) { return values[key]; }
    bool operator==(const Option&) const = default;
};

/// An entry of the server list and, when stored, the record of the last log-in.
struct Service {
    uint8_t serverId = 0;
    int8_t serverState = 0;
    std::string serverName;
    bool recommended = false;  ///< Not stored.
    /// The client's version is these three joined by dots.
    std::string version = "1";
    int32_t versionNumber = 0;
    int32_t resourceVersion = 0;
    std::string account;
    std::string password;  ///< Goes to the credential store, never to the file.
    int8_t reserved = 0;

    bool operator==(const Service&) const = default;
};

/// The client's two small files in the writable directory: "option.bin" and "loginsrv.bin".
class GameDataBase : public Singleton<GameDataBase> {
public:
    GameDataBase();
    ~GameDataBase();

    /// Until a platform gives its own, passwords are kept in memory.
    void setCredentialStore(std::unique_ptr<CredentialStore> store);

    /// The setting in force; false for an unknown key.
    bool isOption(OptionKey key) const;
    /// The defaults, overlaid with the file.
    Option getOption() const;
    /// The settings take effect at once, even when the file cannot be written. `print` logs the file's path.
    bool saveOption(const Option& options, bool print = false);

    /// The version is raised to at least 1.1.0, which is also what a missing file gives.
    Service getService() const;
    bool saveService(const Service& record, bool print = false);

private:
    Option options_;
    std::unique_ptr<CredentialStore> credentials_;
};

}  // namespace nimbo
