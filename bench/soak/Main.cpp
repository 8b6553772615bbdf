#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/soak/Soak.h"

// The long soak: `nimbo-soak --minutes 60` plays an hour against the sandbox and prints, each minute, the process's
// resident memory and what holds it, the frames' median, 99th percentile and slowest time, and the nodes, textures,
// handlers and timers alive; at each round's end its highest memory and its rest; at the end, how the memory moved
// after the first round and each window that left something behind.

namespace nimbo {

int soakMinutes = 60;

namespace {

class LongSoak : public Soak {};

TEST_F(LongSoak, Plays) {
    const auto print = [](const std::string& line) {
        fmt::print("{}\n", line);
        std::fflush(stdout);
    };
    play(
        std::chrono::minutes(soakMinutes),
        [&](const Minute& minute) {
            print(minute.text());
            print("    pages: " + minute.pagesText());
            print("    memory: " + minute.kinds.text());
        },
        {}, print);
    fmt::print("rounds: {}\n", rounds());
    fmt::print("resident after the first round: {:.1f} MB; highest after it: {:.1f} MB; growth {:.1f} MB\n",
               residentAfterFirstRound(), highestResidentLater(), highestResidentLater() - residentAfterFirstRound());
    // Like with like: a later round's highest, which comes while its largest window is open, against the first
    // round's; its rest after the lost link against the first round's.
    const auto& figures = roundFigures();
    for (const Round& round : figures) fmt::print("{}\n", round.text());
    if (figures.size() > 1) {
        const Round& first = figures.front();
        const auto later = std::span(figures).subspan(1);
        const Round& highest = *std::ranges::max_element(later, {}, &Round::highestMb);
        const Round& fullest = *std::ranges::max_element(later, {}, &Round::atRestMb);
        fmt::print("later rounds' highest: {:.1f} MB in round {}, against the first round's {:.1f} MB: {:+.1f} MB\n",
                   highest.highestMb, highest.round, first.highestMb, highest.highestMb - first.highestMb);
        fmt::print(
            "later rounds at rest at their end: at most {:.1f} MB in round {}, the last {:.1f} MB, against the "
            "first round's {:.1f} MB: {:+.1f} MB at most, {:+.1f} MB at the last\n",
            fullest.atRestMb, fullest.round, figures.back().atRestMb, first.atRestMb, fullest.atRestMb - first.atRestMb,
            figures.back().atRestMb - first.atRestMb);
    }
    fmt::print("frames after the first round: median {:.1f} ms, slowest {:.1f} ms (x{:.1f})\n", medianLaterMs(),
               slowestLaterMs(), medianLaterMs() > 0 ? slowestLaterMs() / medianLaterMs() : 0.0);
    fmt::print("resident at the end: {:.1f} MB; visits that left something behind: {}; stumbles: {}\n", residentMb(),
               outlived().size(), stumbles().size());
    for (const std::string& line : slowFrames()) fmt::print("frames of three times the median or more, {}\n", line);
}

}  // namespace
}  // namespace nimbo

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int at = 1; at + 1 < argc; ++at) {
        if (std::string_view(argv[at]) == "--minutes") nimbo::soakMinutes = std::atoi(argv[at + 1]);
    }
    return RUN_ALL_TESTS();
}
