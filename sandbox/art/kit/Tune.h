#pragma once

#include <string>
#include <string_view>

namespace sandbox::art {

/// A quiet plucked tune as an MP3 file. `notes` are such as "C5 E5 . F#4", a dot being a rest.
std::string encodeTune(std::string_view notes, double seconds);

}  // namespace sandbox::art
