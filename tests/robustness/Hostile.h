#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Frames.h"
#include "support/engine/Garble.h"
#include "support/game/GameTest.h"
#include "support/game/WindowRows.h"

// Damaged forms of good replies, and a way to push them that tells, when something breaks, which bytes did it.

namespace nimbo::hostile {

/// What is being pushed, so that a crash in a handler can still tell the bytes that led to it.
struct InFlight {
    unsigned seed = 0;
    const std::vector<sandbox::Reply>* batch = nullptr;

    std::string describe() const {
        std::string out = fmt::format("seed {} (NIMBO_SEED={} replays it)", seed, seed);
        if (batch) {
            for (const sandbox::Reply& reply : *batch)
                out += fmt::format("\n  reply {}: {}", reply.id, hexOf(reply.payload));
        }
        return out;
    }
};

inline InFlight inFlight;

inline void reportInFlight() {
    std::fprintf(stderr, "hostile replies in flight: %s\n", inFlight.describe().c_str());
}

/// From now on a sanitizer's report ends with the seed and the bytes in flight.
inline void beginRun(unsigned seed) {
    inFlight = {.seed = seed};
    reportOnEveryEnd(reportInFlight);
}

/// Every damaged form of one good reply: each cut, random bytes and the reply twice come first; the extremes, many
/// more, go to `later`.
inline void damage(int id, const std::string& good, std::mt19937& random, std::vector<sandbox::Reply>& first,
                   std::vector<sandbox::Reply>& later, size_t mostCuts = 160) {
    const size_t step = std::max<size_t>(1, good.size() / mostCuts);
    for (size_t cut = 1; cut < good.size(); cut += step) first.push_back({.id = id, .payload = good.substr(0, cut)});
    for (int times = 0; times < 6; ++times) {
        const size_t length = std::uniform_int_distribution<size_t>(1, std::max<size_t>(2 * good.size(), 24))(random);
        first.push_back({.id = id, .payload = randomBytes(random, length)});
    }
    first.push_back({.id = id, .payload = good});
    first.push_back({.id = id, .payload = good});
    for (size_t at = 0; at < good.size(); ++at) {
        for (const std::string& value : extremes()) {
            if (at + value.size() > good.size()) continue;
            std::string bent = good;
            bent.replace(at, value.size(), value);
            later.push_back({.id = id, .payload = std::move(bent)});
        }
    }
}

/// The good replies that the window rows know, by id; the sandbox's own answers go over them.
inline std::map<int, std::string> goodRepliesOfTheRows() {
    std::map<int, std::string> good;
    for (const WindowRow& each : windowRows()) {
        for (const auto* list : {&each.samples, &each.tabAnswers, &each.forwarded}) {
            for (const sandbox::Reply& reply : *list) good.try_emplace(reply.id, reply.payload);
        }
    }
    for (const PanelRow& each : panelRows()) {
        for (const sandbox::Reply& reply : each.samples) good.try_emplace(reply.id, reply.payload);
    }
    return good;
}

inline void learn(std::map<int, std::string>& good, const std::vector<sandbox::Reply>& replies) {
    for (const sandbox::Reply& reply : replies) {
        if (!reply.failed && !reply.payload.empty()) good.insert_or_assign(reply.id, reply.payload);
    }
}

/// Pushes a batch in one frame.
inline void pushBatch(GameTest& test, const std::vector<sandbox::Reply>& batch) {
    inFlight.batch = &batch;
    test.pushAll(batch);
    inFlight.batch = nullptr;
}

/// The damaged forms of a good reply for each of the ids, or of a made-up one where none is known, a few to a frame.
/// The count bounds the run, so that it is the same on every machine; the clock only stops a pathological one.
inline void pushDamaged(GameTest& test, const std::set<int>& ids, const std::map<int, std::string>& good,
                        std::mt19937& random, size_t mostReplies = 2400) {
    std::vector<sandbox::Reply> first;
    std::vector<sandbox::Reply> later;
    const size_t mostCuts = std::clamp<size_t>(mostReplies / 2, 8, 160);
    for (int id : ids) {
        const auto known = good.find(id);
        damage(id, known != good.end() ? known->second : std::string(24, '\1'), random, first, later, mostCuts);
    }
    std::shuffle(later.begin(), later.end(), random);
    if (first.size() < mostReplies) {
        first.insert(first.end(), later.begin(), later.begin() + std::min(later.size(), mostReplies - first.size()));
    }
    constexpr size_t perFrame = 24;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    for (size_t at = 0; at < first.size() && std::chrono::steady_clock::now() < deadline; at += perFrame) {
        const std::vector<sandbox::Reply> batch(
            first.begin() + static_cast<std::ptrdiff_t>(at),
            first.begin() + static_cast<std::ptrdiff_t>(std::min(at + perFrame, first.size())));
        pushBatch(test, batch);
    }
}

}  // namespace nimbo::hostile
