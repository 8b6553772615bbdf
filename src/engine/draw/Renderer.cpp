#include "engine/draw/Renderer.h"

#include <algorithm>

#include "engine/draw/Gpu.h"
#include "engine/draw/GpuState.h"
#include "engine/draw/Pages.h"
#include "engine/draw/QuadParts.h"
#include "engine/scene/Stage.h"

namespace nimbo {
namespace {

constexpr Rgba untinted = withAlpha(color::white);

/// Whether the box from `left` to `right` and `bottom` to `top` lies wholly beyond one of the clip's edges, or touches
/// it only at that edge.
constexpr bool liesOutside(float left, float right, float bottom, float top, const Rect& clip) {
    return right <= clip.left() || left >= clip.right() || top <= clip.bottom() || bottom >= clip.top() || clip.empty();
}

bool liesOutside(const Quad& quad, const Rect& clip) {
    const auto [left, right] =
        std::ranges::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::ranges::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return liesOutside(left, right, bottom, top, clip);
}

/// The sides of an upright quad in the world; the first of each pair is where the picture's first corner goes.
struct Sides {
    float left, right, bottom, top;
};

/// Where an upright picture goes: the sums of the turned case without those that add nothing.
constexpr Sides uprightSides(const Rect& area, const Transform& toWorld) {
    const float left = toWorld.a * area.origin.x + toWorld.tx, bottom = toWorld.d * area.origin.y + toWorld.ty;
    return {left, left + toWorld.a * area.size.width, bottom, bottom + toWorld.d * area.size.height};
}

constexpr bool liesOutside(const Sides& sides, const Rect& clip) {
    const auto [left, right, bottom, top] = sides;
    return liesOutside(std::min(left, right), std::max(left, right), std::min(bottom, top), std::max(bottom, top),
                       clip);
}

/// Gives the quad those sides, the corners of `uv` and a tint, premultiplied.
constexpr void paint(Quad& quad, const Sides& sides, const TextureWindow& uv, Rgba tint) {
    const auto [left, right, bottom, top] = sides;
    const Point secondUv = uv.corner + uv.across;
    quad[0] = {{left, bottom}, uv.corner, tint};
    quad[1] = {{right, bottom}, secondUv, tint};
    quad[2] = {{right, top}, secondUv + uv.up, tint};
    quad[3] = {{left, top}, uv.corner + uv.up, tint};
}

/// The least and the most of four values.
constexpr std::pair<float, float> span(float first, float second, float third, float fourth) {
    return {std::min(std::min(first, second), std::min(third, fourth)),
            std::max(std::max(first, second), std::max(third, fourth))};
}

/// That window of the source seen through the map from its coordinates to others.
constexpr TextureWindow mapped(const TextureWindow& window, const Transform& map) {
    const auto turned = [&](Point vector) {
        return Point{map.a * vector.x + map.c * vector.y, map.b * vector.x + map.d * vector.y};
    };
    return {map.apply(window.corner), turned(window.across), turned(window.up)};
}

/// Whether the quad shows its texels one to a pixel, each pixel's centre on a texel's, where smoothing changes
/// nothing: its sides are as many pixels long as texels, along the axes, and its texels are offset from its pixels by
/// whole texels.
bool texelsMeetPixels(const Quad& quad, const Transform& toPixels, float texelsAcross, float texelsDown) {
    constexpr float slack = 1e-3f;
    const auto texelOf = [&](const Vertex& corner) {
        return Point{corner.uv.x * texelsAcross, corner.uv.y * texelsDown};
    };
    const Point firstPixel = toPixels.apply(quad[0].position), firstTexel = texelOf(quad[0]);
    for (const int end : {1, 3}) {
        const Point pixels = toPixels.apply(quad[end].position) - firstPixel, texels = texelOf(quad[end]) - firstTexel;
        const bool pixelsAcross = std::abs(pixels.y) < slack, texelsAcrossToo = std::abs(texels.y) < slack;
        if ((!pixelsAcross && std::abs(pixels.x) >= slack) || (!texelsAcrossToo && std::abs(texels.x) >= slack))
            return false;
        const float pixelRun = pixelsAcross ? pixels.x : pixels.y, texelRun = texelsAcrossToo ? texels.x : texels.y;
        if (std::abs(pixelRun) < slack || std::abs(std::abs(pixelRun) - std::abs(texelRun)) > slack) return false;
        const float sign = (pixelRun > 0) == (texelRun > 0) ? 1 : -1;
        const float offset =
            (texelsAcrossToo ? firstTexel.x : firstTexel.y) - sign * (pixelsAcross ? firstPixel.x : firstPixel.y);
        if (std::abs(offset - std::round(offset)) > slack) return false;
    }
    return true;
}

}  // namespace

void Renderer::begin() {
    const Size pixels = stage().surfaceSize();
    start({stage().surfaceToWorld({0, pixels.height}), pixels / stage().pixelsPerPoint()}, pixels);
    holdsPieces_ = false;
}

void Renderer::begin(Rect view, Size pixels) {
    start(view, pixels);
    holdsPieces_ = true;
}

void Renderer::start(Rect view, Size pixels) {
    forget();
    list_.view = view;
    list_.pixels = pixels;
    const Point scale{pixels.width / view.size.width, pixels.height / view.size.height};
    toPixels_ = {scale.x, 0, 0, scale.y, -view.origin.x * scale.x, -view.origin.y * scale.y};
    plainRunLimit_ = pixels.width * pixels.height / 8;
    statistics_ = {};
    clips_ = {{view, view}};
    outerMasks_.clear();
    mask_ = {};
}

void Renderer::submit() {
    dropHidden(list_, opaque_);
    Gpu::getInstance().drawFrame(list_);
    forget();
}

void Renderer::forget() {
    list_.quads.clear();
    list_.batches.clear();
    list_.resources.clear();
    lastHeld_ = nullptr;
    plainRun_ = {};
    open_ = {};
    opaque_.clear();
}

void Renderer::contextLost() {
    Gpu::getInstance().contextLost();
}

Material Renderer::plainFill() const {
    // Every page is white in the same place.
    if (!list_.batches.empty()) {
        const Material& last = list_.batches.back().material;
        if (last.texture->state().isPage && last == Material{last.texture}) return last;
    }
    return {.texture = Pages::getInstance().anyPage().get()};
}

void Renderer::fill(Rect area, const Transform& toWorld, Rgba color) {
    if (color.a != 0) picture(plainFill(), Pages::white(), area, toWorld, color);
}

void Renderer::fill(std::span<const Point> corners, const Transform& toWorld, Rgba color) {
    if (color.a == 0) return;
    const auto vertex = [&](size_t index) {
        const Point corner = corners[std::min(index, corners.size() - 1)];
        return Vertex{toWorld.apply(corner), Pages::white().corner, premultiplied(color)};
    };
    for (size_t i = 1; i + 1 < corners.size(); i += 2) {
        quad(plainFill(), {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
    }
}

void Renderer::picture(const Material& material, const TextureWindow& source, Rect area, const Transform& toWorld,
                       Rgba tint, const PagePiece* piece) {
    if (!material.texture) return;
    // A picture that smooths none of its texels must know how its texels meet the pixels, which is the long way.
    // Else mapping the window into the page costs less than mapping each of its corners.
    if (piece && material.texture->state().filter != Filter::nearest) {
        return pictureOnPage(*piece, material.blend, onPage(*piece, source), area, toWorld, tint);
    }
    // A texture of its own joins the quads before it as a page does: the tiles of a panel come hundreds at a time.
    if (!piece && material == Material{.texture = material.texture, .blend = material.blend} &&
        joinedOpenBatch(material.texture, material.blend, source, area, toWorld, tint)) {
        return;
    }
    Quad quad;
    if (!place(quad, source, area, toWorld, tint)) return;
    const bool tinted = quad[0].tint != untinted;
    if (piece) return placeOnPage(material, *piece, quad, tinted);
    record(material, quad, false, tinted);
}

void Renderer::pictureOnPage(const PagePiece& piece, Blend blend, const TextureWindow& window, const Rect& area,
                             const Transform& toWorld, Rgba tint) {
    if ((holdsPieces_ && lastHeld_ != &piece) || !joinedOpenBatch(piece.page(), blend, window, area, toWorld, tint)) {
        recordOnPage(piece, blend, window, area, toWorld, tint);
    }
}

bool Renderer::joinedOpenBatch(const Texture* texture, Blend blend, const TextureWindow& window, const Rect& area,
                               const Transform& toWorld, Rgba tint) {
    // Premultiplying leaves the plain tint as it is and makes no other tint plain.
    const bool tinted = tint != untinted;
    if (toWorld.b != 0 || toWorld.c != 0 || !(open_ == OpenBatch{texture, blend, tinted}) ||
        list_.batches.back().quadCount == Batch::maxQuads) {
        return false;
    }
    if (area.empty()) return true;
    const Sides sides = uprightSides(area, toWorld);
    if (liesOutside(sides, clips_.back().area)) return true;
    paint(list_.quads.emplace_back(), sides, window, tinted ? premultiplied(tint) : tint);
    ++list_.batches.back().quadCount;
    ++statistics_.quads;
    return true;
}

void Renderer::recordOnPage(const PagePiece& piece, Blend blend, const TextureWindow& window, const Rect& area,
                            const Transform& toWorld, Rgba tint) {
    Quad quad;
    if (!place(quad, window, area, toWorld, tint)) return;
    record(pageMaterial({.texture = piece.page(), .blend = blend}, piece), quad, false, quad[0].tint != untinted);
}

inline bool Renderer::place(Quad& quad, const TextureWindow& uv, const Rect& area, const Transform& toWorld,
                            Rgba tint) const {
    if (area.empty()) return false;
    const Rect& clip = clips_.back().area;
    tint = premultiplied(tint);
    if (toWorld.b == 0 && toWorld.c == 0) {
        const Sides sides = uprightSides(area, toWorld);
        if (liesOutside(sides, clip)) return false;
        paint(quad, sides, uv, tint);
        return true;
    }
    const Point across = Point{toWorld.a, toWorld.b} * area.size.width;
    const Point up = Point{toWorld.c, toWorld.d} * area.size.height;
    const Point first = toWorld.apply(area.origin), second = first + across, third = second + up, fourth = first + up;
    const auto [left, right] = span(first.x, second.x, third.x, fourth.x);
    const auto [bottom, top] = span(first.y, second.y, third.y, fourth.y);
    if (liesOutside(left, right, bottom, top, clip)) return false;
    const Point secondUv = uv.corner + uv.across;
    quad = {{{first, uv.corner, tint},
             {second, secondUv, tint},
             {third, secondUv + uv.up, tint},
             {fourth, uv.corner + uv.up, tint}}};
    return true;
}

inline void Renderer::noteOpenBatch(const Material& material, const Rect& clip, bool tinted) {
    const Batch& batch = list_.batches.back();
    const bool uncut = clip == list_.view && (clips_.size() == 1 || clips_.back().area == list_.view);
    const bool plain = material == Material{.texture = material.texture, .blend = material.blend};
    // An untinted quad must be counted until its run is long enough to be drawn apart, or while it cannot be.
    const bool runSettled =
        tinted ? batch.tinted && plainRun_.pixels == 0 : !batch.tinted && plainRun_.pixels > plainRunLimit_;
    open_ = uncut && plain && runSettled ? OpenBatch{material.texture, material.blend, tinted} : OpenBatch{};
}

void Renderer::opaque(const Rect& area, const Transform& toWorld) {
    if (mask_ != Mask{} || toWorld.b != 0 || toWorld.c != 0 || area.empty()) return;
    const auto [left, right, bottom, top] = uprightSides(area, toWorld);
    // A sixteenth of a pixel in from each edge, beyond what rounding the corners to the rasteriser's grid moves them,
    // so that a pixel whose centre lies on an edge is left to whatever drew it.
    const float inset = 1 / (16 * pixelsPerPoint());
    const Rect world{std::min(left, right) + inset, std::min(bottom, top) + inset, std::abs(right - left) - 2 * inset,
                     std::abs(top - bottom) - 2 * inset};
    const Rect hiding = world.intersection(clips_.back().cut);
    constexpr float fewestPixels = 32 * 32;
    if (hiding.empty() || hiding.size.width * hiding.size.height * pixelsPerPoint() * pixelsPerPoint() < fewestPixels)
        return;
    opaque_.push_back({hiding, list_.quads.size()});
}

void Renderer::quad(const Material& material, const Quad& corners, const Rect& frame) {
    if (!material.texture || liesOutside(corners, clips_.back().area)) return;
    Quad placed = corners;
    const bool tinted = std::ranges::any_of(corners, [](const Vertex& corner) { return corner.tint != untinted; });
    if (const PagePiece* piece = pieceFor(material, frame)) return placeOnPage(material, *piece, placed, tinted);
    record(material, placed, false, tinted);
}

const PagePiece* Renderer::pieceFor(const Material& material, const Rect& frame) {
    // Another shader may read the picture at coordinates of its own, or a second picture at the same ones.
    return material.shader ? nullptr : Pages::pieceOf(material.texture->state(), frame);
}

TextureWindow Renderer::onPage(const PagePiece& piece, const TextureWindow& source) {
    return mapped(source, piece.fromSource());
}

inline Material Renderer::pageMaterial(const Material& material, const PagePiece& piece) {
    if (holdsPieces_ && std::exchange(lastHeld_, &piece) != &piece) list_.resources.push_back(piece.shared_from_this());
    return {.texture = piece.page(), .blend = material.blend};
}

void Renderer::placeOnPage(const Material& material, const PagePiece& piece, Quad& corners, bool tinted) {
    const Texture::State& picture = material.texture->state();
    Transform toPage = piece.fromSource();
    const bool sharp = picture.filter == Filter::nearest &&
                       !texelsMeetPixels(corners, toPixels_, picture.image.width, picture.image.height);
    if (sharp) toPage.tx += sharpShift;
    for (Vertex& corner : corners) corner.uv = toPage.apply(corner.uv);
    record(pageMaterial(material, piece), corners, sharp, tinted);
}

inline void Renderer::record(const Material& material, Quad& corners, bool sharp, bool tinted) {
    const Rect& clip = clips_.back().area;
    if (clips_.size() > 1 && clip != list_.view) return recordCut(material, corners, sharp, tinted);
    append(material, clip, corners, sharp, tinted);
}

void Renderer::recordCut(const Material& material, Quad& corners, bool sharp, bool tinted) {
    switch (cut(corners)) {
        case Cut::empty: return;
        case Cut::done: return append(material, list_.view, corners, sharp, tinted);
        case Cut::left: return append(material, clips_.back().area, corners, sharp, tinted);
    }
}

inline void Renderer::append(const Material& material, const Rect& clip, const Quad& corners, bool sharp, bool tinted) {
    const Batch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
    if (!last || last->material != material || last->clip != clip || last->mask != mask_ ||
        last->quadCount == Batch::maxQuads || (tinted && !last->tinted && plainRun_.pixels > plainRunLimit_)) {
        startBatch(material, clip);
    }
    list_.quads.push_back(corners);
    Batch& batch = list_.batches.back();
    ++batch.quadCount;
    batch.sharp |= sharp;
    ++statistics_.quads;
    if (tinted) {
        batch.tinted = true;
        plainRun_ = {};
    } else {
        if (plainRun_.pixels == 0) plainRun_.first = list_.quads.size() - 1;
        // Past the limit an untinted batch needs to know no more.
        if (batch.tinted || plainRun_.pixels <= plainRunLimit_) plainRun_.pixels += pixelsOf(corners);
        if (batch.tinted && plainRun_.pixels > plainRunLimit_) splitOffPlainRun();
    }
    noteOpenBatch(material, clip, tinted);
}

float Renderer::pixelsOf(const Quad& quad) const {
    const Point across = quad[1].position - quad[0].position, up = quad[3].position - quad[0].position;
    const float scale = pixelsPerPoint();
    // Never 0, so that a run has begun.
    return std::max(std::abs(across.x * up.y - across.y * up.x) * scale * scale, 1.f);
}

void Renderer::splitOffPlainRun() {
    Batch& tinted = list_.batches.back();
    Batch plain = tinted;
    plain.firstQuad = plainRun_.first;
    plain.quadCount = list_.quads.size() - plainRun_.first;
    plain.tinted = false;
    tinted.quadCount -= plain.quadCount;
    list_.batches.push_back(plain);
    ++statistics_.drawCalls;
}

Renderer::Cut Renderer::cut(Quad& quad) const {
    if (!isUprightOfOneTint(quad)) return Cut::left;
    const Rect kept = clips_.back().cut.intersection(boundsOf(quad));
    if (kept.empty()) return Cut::empty;
    quad = partOf(quad, kept);
    return Cut::done;
}

void Renderer::startBatch(const Material& material, const Rect& clip) {
    list_.batches.push_back({material, clip, mask_, list_.quads.size()});
    plainRun_ = {};
    list_.resources.push_back(material.texture->shared_from_this());
    if (material.shader) list_.resources.push_back(material.shader->shared_from_this());
    if (material.secondTexture) list_.resources.push_back(material.secondTexture->shared_from_this());
    ++statistics_.drawCalls;
}

void Renderer::pushClip(Rect world) {
    const Rect area = clips_.back().area.intersection(world);
    // A scissor takes whole pixels, so quads are cut where the scissor would cut them.
    const Rect pixels = toPixels_.apply(area);
    const Point low{std::round(pixels.left()), std::round(pixels.bottom())};
    const Point high{std::round(pixels.right()), std::round(pixels.top())};
    clips_.push_back({area, toPixels_.inverse().apply(Rect{low, Size{high.x - low.x, high.y - low.y}})});
    open_ = {};
}

void Renderer::popClip() {
    clips_.pop_back();
    open_ = {};
}

// The pixels that n nested masks let through hold n in the stencil buffer.
void Renderer::beginMask(bool hole) {
    outerMasks_.push_back(mask_);
    const uint8_t outside = mask_.level, inside = outside + 1;
    if (hole) {
        coverMask({MaskUse::raise, outside});
        setMask({MaskUse::lower, inside});
    } else {
        setMask({MaskUse::raise, outside});
    }
}

void Renderer::applyMask() {
    setMask({MaskUse::test, static_cast<uint8_t>(outerMasks_.back().level + 1)});
}

void Renderer::endMask() {
    coverMask({MaskUse::lower, mask_.level});
    setMask(outerMasks_.back());
    outerMasks_.pop_back();
}

void Renderer::setMask(Mask mask) {
    mask_ = mask;
    open_ = {};
}

void Renderer::coverMask(Mask mask) {
    setMask(mask);
    fill(list_.view, {}, withAlpha(color::white));
}

Point Renderer::snap(Point world) const {
    // The bias keeps a point that is exactly between two pixels from jumping with each rounding error.
    constexpr float half = 0.51f;
    const Point pixel = (world - list_.view.origin) * pixelsPerPoint();
    return list_.view.origin + Point{std::floor(pixel.x + half), std::floor(pixel.y + half)} / pixelsPerPoint();
}

}  // namespace nimbo
