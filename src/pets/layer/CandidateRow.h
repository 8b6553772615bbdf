#pragma once

#include <cstdint>

namespace nimbo {

class Node;

/// A pet that the fusion and quality-up tabs offer as a partner: its portrait and level over its combat power, with a
/// divider under it and the selection mark, child 10, shown when it is chosen.
Node* makeTableViewItem(int32_t power, int model, int level, bool divider, bool selected);

/// How a list of them shows the one chosen.
void markChosenRow(Node& row, bool chosen);

}  // namespace nimbo
