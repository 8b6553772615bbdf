/*
 * Keeps a stack of purge functions, which purgeSingletons unwinds from the newest to the oldest.
 */
#include "platform/Singleton.h"

#include <vector>

namespace nimbo {
namespace {

std::vector<void (*)()> purges;

}  // namespace

void rememberSingleton(void (*purge)()) {
    purges.push_back(purge);
}

void purgeSingletons() {
    while (!purges.empty()) {
        const auto purge = purges.back();
        // Popped before the call, as a purge may itself add to purges.
        purges.pop_back();
        purge();
    }
}

}  // namespace nimbo
