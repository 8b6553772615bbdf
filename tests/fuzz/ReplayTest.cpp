#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fuzz/CorpusPath.h"
#include "fuzz/support/Seeds.h"
#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"
#include "support/engine/Garble.h"

// Every kept input of every target, the faults that the fuzzing found among them, goes through every target again, so
// that a fault once mended stays so.

namespace nimbo::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> keptInputs() {
    std::vector<fs::path> all;
    for (const auto& entry : fs::recursive_directory_iterator(corpusDirectory())) {
        if (entry.is_regular_file()) all.push_back(entry.path());
    }
    std::ranges::sort(all);
    return all;
}

/// Where a sanitizer stops the process, the input that it stopped on.
const fs::path* inFlight = nullptr;

class ReplayTest : public testing::TestWithParam<Target> {};

TEST_P(ReplayTest, TakesEveryKeptInput) {
    Town::drawEveryInput = true;
    const std::vector<fs::path> inputs = keptInputs();
    ASSERT_FALSE(inputs.empty()) << "no kept inputs under " << corpusDirectory();
    reportOnEveryEnd([] {
        if (inFlight) fmt::print(stderr, "kept input in flight: {}\n", inFlight->string());
    });
    for (const fs::path& path : inputs) {
        inFlight = &path;
        const std::vector<uint8_t> input = contentsOf(path);
        GetParam().entry(input);
    }
    inFlight = nullptr;
}

TEST(ReplayTest, EveryTargetKeepsInputs) {
    for (const Target& target : targets()) {
        const fs::path folder = fs::path(corpusDirectory()) / target.name;
        EXPECT_TRUE(fs::is_directory(folder) && !fs::is_empty(folder)) << target.name << " has no kept inputs";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, ReplayTest, testing::ValuesIn(targets()),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

/// Writes the seeds of every target into the folder that NIMBO_FUZZ_SEEDS names: `scripts/fuzz --seed` runs it.
TEST(Seeds, Record) {
    const char* folder = std::getenv("NIMBO_FUZZ_SEEDS");
    if (!folder) GTEST_SKIP() << "NIMBO_FUZZ_SEEDS names no folder";
    recordSeeds(folder);
}

}  // namespace
}  // namespace nimbo::fuzz
