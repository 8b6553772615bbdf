#pragma once

#include <functional>
#include <utility>

namespace nimbo {

/// Calls a listener, if there is one. It takes a copy, so the listener may replace itself.
template <class... Params, class... Args>
void notify(std::function<void(Params...)> listener, Args&&... arguments) {
    if (listener) listener(std::forward<Args>(arguments)...);
}

}  // namespace nimbo
