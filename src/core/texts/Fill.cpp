/*
 * Puts values into a printf-style pattern without ever handing the pattern itself to the
 * formatter. `fillWith` walks from one percent sign to the next, `parseConversion` reads what
 * follows it, and the `convert` overload for the kind of value prints it through `print`. Only
 * conversions that passed the parser reach the library, so a mismatch is converted and not raised
 * as an error.
 */
#include "core/texts/Fill.h"

#include <cmath>
#include <optional>

#include <fmt/printf.h>

namespace nimbo::text {

namespace {

/// What follows a "%".
struct Conversion {
    std::string_view layout;  ///< Flags, width and precision.
    char type = 0;
    // Counts everything after the sign, length letters and type included: for "%02ld" it is 4,
    // while the layout is "02".
    size_t length = 0;
};

std::optional<Conversion> parseConversion(std::string_view rest) {
    constexpr std::string_view digits = "0123456789";
    size_t at = 0;
    // Steps over at most `most` characters of the given set and stops at the end of the text.
    const auto skip = [&](std::string_view characters, size_t most) {
        for (; most > 0 && at < rest.size() && characters.find(rest[at]) != characters.npos; --most) ++at;
    };
    // No space flag: in "50% done" the sign is meant as it stands.
    skip("-+0", 3);
    skip(digits, 2);
    if (rest.substr(at).starts_with('.')) {
        ++at;
        skip(digits, 2);
    }
    const auto layout = rest.substr(0, at);
    // Length letters are read but kept out of the layout, since the value's own type already tells
    // its size.
    skip("lh", 2);
    // Anything else, or a text that ends too early, is no conversion; a three-digit width such as
    // "%100d" falls here too.
    if (at == rest.size() || std::string_view("diuxXfs").find(rest[at]) == rest.npos) return std::nullopt;
    return Conversion{layout, rest[at], at + 1};
}

template <class T>
std::string print(std::string_view layout, std::string_view type, T value) {
    return fmt::sprintf(fmt::format("%{}{}", layout, type), value);
}

std::string convert(const Conversion& conversion, std::string_view words) {
    // Words given to a numeric conversion are printed as they are, without width or precision.
    return conversion.type == 's' ? print(conversion.layout, "s", words) : std::string(words);
}

std::string convert(const Conversion& conversion, int64_t number) {
    if (conversion.type == 'f') return print(conversion.layout, "f", static_cast<double>(number));
    const bool hexadecimal = conversion.type == 'x' || conversion.type == 'X';
    // "%u", "%i" and "%s" all print as "d", so -1 under "%u" stays -1.
    return print(conversion.layout, hexadecimal ? std::string{conversion.type} : "d", number);
}

std::string convert(const Conversion& conversion, double number) {
    if (conversion.type == 'f') return print(conversion.layout, "f", number);
    constexpr double largest = 9e18;
    // Casting a double beyond the int64_t range is undefined, so such values are printed as they
    // are. The negated comparison also catches NaN, which a plain "greater or equal" would let
    // through.
    if (conversion.type == 's' || !(std::abs(number) < largest)) return fmt::to_string(number);
    // The cast drops the fraction: 3.7 under "%d" gives 3.
    return convert(conversion, static_cast<int64_t>(number));
}

}  // namespace

std::string fillWith(std::string_view pattern, std::span<const Argument> arguments) {
    std::string result;
    for (size_t sign = pattern.find('%'); sign != pattern.npos; sign = pattern.find('%')) {
        result += pattern.substr(0, sign);
        pattern.remove_prefix(sign + 1);

        const auto conversion = parseConversion(pattern);
        if (!conversion) {
            result += '%';
            // Drops the second sign of a "%%" pair, so the pair yields one sign.
            if (pattern.starts_with('%')) pattern.remove_prefix(1);
            continue;
        }
        pattern.remove_prefix(conversion->length);
        // The conversion is already removed from the pattern, so a missing value leaves a gap:
        // "%d/%d" with only 3 gives "3/".
        if (arguments.empty()) continue;
        // The value goes straight to the result and is not searched again, so a player's name
        // containing "%d" stays unchanged.
        result += std::visit([&](auto value) { return convert(*conversion, value); }, arguments.front().value);
        arguments = arguments.subspan(1);
    }
    return result += pattern;
}

}  // namespace nimbo::text
