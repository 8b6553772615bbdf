#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Image.h"
#include "pack/Pack.h"

namespace sandbox::art {

/// Draws one layer of one frame, facing right, with the origin between the feet.
using LayerPainter = std::function<void(Image& image, int frame, int layer)>;

struct Step {
    int frame;
    int milliseconds = 100;
};
using Animation = std::vector<Step>;

/// The animations of each action, by key.
struct Actions {
    std::vector<Animation> stand, walk, attack, hit, climb, jump, fall, vanish;
};

/// The combo's three attacks and the six skills.
inline constexpr int attackKeys = 9;

struct Model {
    std::string name;
    int texture;  ///< Unique in the pack.
    Size size;
    int frames;
    int layers;
    Actions actions;
};

void writeModel(Output& out, const Model& model, const LayerPainter& paint);
/// A part that replaces the given layers in every frame, and one that hides them.
void writeAvatarPart(Output& out, const Model& part, const std::vector<int>& layers, const LayerPainter& paint);
void writeHidingPart(Output& out, const std::string& name, int frames, const std::vector<int>& layers);

/// Fills the path and outlines it in a darker shade.
Image& inked(Image& image, Color color);
/// An outlined stroke with round ends: a limb, a stem, a handle.
void drawLimb(Image& image, const std::vector<Point>& joints, Color color, double width);

}  // namespace sandbox::art
