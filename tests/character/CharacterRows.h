#pragma once

#include <string_view>

#include "support/game/Messages.h"

namespace nimbo {

/// The item view of a plain potion, as the server sends it; `useExt` is the line under its use.
Fields potionView(std::string_view useExt = "");

}  // namespace nimbo
