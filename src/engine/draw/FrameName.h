#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace nimbo {

/// The name of a frame in a sheet, kept once for the process: one pointer, which copies and compares as cheaply as
/// one. Each distinct name is kept for good, which is bounded because the names come from the sheets of the pack.
class FrameName {
public:
    /// Empty, as is the name of a frame that is not in a sheet.
    FrameName() = default;
    explicit FrameName(std::string_view text);

    std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    operator std::string_view() const { return view(); }
    bool empty() const { return !text_; }

    /// Equal texts are one kept string.
    friend bool operator==(FrameName, FrameName) = default;
    friend bool operator==(FrameName name, std::string_view text) { return name.view() == text; }

private:
    const std::string* text_ = nullptr;
};

}  // namespace nimbo

template <>
struct fmt::formatter<nimbo::FrameName> : fmt::formatter<std::string_view> {
    auto format(nimbo::FrameName name, format_context& context) const {
        return fmt::formatter<std::string_view>::format(name.view(), context);
    }
};
