#pragma once

#include <array>

#include "kit/Color.h"

namespace sandbox::art {

/// The hair of the world's figures by their hair part, 1 to 6: a man's short hair for each career, then a woman's long
/// hair. The two mages share the light hair of their craft.
inline constexpr std::array figureHair{palette::brown, rgb(0xf2c14e), rgb(0xdfe3ee),
                                       rgb(0xd9573b),  rgb(0x3b3550), rgb(0xdfe3ee)};

/// The hair of a face, by its number modulo five: the figures' colours, so that the face that stands for a career
/// and sex wears the hair of that figure.
inline constexpr std::array faceHair{figureHair[0], figureHair[1], figureHair[4], figureHair[3], figureHair[2]};

}  // namespace sandbox::art
