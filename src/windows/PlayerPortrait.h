#pragma once

#include "engine/scene/Node.h"

namespace nimbo {

/// A player's face in its frame, turned to face right as lists show players: "portrait/portrait_%d%d" of his look (or
/// sex) and his career, in the frame picture that the list uses. Anchored at its centre; null without the frame, and
/// without the face for digits it has none.
Node* makeFramedPortrait(int look, int career, int frame = 1450);

}  // namespace nimbo
