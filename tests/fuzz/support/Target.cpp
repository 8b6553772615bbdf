/*
 * Keeps the targets in a list made on first use, so it exists whichever source file registers
 * first, and sorts it after each addition.
 */
#include "fuzz/support/Target.h"

#include <algorithm>

namespace nimbo::fuzz {
namespace {

std::vector<Target>& registry() {
    static std::vector<Target> all;
    return all;
}

}  // namespace

Registered::Registered(std::string_view name, Entry entry, void (*prepare)()) {
    auto& all = registry();
    all.push_back({name, entry, prepare});
    std::ranges::sort(all, {}, &Target::name);
}

const std::vector<Target>& targets() {
    return registry();
}

}  // namespace nimbo::fuzz
