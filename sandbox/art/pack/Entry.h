#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox::art {

/// One member of a catalogue line, its lists resolved.
struct Entry {
    std::string name;
    std::string size;
    std::string style;
    std::string caption;
    std::map<std::string, std::string> options;
    int number = 0;  ///< The last number in the name.

    std::string option(const std::string& key, const std::string& fallback) const;
    /// Equal for entries that give equal results.
    std::string fingerprint() const;
};

/// The members of a line, none for a blank one or a comment. Throws when the line is malformed.
std::vector<Entry> parseLine(std::string_view line);

std::vector<std::string> split(std::string_view text, char separator);
/// Throws unless all of `text` is a number.
double toNumber(std::string_view text);

}  // namespace sandbox::art
