#include <fmt/format.h>
#include <fmt/ranges.h>

#include "support/soak/Soak.h"

namespace nimbo {
namespace {

/// Two minutes of the long soak's play, under the sanitizers, on one core: a round to fill the caches, then as many as
/// the time takes, after each of which every window, the fight in the field and the lost link have left the counts of
/// nodes, textures, reply handlers and timers as they found them.
TEST_F(Soak, TwoMinutesOfPlayLeaveNothingBehindAnyWindow) {
    play(std::chrono::minutes(2), [](const Minute& minute) { fmt::print("{}\n", minute.text()); },
         {.pause = 0.5f, .fight = 5, .drawEvery = 6, .press = 0.1f, .rounds = 2});
    ASSERT_FALSE(HasFatalFailure());
    fmt::print("rounds: {}\n", rounds());
    EXPECT_GE(rounds(), 2) << "a second round compares its counts with the first";
    EXPECT_EQ(outlived().size(), 0u) << fmt::format("{}", fmt::join(outlived(), "\n"));
    EXPECT_EQ(stumbles().size(), 0u) << fmt::format("{}", fmt::join(stumbles(), "\n"));
}

}  // namespace
}  // namespace nimbo
