#include "engine/draw/Renderer.h"

#include <algorithm>

#include "engine/draw/Atlas.h"
#include "engine/draw/Gpu.h"
#include "engine/scene/Stage.h"

namespace nimbo {
namespace {

Material plainFill() {
    return {.texture = Atlas::getInstance().page().get()};
}

bool liesOutside(const Quad& quad, const Rect& clip) {
    const auto& [a, b, c, d] = quad;
    const auto beyond = [&](float Point::*axis, float low, float high) {
        const float p = a.position.*axis, q = b.position.*axis, r = c.position.*axis, s = d.position.*axis;
        return (p <= low && q <= low && r <= low && s <= low) || (p >= high && q >= high && r >= high && s >= high);
    };
    return beyond(&Point::x, clip.left(), clip.right()) || beyond(&Point::y, clip.bottom(), clip.top()) || clip.empty();
}

}  // namespace

void Renderer::begin() {
    const Size pixels = stage().surfaceSize();
    begin({stage().surfaceToWorld({0, pixels.height}), pixels / stage().pixelsPerPoint()}, pixels);
}

void Renderer::begin(Rect view, Size pixels) {
    forget();
    list_.view = view;
    list_.pixels = pixels;
    statistics_ = {};
    clips_ = {view};
    outerMasks_.clear();
    mask_ = {};
}

void Renderer::submit() {
    Gpu::getInstance().drawFrame(list_);
    forget();
}

void Renderer::forget() {
    list_.quads.clear();
    list_.batches.clear();
    list_.resources.clear();
    stateChanged_ = true;
}

void Renderer::contextLost() {
    Gpu::getInstance().contextLost();
}

void Renderer::fill(Rect area, const Transform& toWorld, Rgba color) {
    if (color.a != 0) picture(plainFill(), Atlas::white(), area, toWorld, color);
}

void Renderer::fill(std::span<const Point> corners, const Transform& toWorld, Rgba color) {
    if (color.a == 0) return;
    const auto vertex = [&](size_t index) {
        const Point corner = corners[std::min(index, corners.size() - 1)];
        return Vertex{toWorld.apply(corner), Atlas::white().corner, premultiplied(color)};
    };
    for (size_t i = 1; i + 1 < corners.size(); i += 2) {
        quad(plainFill(), {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
    }
}

void Renderer::picture(const Material& material, const TextureWindow& source, Rect area, const Transform& toWorld,
                       Rgba tint) {
    if (area.empty()) return;
    const Point corner = toWorld.apply(area.origin);
    const Point across = Point{toWorld.a, toWorld.b} * area.size.width;
    const Point up = Point{toWorld.c, toWorld.d} * area.size.height;
    tint = premultiplied(tint);
    quad(material, {{{corner, source.corner, tint},
                     {corner + across, source.corner + source.across, tint},
                     {corner + across + up, source.corner + source.across + source.up, tint},
                     {corner + up, source.corner + source.up, tint}}});
}

void Renderer::quad(const Material& material, const Quad& corners) {
    if (!material.texture || liesOutside(corners, clips_.back())) return;
    if (stateChanged_ || list_.batches.back().material != material ||
        list_.batches.back().quadCount == Batch::maxQuads) {
        startBatch(material);
    }
    list_.quads.push_back(corners);
    Batch& batch = list_.batches.back();
    ++batch.quadCount;
    for (const Vertex& corner : corners) batch.tinted |= corner.tint != withAlpha(color::white);
    ++statistics_.quads;
}

void Renderer::startBatch(const Material& material) {
    list_.batches.push_back({material, clips_.back(), mask_, list_.quads.size()});
    list_.resources.push_back(material.texture->shared_from_this());
    if (material.shader) list_.resources.push_back(material.shader->shared_from_this());
    if (material.secondTexture) list_.resources.push_back(material.secondTexture->shared_from_this());
    stateChanged_ = false;
    ++statistics_.drawCalls;
}

void Renderer::pushClip(Rect world) {
    clips_.push_back(clips_.back().intersection(world));
    stateChanged_ = true;
}

void Renderer::popClip() {
    clips_.pop_back();
    stateChanged_ = true;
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
    stateChanged_ = true;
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
