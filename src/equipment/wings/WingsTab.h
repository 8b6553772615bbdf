#pragma once

#include "windows/WindowTab.h"

namespace nimbo {

class GameWings;

/// The wings window's tabs, in the order of their buttons.
enum class WingsTabId { strengthening = 0, metamorphosis = 1 };
inline constexpr int wingsTabCount = 2;

/// One tab of the wings window: chosen, it builds its form into the window's emptied content and asks for its list.
/// Each tab keeps a list of its own, so that a late reply of one never lands in the other's. When the content is
/// emptied for the other tab, each forgets the nodes it had there.
using WingsTab = WindowTab<GameWings, WingsTabId>;

}  // namespace nimbo
