#pragma once

#include <string>

namespace nimbo {

/// Where the build put the placeholder pack, and where screenshots go.
std::string packDirectory();
std::string screensDirectory();

}  // namespace nimbo
