#pragma once

namespace nimbo {

/// The sign-in calendar and the rewards window.
void registerRewardWindows();

}  // namespace nimbo
