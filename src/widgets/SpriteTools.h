#pragma once

#include <cstdint>

#include "widgets/ShaderSprites.h"

// Each of these accepts null for a node, and then does nothing or gives null.

namespace nimbo {

/// The sprite adds its light, strongly or faintly, to what lies behind it, until it is reset.
void highLightSkSprite(Sprite* sprite);
void darkenSkSprite(Sprite* sprite);
void resetSkSprite(Sprite* sprite);

/// A halo of that width for the label, placed to go behind it.
Canvas* createStroke(Node* label, float width, Rgb color);
/// A picture of the mask's size: the sprite, centred, cut out by the mask's alpha.
Sprite* createMaskSkSprite(Sprite* mask, Sprite* sprite);
/// The three flattened into one picture, each where it is placed.
SkRenderTextureSprite* createHeadSkSprite(Size size, Node* top, Node* middle, Node* bottom = nullptr);

/// The time of day, in milliseconds.
int64_t curNanoTime();

}  // namespace nimbo
