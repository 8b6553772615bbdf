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

const uint8_t* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
}

/// The pixels of a surface of four bytes a pixel, without the padding that its rows may have.
std::vector<uint8_t> rowsOf(const SDL_Surface& surface) {
    const size_t rowBytes = static_cast<size_t>(surface.w) * bytesPerPixel;
    const size_t height = static_cast<size_t>(surface.h);
    if (static_cast<size_t>(surface.pitch) == rowBytes)
        return {rowOf(surface, 0), rowOf(surface, 0) + rowBytes * height};
    std::vector<uint8_t> pixels;
    pixels.reserve(rowBytes * height);
    for (int y = 0; y < surface.h; ++y) pixels.insert(pixels.end(), rowOf(surface, y), rowOf(surface, y) + rowBytes);
    return pixels;
}

/// In place, over RGBA. Most pixels of a picture are wholly opaque or, around its shape and between a sheet's frames,
/// wholly clear, and keep to a branch that decides them at once.
void premultiply(std::vector<uint8_t>& pixels) {
    uint8_t* const end = pixels.data() + pixels.size();
    for (uint8_t* pixel = pixels.data(); pixel != end; pixel += bytesPerPixel) {
        const uint8_t alpha = pixel[3];
        if (alpha == 255) continue;
        if (alpha == 0) {
            std::fill_n(pixel, 3, 0);
            continue;
        }
        const Rgba color = premultiplied({pixel[0], pixel[1], pixel[2], alpha});
        pixel[0] = color.r;
        pixel[1] = color.g;
        pixel[2] = color.b;
    }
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
    Image image{stored->w, stored->h};
    // Most pictures come unpacked as four bytes a pixel or, opaque, as three, and are read straight from there: a
    // conversion would first copy the whole picture into a surface of its own. A colour key, which a conversion makes
    // transparent, takes the long way.
    const uint32_t format = SDL_HasColorKey(stored.get()) ? uint32_t{SDL_PIXELFORMAT_UNKNOWN} : stored->format->format;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        image.pixels = rowsOf(*stored);
    } else if (format == SDL_PIXELFORMAT_RGB24) {
        image.pixels.resize(image.rowBytes() * static_cast<size_t>(image.height));
        uint8_t* to = image.pixels.data();
        for (int y = 0; y < image.height; ++y) {
            const uint8_t* from = rowOf(*stored, y);
            for (int x = 0; x < image.width; ++x, from += 3, to += bytesPerPixel) {
                std::copy_n(from, 3, to);
                to[3] = 255;
            }
        }
        return image;
    } else {
        const Surface rgba(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        if (!rgba) return std::nullopt;
        image.pixels = rowsOf(*rgba);
    }
    premultiply(image.pixels);
    return image;
}

}  // namespace nimbo
