#pragma once

#include <map>
#include <string>
#include <string_view>

namespace nimbo {

/// Small settings kept in the writable directory. Each change is saved at once.
class UserDefaults {
public:
    explicit UserDefaults(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

private:
    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
};

UserDefaults& userDefaults();

}  // namespace nimbo
