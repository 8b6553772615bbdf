#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Pack.h"

namespace sandbox::art {

struct UpdateReport {
    size_t made = 0;     ///< Recipes that were run.
    size_t removed = 0;  ///< Files that no recipe makes any more.
    std::vector<std::string> faults;
};

/// Brings `folder` up to date with `pack`, touching only files that it made itself. A change of `code` makes
/// every recipe stale.
UpdateReport update(const std::filesystem::path& folder, const Pack& pack, const std::string& code);

}  // namespace sandbox::art
