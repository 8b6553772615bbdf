/*
 * Turns the picture on a cairo surface into the bytes of a PNG or JPEG file, held in memory. Both
 * encoders start from one helper that undoes cairo's premultiplied alpha and hands them tightly
 * packed rows of four bytes per pixel. PNG keeps the alpha, while JPEG passes over the fourth
 * byte.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "kit/Image.h"

namespace sandbox::art {
namespace {

constexpr int jpegQuality = 88;

/// Red, green, blue and alpha bytes, not premultiplied.
std::vector<uint8_t> straightPixels(cairo_t* context) {
    // A cairo context keeps its first error, so this also catches a drawing step that failed long
    // before.
    if (const auto status = cairo_status(context)) throw std::runtime_error(cairo_status_to_string(status));
    cairo_surface_t* surface = cairo_get_target(context);
    cairo_surface_flush(surface);
    // The pointer runs on from row to row without the stride, as 32-bit rows have no padding.
    const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<uint8_t> bytes(size_t{4} * cairo_image_surface_get_width(surface) *
                               cairo_image_surface_get_height(surface));
    for (size_t at = 0; at < bytes.size(); at += 4, ++pixel) {
        const uint32_t alpha = *pixel >> 24;
        // Avoids a division by zero; the four bytes stay 0.
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t value = *pixel >> (16 - 8 * channel) & 0xff;
            // Half of alpha is added to round: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            bytes[at + channel] = alpha == 255 ? value : (value * 255 + alpha / 2) / alpha;
        }
        bytes[at + 3] = alpha;
    }
    return bytes;
}

}  // namespace

std::string Image::png() const {
    const auto pixels = straightPixels(context_.get());
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<uint32_t>(pixelWidth()),
                     .height = static_cast<uint32_t>(pixelHeight()),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound. The write replaces it with the true length, to which the string is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(length, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &length, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    file.resize(length);
    return file;
}

std::string Image::jpeg() const {
    auto pixels = straightPixels(context_.get());
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);

    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = pixelWidth();
    encoder.image_height = pixelHeight();
    encoder.input_components = 4;
    // Fully transparent pixels are 0 in the buffer and so come out black.
    encoder.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, jpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = &pixels[size_t{4} * encoder.image_width * encoder.next_scanline];
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    std::string file(reinterpret_cast<const char*>(buffer), length);
    // jpeg_mem_dest allocated this with malloc, and jpeg_destroy_compress does not release it.
    std::free(buffer);
    return file;
}

}  // namespace sandbox::art
