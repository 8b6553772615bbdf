#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace nimbo {

/// The tip of a tapped goods: its name over its description on a light panel, anchored at its lower left corner. The
/// description wraps at `wrap` points.
Node* makeGoodsSynopsis(std::string_view name, std::string_view description, float wrap = 275);

}  // namespace nimbo
