#pragma once

#include "pack/Entry.h"
#include "styles/Style.h"

namespace sandbox::art {

/// Draws a catalogue entry; `phase` picks the moment of an animated style. Throws on an unknown style or option.
Image drawPicture(const Entry& entry, std::optional<double> phase = {});

}  // namespace sandbox::art
