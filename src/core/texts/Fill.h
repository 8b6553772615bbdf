#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace nimbo::text {

/// One value for a template. Integers of every width, the 8-bit ones too, are numbers.
struct Argument {
    template <std::integral T>
    Argument(T number) : value(static_cast<int64_t>(number)) {}
    Argument(double number) : value(number) {}
    Argument(std::string_view words) : value(words) {}
    Argument(const std::string& words) : value(std::string_view(words)) {}
    Argument(const char* words) : value(std::string_view(words ? words : "")) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string fillWith(std::string_view pattern, std::span<const Argument> arguments);

/// Fills a printf template (%d %i %u %x %f %s, with flags, width and precision) and cannot fail: a value of another
/// kind is converted, a missing one leaves a gap, a surplus is ignored, and a stray "%" stands for itself.
template <class... Values>
std::string fill(std::string_view pattern, const Values&... values) {
    const std::array<Argument, sizeof...(Values)> arguments{Argument(values)...};
    return fillWith(pattern, arguments);
}

}  // namespace nimbo::text
