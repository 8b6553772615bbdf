/*
 * Opens the SDL window with its OpenGL ES 2 context and wraps the calls that the game loop makes
 * on it. The order of the members carries the order of the work: SDL starts first, then come the
 * window and the context, and destruction runs the other way, with SDL_Quit last. A step that
 * fails throws, and the members already built are undone.
 */
#include "host/desktop/DesktopWindow.h"

#include <csignal>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace nimbo {
namespace {

// SDL's error text is copied into the exception here, before unwinding makes further SDL calls
// that could replace it.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

DesktopWindow::Video::Video() {
    // SDL turns these into a quit event only when it finds them at their default, and a shell may have them ignored.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);

    // The hints come before SDL_Init, since some of them are read only while the video driver
    // starts. This one keeps a touch from arriving a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");
}

DesktopWindow::Video::~Video() {
    SDL_Quit();
}

DesktopWindow::DesktopWindow(int width, int height)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL applies these attributes to windows and contexts created later, so they must precede
    // both creations below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }

    window_.reset(
        SDL_CreateWindow("Nimbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL));
    if (!window_) fail("no window for OpenGL ES 2");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("no OpenGL ES 2 context");
    // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
    // current. A refusal is ignored: the frame pacer still limits the loop.
    SDL_GL_SetSwapInterval(1);
}

Size DesktopWindow::surfacePixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

void DesktopWindow::present() {
    SDL_GL_SwapWindow(window_.get());
}

void DesktopWindow::showMessage(const std::string& title, const std::string& message) {
    // The driver's name is null until video is initialised; video_ has seen to that before anyone
    // can call this.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window_.get());
}

}  // namespace nimbo
