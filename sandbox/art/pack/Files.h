#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sandbox::art {

/// Both throw on failure.
std::string readFile(const std::filesystem::path& path);
/// Replaces the file in one step, as a running game may be reading the pack.
void writeFile(const std::filesystem::path& path, const std::string& bytes);

/// The files at any depth under `folder`, relative to it and sorted.
std::vector<std::string> listFiles(const std::filesystem::path& folder);

}  // namespace sandbox::art
