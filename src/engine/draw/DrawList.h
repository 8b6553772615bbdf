#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Material.h"
#include "engine/draw/Texture.h"

namespace nimbo {

struct Vertex {
    Point position;
    Point uv;
    Rgba tint;  ///< Premultiplied.
};

/// Corners in order around it. A triangle repeats its last.
using Quad = std::array<Vertex, 4>;

constexpr Rgba premultiplied(Rgba color) {
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return color.a == 255 ? color : Rgba{scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// All that quads must share to be drawn together. The one who draws keeps the pointers good until the call returns.
struct Material {
    Texture* texture = nullptr;
    Blend blend;
    Shader* shader = nullptr;
    Texture* secondTexture = nullptr;

    bool operator==(const Material&) const = default;
};

enum class MaskUse : uint8_t { test, raise, lower };

/// Quads touch only the pixels whose stencil value is `level`, and either colour them or change that value.
struct Mask {
    MaskUse use = MaskUse::test;
    uint8_t level = 0;

    bool operator==(const Mask&) const = default;
};

/// One draw call.
struct Batch {
    /// What 16-bit indices reach.
    static constexpr size_t maxQuads = 16384;

    Material material;
    Rect clip;
    Mask mask;
    size_t firstQuad = 0;
    size_t quadCount = 0;
    bool tinted = false;  ///< Without tints a cheaper shader will do.
    bool sharp = false;   ///< Some of its quads want their texels unsmoothed.
};

/// Page coordinates of a quad whose texels are not to be smoothed are moved this far across, beyond every page, so
/// that the shader can tell them from the others in a page that is filtered linearly.
inline constexpr float sharpShift = 1;

/// A recorded picture, which can be drawn at any later time.
struct DrawList {
    Rect view;  ///< The world rectangle that fills the target.
    Size pixels;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    std::vector<std::shared_ptr<const void>> resources;  ///< Owns what the batches' materials point at.
};

}  // namespace nimbo
