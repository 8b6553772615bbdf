#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace nimbo {

/// An argument that the player typed. It may not hold "&", which would add arguments of the player's choosing.
struct TypedText {
    std::string_view text;

    bool acceptable() const { return text.find('&') == std::string_view::npos; }
};

namespace detail {

template <class T>
bool acceptableArgument(const T& argument) {
    if constexpr (std::same_as<T, TypedText>) return argument.acceptable();
    return true;
}

template <class T>
std::string argumentText(const T& argument) {
    if constexpr (std::same_as<T, TypedText>) {
        return std::string(argument.text);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(argument));
    } else {
        return std::string(argument);
    }
}

}  // namespace detail

/// `uiCommand(1378, 0, "a")` is "S:11378&0&a"; the server answers under that id. Numbers and the server's own texts
/// pass as they are. With a `TypedText` among the arguments the result is optional, and empty when it is refused.
template <class... Args>
auto uiCommand(int id, const Args&... arguments) {
    std::string command = "S:1" + std::to_string(id);
    (command.append("&").append(detail::argumentText(arguments)), ...);

    if constexpr ((std::same_as<Args, TypedText> || ...)) {
        return (detail::acceptableArgument(arguments) && ...) ? std::optional(command) : std::nullopt;
    } else {
        return command;
    }
}

}  // namespace nimbo
