#pragma once

#include <string>

namespace nimbo::fuzz {

/// Writes a folder of first inputs for each target: what the sandbox sends as the game enters the town and opens each
/// window, those replies as frames, the built pack's files, and the client's own files as it writes them.
void recordSeeds(const std::string& folder);

}  // namespace nimbo::fuzz
