/*
 * Holds the settings as texts in a map, filled from a JSON file at construction. Typed getters
 * read a text through `Value`; typed setters go through `setString`, which rewrites the whole file
 * on each call.
 */
#include "engine/services/UserDefaults.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/services/Files.h"
#include "engine/services/Value.h"
#include "platform/Log.h"

namespace nimbo {

UserDefaults::UserDefaults(std::string path) : path_(std::move(path)) {
    std::ostringstream text;
    // A missing or empty file leaves the text empty, which parses to null and gives no entries.
    text << std::ifstream(path_).rdbuf();
    const Value saved = parseJson(text.str());
    for (const auto& [key, value] : saved.entries()) values_[key] = value.asString();
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    // The fallback stands in for a missing key, not for an unreadable text: a stored "abc" gives
    // false.
    return values_.contains(key) ? Value(getString(key)).asBool() : fallback;
}

int UserDefaults::getInt(std::string_view key, int fallback) const {
    return values_.contains(key) ? Value(getString(key)).asInt() : fallback;
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(fallback);
}

void UserDefaults::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void UserDefaults::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;

    std::vector<std::string> members;
    for (const auto& [name, text] : values_) members.push_back(quoteJson(name) + ": " + quoteJson(text));
    // After a failed save the new value still holds in memory.
    if (!writeFileAtomically(path_, fmt::format("{{\n  {}\n}}\n", fmt::join(members, ",\n  ")))) {
        logLine("defaults", "cannot save {}", path_);
    }
}

}  // namespace nimbo
