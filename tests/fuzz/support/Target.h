#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace nimbo::fuzz {

/// One way in for outside bytes: it takes any input, and anything that goes wrong on it is a fault.
using Entry = void (*)(std::span<const uint8_t> input);

struct Target {
    std::string_view name;
    Entry entry;
    /// What the target needs made before the first input, so that no input is charged with the time it takes.
    void (*prepare)() = nullptr;
};

/// Registers a target before `main`, as `const Registered frames("frames", [](std::span<const uint8_t>) {...});`.
class Registered {
public:
    Registered(std::string_view name, Entry entry, void (*prepare)() = nullptr);
};

/// Every target linked into the program, by name.
const std::vector<Target>& targets();

}  // namespace nimbo::fuzz
