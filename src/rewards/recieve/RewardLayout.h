#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace nimbo {

/// What the rewards window's tabs share of its measures.
inline constexpr Size tabPanelSize{330, 266};
inline constexpr Size sheetSize{310, 246};
inline constexpr int16_t offlineClaim = 1482;

/// The tabs' thin line, a third wider than its picture, centred across the node with its top at `top`; returns its
/// bottom.
float addDivider(Node& node, float top, int tag);

}  // namespace nimbo
