/*
 * Keeps one signal for each name: asking for a name creates its signal, posting an unknown name
 * does nothing.
 */
#include "engine/services/Notifications.h"

namespace nimbo {

Signal<>& Notifications::named(std::string_view name) {
    return signals_[std::string(name)];
}

void Notifications::post(std::string_view name) {
    if (const auto found = signals_.find(name); found != signals_.end()) found->second.emit();
}

}  // namespace nimbo
