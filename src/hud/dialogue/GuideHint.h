#pragma once

#include "engine/scene/Node.h"

namespace nimbo {

/// Which way the tutorial's arrow points at a control: it stands on that side of it.
enum class HintSide { right = 0, below = 1, left = 2, above = 3 };

/// The pulsing frame and the bouncing arrow that point a new player at a control. A node laid out from its lower left
/// corner gets a frame as wide as itself; a button, which is centred on its origin, gets the frame at its centre.
void addGuideHint(Node& node, HintSide side);
void addButtonGuideHint(Node& button, HintSide side);

/// Below this level the quest windows point at the next button.
inline constexpr int guidedBelowLevel = 16;
/// The own player's level.
int ownRoleLevel();

}  // namespace nimbo
