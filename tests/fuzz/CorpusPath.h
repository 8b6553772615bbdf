#pragma once

#include <string>

namespace nimbo::fuzz {

/// Where the kept inputs lie, a folder for each target.
std::string corpusDirectory();

}  // namespace nimbo::fuzz
