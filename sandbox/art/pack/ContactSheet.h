#pragma once

#include <string>

#include "kit/Image.h"

namespace sandbox::art {

/// The pictures of a catalogue file over their names, to look at. Long families are thinned out.
Image drawContactSheet(const std::string& catalogue);

}  // namespace sandbox::art
