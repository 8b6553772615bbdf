/*
 * Opens a hidden SDL window with an OpenGL ES 2 context of its own. A new window's context becomes
 * current, so code that holds two must call makeCurrent before drawing into the older one.
 * finishFrame waits on whichever context is current.
 */
#include "bench/support/GlWindow.h"

#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "bench/support/SpriteField.h"

namespace nimbo {

GlWindow::GlWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Video stays up for the whole run, so that the driver is loaded once.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    window_ = SDL_CreateWindow("nimbo-bench", 0, 0, SpriteField::screenWidth, SpriteField::screenHeight,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // A failed window leaves the context null too, so one check covers both failures.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) throw std::runtime_error(SDL_GetError());
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void GlWindow::makeCurrent() const {
    SDL_GL_MakeCurrent(window_, context_);
}

void GlWindow::finishFrame() {
    glFinish();
}

}  // namespace nimbo
