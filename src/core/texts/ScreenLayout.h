#pragma once

#include <array>
#include <string_view>

#include "engine/base/Geometry.h"

namespace nimbo::screen {

/// In points, before one side is stretched to the screen's aspect.
inline constexpr Size designSize{480, 320};

struct ResourceSet {
    Size pixels;
    std::string_view directory;
};

inline constexpr std::array<ResourceSet, 6> resourceSets{{
    {{480, 320}, "iphone"},
    {{960, 640}, "iphonehd"},
    {{1136, 640}, "iphonehd"},
    {{1024, 768}, "iphonehd"},
    {{2048, 1536}, "iphonehd"},
    {{960, 640}, "iphoneth"},
}};

/// The one that the game is launched with, on every screen.
inline constexpr ResourceSet launchResources = resourceSets[1];

}  // namespace nimbo::screen
