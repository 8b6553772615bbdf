#pragma once

#include <string_view>

#include "core/texts/Fill.h"

namespace nimbo::text {

// Each text stays on one line, so that a search finds it.
// clang-format off

// The body of an install or log-in report.
inline constexpr std::string_view reportFormat = "time=%ld&isfirst=%d&flag=%d&imei=%s&machine=%s&net=%s&channel=%d&udid=%s&apkVer=%s&sysVer=%s&memory=%s";

// Where it goes, given the host from the settings.
inline constexpr std::string_view reportAddress = "http://%s:5816/index.php";

// Animation files and their textures, as installed and as downloaded.
inline constexpr std::string_view animationFile = "action/%s@2x.ani";
inline constexpr std::string_view downloadedAnimationFile = "action_%s@2x.ani";
inline constexpr std::string_view animationTexture = "action/imgs/%d@2x.png";
inline constexpr std::string_view downloadedAnimationTexture = "action_imgs_%d@2x.png";

// clang-format on

}  // namespace nimbo::text
