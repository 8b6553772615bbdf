#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// What the tests that feed the game damaged bytes share: the seed of a run, the bytes themselves, and a last word
// when a sanitizer or an abort ends the run before the test can say what it was doing.

namespace nimbo {

/// 13, or `NIMBO_SEED=N`, which replays a failure.
unsigned seedOfRun();

/// "0A1B...", for printing bytes.
std::string hexOf(std::string_view bytes);

std::string randomBytes(std::mt19937& random, size_t length);

/// Lengths, counts and indexes at their extremes, in each width that a field has.
const std::vector<std::string>& extremes();

/// From now on a sanitizer's report, or an abort by a library that gives up on its input, ends with what `report`
/// prints.
void reportOnEveryEnd(void (*report)());

}  // namespace nimbo
