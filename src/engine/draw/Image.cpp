#include "engine/draw/Image.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include <SDL_image.h>
#include <zlib.h>

#include "engine/draw/DrawList.h"

namespace nimbo {
namespace {

using Encoded = std::span<const uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::array<uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<uint8_t, 2> jpegStart{0xff, 0xd8}, jpegScan{0xff, 0xda}, jpegEnd{0xff, 0xd9};

bool startsWith(Encoded bytes, Encoded prefix) {
    return bytes.size() >= prefix.size() && std::ranges::equal(bytes.first(prefix.size()), prefix);
}

uint32_t bigEndian32(Encoded bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

std::optional<Image> sized(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > maxImageSide || height > maxImageSide) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height)};
}

/// A chunk is its length, its type, its data and a checksum of the last two.
std::optional<Image> measurePng(Encoded chunks) {
    constexpr size_t word = 4, framing = 3 * word, headerLength = 13;
    std::optional<Image> image;
    bool hasPixels = false;
    while (chunks.size() >= framing) {
        const size_t length = bigEndian32(chunks);
        if (length > chunks.size() - framing) break;
        const Encoded checked = chunks.subspan(word, word + length);
        if (crc32_z(0, checked.data(), checked.size()) != bigEndian32(chunks.subspan(2 * word + length))) break;

        const std::string_view type(reinterpret_cast<const char*>(checked.data()), word);
        if (type == "IHDR" && length == headerLength) {
            image = sized(bigEndian32(checked.subspan(word)), bigEndian32(checked.subspan(2 * word)));
        }
        hasPixels = hasPixels || type == "IDAT";
        if (!image) break;
        if (type == "IEND" && hasPixels) return image;
        chunks = chunks.subspan(framing + length);
    }
    return std::nullopt;
}

Surface unpack(Encoded encoded) {
    return {IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), /*freesrc=*/1),
            SDL_FreeSurface};
}

std::optional<Image> measureJpeg(Encoded encoded) {
    // The decoder pads a file that was cut short with grey, so the end marker has to be looked for here.
    const Encoded afterLastScan(std::ranges::find_end(encoded, jpegScan).end(), encoded.end());
    if (std::ranges::search(afterLastScan, jpegEnd).empty()) return std::nullopt;
    const Surface surface = unpack(encoded);
    return surface ? sized(surface->w, surface->h) : std::nullopt;
}

}  // namespace

std::optional<Image> measureImage(Encoded encoded) {
    if (startsWith(encoded, pngSignature)) return measurePng(encoded.subspan(pngSignature.size()));
    if (startsWith(encoded, jpegStart)) return measureJpeg(encoded);
    return std::nullopt;
}

std::optional<Image> decodeImage(Encoded encoded) {
    const Surface stored = unpack(encoded);
    if (!stored) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* const first = static_cast<const uint8_t*>(rgba->pixels);
    Image image{rgba->w, rgba->h, {first, first + static_cast<size_t>(rgba->pitch) * rgba->h}};
    uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (uint8_t* pixel = image.pixels.data(); pixel != end; pixel += bytesPerPixel) {
        if (pixel[3] == 255) continue;
        const Rgba color = premultiplied({pixel[0], pixel[1], pixel[2], pixel[3]});
        pixel[0] = color.r;
        pixel[1] = color.g;
        pixel[2] = color.b;
    }
    return image;
}

}  // namespace nimbo
