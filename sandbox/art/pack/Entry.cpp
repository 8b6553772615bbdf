/*
 * Parses a catalogue line into entries, one for each name that its first word expands to. The line
 * is cut into words, braces in the first build the family of names, and each later word is a list
 * of values dealt out over that family. Malformed input is thrown as an exception without a
 * position, which the caller has to add.
 */
#include "pack/Entry.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace sandbox::art {
namespace {

using Strings = std::vector<std::string>;

constexpr auto npos = std::string::npos;
constexpr const char* digits = "0123456789";

int toInteger(std::string_view text) {
    return static_cast<int>(toNumber(text));
}

struct Word {
    std::string text;
    size_t equals = npos;  ///< Where an option's key ends.
};

std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        // The CR counts as a blank, so files with CR LF line ends parse alike.
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        // A comment starts where a word could, so "F#4" stays whole.
        if (!inWord && c == '#') break;
        // An opening quote also starts a word, so "" gives an empty one instead of none.
        if (!inWord) words.emplace_back();
        inWord = true;
        Word& word = words.back();
        // Takes the first "=" outside quotes. One at the very start does not count, which leaves
        // names such as "=a.txt" intact. The position refers to the text without its quotes.
        if (c == '=' && !quoted && word.equals == npos && !word.text.empty()) word.equals = word.text.size();
        if (c == '"') {
            quoted = !quoted;
        } else {
            word.text += c;
        }
    }
    if (quoted) throw std::runtime_error("a quote is not closed");
    return words;
}

/// "a", "3..7", "00..11" (padded alike) or "10..20..2" (with a step).
Strings expandRange(const std::string& item) {
    if (item.find("..") == npos) return {item};
    // Splitting at single dots leaves empty pieces between: "3..7" gives 3 pieces, and "10..20..2"
    // gives 5 with the step last.
    const Strings parts = split(item, '.');
    const int step = parts.size() == 5 ? toInteger(parts[4]) : 1;
    const int first = toInteger(parts[0]);
    const int last = toInteger(parts[2]);
    if (step < 1 || last < first) throw std::runtime_error("the range " + item + " does not rise");
    Strings members;
    // The width of the first number sets the padding: "00..11" starts 00, 01, while "8..10" gives
    // 8, 9, 10.
    for (int n = first; n <= last; n += step) members.push_back(fmt::format("{:0{}}", n, parts[0].size()));
    return members;
}

Strings expandBraces(const std::string& pattern) {
    const size_t open = pattern.find('{');
    if (open == npos) return {pattern};
    const size_t close = pattern.find('}', open);
    if (close == npos) throw std::runtime_error("a brace is not closed");
    // Later braces vary fastest: "{a,b}{1,2}" gives a1, a2, b1, b2. Lists of values are dealt out
    // in this order.
    const Strings tails = expandBraces(pattern.substr(close + 1));
    Strings names;
    for (const auto& item : split(pattern.substr(open + 1, close - open - 1), ',')) {
        for (const auto& member : expandRange(item)) {
            for (const auto& tail : tails) names.push_back(pattern.substr(0, open) + member + tail);
        }
    }
    return names;
}

/// "a|b*2" is a, b, b. A list shorter than the family repeats, and has to come out even.
Strings expandList(const std::string& field, size_t members) {
    Strings values;
    for (const auto& item : split(field, '|')) {
        const size_t star = item.rfind('*');
        // Without digits right up to the end, the star is ordinary text, as in "2*x".
        const bool repeats = star != npos && star + 1 < item.size() && item.find_first_not_of(digits, star + 1) == npos;
        values.insert(values.end(), repeats ? toInteger(item.substr(star + 1)) : 1,
                      repeats ? item.substr(0, star) : item);
    }
    // Six names accept 1, 2, 3 or 6 values, but not 4. The list is empty if all items are repeated
    // 0 times, and testing that first avoids a remainder by zero.
    if (values.empty() || members % values.size() != 0) {
        throw std::runtime_error(fmt::format("'{}' has {} values for {} names", field, values.size(), members));
    }
    return values;
}

int lastNumberIn(std::string_view name) {
    name = name.substr(0, name.rfind('.'));
    // Cuts the name after its last digit: "a12b.png" becomes "a12b", then "a12", and gives 12.
    name = name.substr(0, name.find_last_of(digits) + 1);
    return name.empty() ? 0 : toInteger(name.substr(name.find_last_not_of(digits) + 1));
}

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern
    // cannot loop.
    for (size_t at = text.find(from); at != npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string Entry::option(const std::string& key, const std::string& fallback) const {
    const auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

std::string Entry::fingerprint() const {
    // The number is left out because it follows from the name.
    std::string text = name + '\t' + size + '\t' + style + '\t' + caption;
    for (const auto& [key, value] : options) text += '\t' + key + '=' + value;
    return text + '\n';
}

std::vector<Entry> parseLine(std::string_view line) {
    const auto words = splitWords(line);
    if (words.empty()) return {};
    if (words.size() < 3) throw std::runtime_error("a line needs a name, a size and a style");

    std::vector<Entry> entries;
    for (const auto& name : expandBraces(words[0].text))
        entries.push_back({.name = name, .number = lastNumberIn(name)});

    for (size_t column = 1; column < words.size(); ++column) {
        const auto& [text, equals] = words[column];
        // The fourth word is the caption unless it has an unquoted "="; words after it have to be
        // options.
        const bool isOption = column >= 3 && equals != npos;
        if (column > 3 && !isOption) throw std::runtime_error("'" + text + "' is not key=value");
        const Strings values = expandList(isOption ? text.substr(equals + 1) : text, entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& entry = entries[i];
            std::string value = values[i % values.size()];
            // A dash leaves the field as it was, for this member of the family alone.
            if (value == "-") continue;
            // For "tile{5..7}" {n} gives 5, 6, 7 and {i} gives 1, 2, 3.
            replaceAll(value, "{n}", std::to_string(entry.number));
            replaceAll(value, "{i}", std::to_string(i + 1));
            replaceAll(value, "\\n", "\n");
            if (isOption) {
                entry.options[text.substr(0, equals)] = value;
            } else {
                (column == 1 ? entry.size : column == 2 ? entry.style : entry.caption) = value;
            }
        }
    }
    return entries;
}

std::vector<std::string> split(std::string_view text, char separator) {
    // There is always at least one piece, and a separator at the end adds an empty one.
    Strings pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be used up, so "12px" and an empty text are both refused.
    if (error != std::errc{} || end != text.end()) throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return number;
}

}  // namespace sandbox::art
