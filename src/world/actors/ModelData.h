#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Texture.h"

namespace nimbo {

/// One layer of a frame.
struct FrameSlices {
    int textureIndex = 0;
    int targetLayer = 0;  ///< Avatar parts only: the model's layer that it replaces.
    int sliceIndex = 0;
    Point offset;  ///< Of its top left corner from the model's lower left one, y downwards.
    uint8_t flag = 0;
};

/// One step of an animation.
struct Delay {
    int frameID = 0;
    int milliseconds = 0;

    bool operator==(const Delay&) const = default;
};

using Animation = std::vector<Delay>;
/// The animations of one action, by key.
using ActionPacks = std::vector<Animation>;

/// A model or an avatar part, in points. A file that is cut short reads as if it ended in zeros.
struct ModelData {
    struct Sheet {
        int textureID = 0;
        std::vector<Rect> slices;
        TexturePtr texture;  ///< Filled by the cache; null when the picture is missing.
    };
    struct Frame {
        std::vector<FrameSlices> layers;
        Size size;
    };

    std::vector<Sheet> sheets;
    std::vector<Frame> frames;
    std::vector<ActionPacks> actions;
    float drawX = 0;
    Size size;
    bool hides = false;  ///< An avatar part that hides the layers it names.

    static ModelData readModel(std::span<const uint8_t> file, float pixelsPerPoint);
    static ModelData readAvatar(std::span<const uint8_t> file, float pixelsPerPoint);

    /// Null when the model has no such animation, or it has no steps.
    const Animation* animation(int pack, int key) const;
    /// Without a texture when the layer names a sheet or slice that is not there.
    SpriteFrame picture(const FrameSlices& layer) const;
};

}  // namespace nimbo
