#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "pack/Entry.h"
#include "support/engine/Paths.h"

namespace sandbox::art {
namespace {

std::map<std::string, std::string> captionsOf(const std::string& file) {
    std::map<std::string, std::string> captions;
    std::ifstream in(nimbo::catalogueDirectory() + "/" + file);
    for (std::string line; std::getline(in, line);) {
        for (const Entry& entry : parseLine(line)) captions[entry.name] = entry.caption;
    }
    return captions;
}

// The dungeon's windows read their words off these pictures: a ribbon without one is a blank over the result's
// figures, and the exit panel's two headings stand one over the other at its left edge.
TEST(DungeonCaptions, TheResultsRibbonSaysWhatItHeadsAndTheExitPanelsHeadingsReadApart) {
    std::map<std::string, std::string> captions = captionsOf("dungeons.txt");
    EXPECT_FALSE(captions["npic/npic_1438"].empty()) << "the ribbon over the result's figures";
    const std::string gains = captions["npic/npic_1710"], goods = captions["npic/npic_1712"];
    EXPECT_FALSE(gains.empty());
    EXPECT_FALSE(goods.empty());
    EXPECT_NE(gains + goods, "获得物品") << "the gains' heading over the goods' reads as one word broken in two";
}

}  // namespace
}  // namespace sandbox::art
