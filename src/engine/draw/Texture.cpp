/*
 * Makes textures from files, encoded bytes or raw pixels, and works out where a frame's picture
 * lies in its texture. The factories end in `makeTexture`, which fills in a state and offers it to
 * the pages before the texture takes it over. Afterwards the picture is in a page, unpacked in the
 * image or still encoded, while the image's width and height stay known throughout.
 */
#include "engine/draw/Texture.h"

#include "engine/draw/GpuState.h"
#include "engine/draw/Pages.h"
#include "engine/scene/Stage.h"
#include "engine/services/Files.h"

namespace nimbo {
namespace {

size_t liveTextures = 0;

/// A small picture is unpacked at once and goes to a page; a larger one, or one that cannot be unpacked, keeps its
/// own texture, which is unpacked when it is first drawn.
void share(Texture::State& state) {
    if (!Pages::takePictures() || !Pages::fits(state.image.width, state.image.height)) return;
    if (state.image.pixels.empty()) {
        auto decoded = decodeImage(state.encoded);
        // A failure changes nothing: the encoded bytes stay where they were.
        if (!decoded) return;
        state.image = std::move(*decoded);
    }
    state.piece = Pages::getInstance().add(state.image, {0, 0, state.image.width, state.image.height}, state.pageKind);
    if (!state.piece) return;
    state.image.pixels = {};
    state.encoded = {};
}

TexturePtr makeTexture(Image image, Bytes encoded = {}, std::string_view file = {}, PageKind kind = PageKind::shown) {
    auto state = std::make_unique<Texture::State>();
    state->file = file;
    state->pageKind = kind;
    state->pixelsPerPoint = stage().contentScale();
    state->image = std::move(image);
    state->encoded = std::move(encoded);
    // Comes after the rest, as it reads the image, the encoded bytes and the page kind set above.
    share(*state);
    return std::make_shared<Texture>(std::move(state));
}

TexturePtr fromEncoded(Bytes encoded, std::string_view file, PageKind kind = PageKind::shown) {
    const auto image = measureImage(encoded);
    return image ? makeTexture(*image, std::move(encoded), file, kind) : nullptr;
}

}  // namespace

TexturePtr Texture::load(std::string_view file, PageKind kind) {
    auto bytes = files().read(file);
    TexturePtr texture = bytes ? fromEncoded(std::move(*bytes), file, kind) : nullptr;
    if (!texture) files().reportMissing(file);
    return texture;
}

TexturePtr Texture::decode(std::span<const uint8_t> encoded) {
    return fromEncoded({encoded.begin(), encoded.end()}, {});
}

TexturePtr Texture::fromPixels(int width, int height, std::span<const uint8_t> pixels) {
    // The signs are checked first, so that no negative size reaches the cast; the product is then
    // worked out in `size_t`, not `int`.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * bytesPerPixel)
        return nullptr;
    return makeTexture({width, height, {pixels.begin(), pixels.end()}});
}

Texture::Texture(std::unique_ptr<State> state) : state_(std::move(state)) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

size_t Texture::liveCount() {
    return liveTextures;
}

Size Texture::size() const {
    return pixelSize() / state_->pixelsPerPoint;
}

Size Texture::pixelSize() const {
    return {state_->image.width, state_->image.height};
}

float Texture::pixelsPerPoint() const {
    return state_->pixelsPerPoint;
}

const std::string& Texture::file() const {
    return state_->file;
}

void Texture::setFilter(Filter filter) {
    if (std::exchange(state_->filter, filter) != filter) state_->object.reset();
}

void Texture::unpack() {
    State& state = *state_;
    if (!Pages::takePictures() || state.piece || state.isPage || !state.image.pixels.empty() || state.encoded.empty())
        return;
    auto decoded = decodeImage(state.encoded);
    // `size` has been answering from the measured width and height, so a picture that decodes to
    // another size is not taken.
    if (!decoded || decoded->width != state.image.width || decoded->height != state.image.height) return;
    state.image = std::move(*decoded);
    state.encoded = {};
}

SpriteFrame SpriteFrame::whole(TexturePtr texture) {
    if (!texture) return {};
    const Rect area({}, texture->size());
    return part(std::move(texture), area);
}

SpriteFrame SpriteFrame::part(TexturePtr texture, Rect area) {
    return {.texture = std::move(texture), .area = area, .fullSize = area.size};
}

// Texture coordinates run down from the top, while the window starts at the picture's bottom left
// corner. For an area at (10, 20), 30 wide and 40 high, in a texture of 100 by 100 points, the
// corner is (0.1, 0.6), across is (0.3, 0) and up is (0, -0.4).
TextureWindow SpriteFrame::window() const {
    if (!texture) return {};
    const Size whole = texture->size();
    const auto uv = [&](Point point) { return Point{point.x / whole.width, point.y / whole.height}; };
    const auto [width, height] = area.size;
    // The picture lies on its side, 40 wide and 30 high in the same example, though `area` keeps
    // the upright size: the corner is (0.1, 0.2), across runs down by 0.3 and up runs right by
    // 0.4.
    if (rotated) return {.corner = uv(area.origin), .across = uv({0, width}), .up = uv({height, 0})};
    return {.corner = uv(area.origin + Point{0, height}), .across = uv({width, 0}), .up = uv({0, -height})};
}

}  // namespace nimbo
