#pragma once

#include "support/game/Legibility.h"

namespace nimbo {

/// A count picker's field is wider than the plate drawn under its middle; its figure stands on the plate, so the box of
/// its text crossing the plate's edge is no fault.
inline bool countFieldOverItsPlate(const SightFigure& figure) {
    return figure.rule == SightRule::straddles && figure.detail.find("npic/npic_1096") != std::string::npos;
}

}  // namespace nimbo
