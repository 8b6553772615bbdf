/*
 * Gives tests a GPU context that draws into an off-screen EGL buffer, and turns what was drawn
 * into screenshots that can be compared or saved. OffscreenGl owns one Context, whose constructor
 * makes it current and whose destructor releases it; read takes its pixels from whatever context
 * is current. Screenshots are plain copies and stay usable after the context is gone.
 */
#include "support/engine/OffscreenGl.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace nimbo {
namespace {

constexpr int bytesPerPixel = 4;

void require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("no off-screen {} (EGL error {:#x})", what, eglGetError()));
}

/// It is never terminated: unloading the driver would turn the driver's own globals into reported leaks.
EGLDisplay openDisplay() {
    // Tests run side by side, so the software rasteriser should not start a thread for every core.
    setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Initialising a display again is harmless in EGL, so a second Context can go through here as
    // well.
    require(eglInitialize(display, nullptr, nullptr), "display");
    return display;
}

}  // namespace

struct OffscreenGl::Context {
    EGLDisplay display = openDisplay();
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;

    Context(int width, int height) {
        // clang-format off
        const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                 EGL_STENCIL_SIZE, 8, EGL_NONE};
        // clang-format on
        EGLConfig config = nullptr;
        EGLint found = 0;
        // EGL reports success even when no configuration fits, so the count has to be checked too.
        require(eglChooseConfig(display, wanted, &config, 1, &found) && found == 1, "pixel format");

        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, size);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        // The handles start out as null, so a failure to create either one is caught here together
        // with a failed eglMakeCurrent.
        require(surface && context && eglMakeCurrent(display, surface, surface, context), "context");
    }

    ~Context() {
        // Released first, because EGL puts off destroying a context or surface for as long as it
        // is current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
    }
};

OffscreenGl::OffscreenGl(int width, int height)
    : width_(width), height_(height), context_(std::make_unique<Context>(width, height)) {}

OffscreenGl::~OffscreenGl() = default;

void OffscreenGl::loseContext() {
    // The old context must go before the new one is made. In a plain assignment its destructor
    // would run last and leave the thread with no current context.
    context_.reset();
    context_ = std::make_unique<Context>(width_, height_);
}

Screenshot OffscreenGl::read() const {
    const size_t row = static_cast<size_t>(width_) * bytesPerPixel;
    Screenshot shot{width_, height_, std::vector<uint8_t>(row * height_)};
    // OpenGL counts rows from the bottom, the screenshot from the top, so rows are read one at a
    // time in reverse: with a height of 480, y = 0 reads row 479. Four bytes per pixel also fit
    // the default pack alignment, so no row gets padding.
    for (int y = 0; y < height_; ++y) {
        glReadPixels(0, height_ - 1 - y, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shot.pixels[y * row]);
    }
    return shot;
}

// Needs x below the width. With a width of 100, (3, 2) starts at byte (200 + 3) * 4 = 812. An
// index past the end of the pixels throws std::out_of_range.
Rgb Screenshot::at(int x, int y) const {
    const size_t index = (static_cast<size_t>(y) * width + x) * bytesPerPixel;
    return {pixels.at(index), pixels.at(index + 1), pixels.at(index + 2)};
}

size_t Screenshot::pixelsApart(const Screenshot& other, int levels) const {
    if (width != other.width || height != other.height) return static_cast<size_t>(width) * height;
    size_t apart = 0;
    for (size_t pixel = 0; pixel < pixels.size(); pixel += bytesPerPixel) {
        bool off = false;
        // Three channels, so alpha is left out, unlike in operator==. A difference of exactly
        // `levels` still counts as equal.
        for (size_t channel = pixel; channel < pixel + 3; ++channel)
            off |= std::abs(pixels[channel] - other.pixels[channel]) > levels;
        apart += off;
    }
    return apart;
}

bool Screenshot::savePng(const std::string& path) const {
    std::error_code ignored;
    // An error is ignored here because a folder that is really lacking makes the save below fail
    // and return false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // A screen has no use for alpha, so the file gets none.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                           width * bytesPerPixel, SDL_PIXELFORMAT_XBGR8888),
        SDL_FreeSurface);
    if (!surface) return false;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> opaque(
        SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    return opaque && IMG_SavePNG(opaque.get(), path.c_str()) == 0;
}

}  // namespace nimbo
