#pragma once

#include <string>

namespace nimbo {

/// Where the build put the placeholder pack, and where screenshots go.
std::string packDirectory();
std::string screensDirectory();
/// The placeholder pack's catalogue, in the checkout.
std::string catalogueDirectory();

}  // namespace nimbo
