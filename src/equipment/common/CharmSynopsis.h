#pragma once

#include "engine/base/Geometry.h"

namespace nimbo {

class Node;
struct CharmGoods;

/// Fills `tip` with the name of the record in its colour and its synopsis below, on a frame, and hangs it below the
/// cell `index` of a grid of four columns and `rows` rows whose lower left corner is `gridCorner`, kept within the
/// grid's width. No record, or an empty one, leaves the tip empty.
void showCharmSynopsis(Node& tip, const CharmGoods* record, Point gridCorner, int rows, int index);

}  // namespace nimbo
