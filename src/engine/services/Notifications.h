#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace nimbo {

/// Events known by name, on the main thread: `listen(notifications().named("kSkMusicEnd"), [this] { ... })`.
class Notifications {
public:
    Signal<>& named(std::string_view name);
    void post(std::string_view name);

private:
    std::map<std::string, Signal<>, std::less<>> signals_;
};

Notifications& notifications();

}  // namespace nimbo
