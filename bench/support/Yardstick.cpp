/*
 * Uploads one picture as a texture, then for a frame clears, copies it to the corners that the
 * field's step yields, and flushes.
 */
#include "bench/support/Yardstick.h"

#include <stdexcept>

#include <SDL.h>

namespace nimbo {

Yardstick::Yardstick() {
    constexpr int side = SpriteField::side;
    // SDL reads the hints while creating the renderer, so they must be set first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = SDL_CreateRenderer(window_.handle(), -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) throw std::runtime_error(SDL_GetError());
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
    SDL_UpdateTexture(texture_, nullptr, SpriteField::picture().data(), side * sizeof(uint32_t));
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

Yardstick::~Yardstick() {
    // This frees the renderer's textures as well, so texture_ needs no call.
    SDL_DestroyRenderer(renderer_);
}

void Yardstick::drawFrame() {
    SDL_RenderClear(renderer_);
    for (const Point corner : field_.step()) {
        const SDL_FRect area{corner.x, corner.y, SpriteField::side, SpriteField::side};
        SDL_RenderCopyF(renderer_, texture_, nullptr, &area);
    }
    // Batched copies wait in SDL's queue; unflushed, they could miss the finish below.
    SDL_RenderFlush(renderer_);
    GlWindow::finishFrame();
}

}  // namespace nimbo
