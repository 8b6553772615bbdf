#pragma once

#include <functional>

namespace nimbo {

/// From any thread. Calls run in order at the start of the next frame; with no engine running they are dropped.
void postToMainThread(std::function<void()> call);

}  // namespace nimbo
