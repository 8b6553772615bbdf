#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nimbo {

inline constexpr int bytesPerPixel = 4;
/// No GPU that we run on takes more; a larger claim is a damaged file.
inline constexpr int maxImageSide = 8192;

/// A rectangle of texels, from the top left.
struct TexelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool contains(const TexelArea& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
    constexpr bool overlaps(const TexelArea& other) const {
        return other.x < right() && x < other.right() && other.y < bottom() && y < other.bottom();
    }
    constexpr auto operator<=>(const TexelArea&) const = default;
};

/// Premultiplied RGBA, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    size_t rowBytes() const { return static_cast<size_t>(width) * bytesPerPixel; }
};

/// The size, without pixels, of a whole PNG or JPEG file. A PNG is not unpacked for this: its checksums vouch for it.
std::optional<Image> measureImage(std::span<const uint8_t> encoded);

/// For a file that `measureImage` accepted.
std::optional<Image> decodeImage(std::span<const uint8_t> encoded);

}  // namespace nimbo
