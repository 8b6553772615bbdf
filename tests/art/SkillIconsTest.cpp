/*
 * Compares the skill icons in the pack with the names in the careers' skill tables: a name with a
 * word for fire, ice or lightning must show the matching emblem. The tables give name and icon
 * number, the number leads to the packed picture, and that is compared byte for byte with a fresh
 * drawing of the same icon.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "pack/Entry.h"
#include "pack/Picture.h"
#include "support/engine/Paths.h"

namespace sandbox::art {
namespace {

// Splits at every comma, with no notion of quotes. A carriage return left by Windows line ends is
// cut off, since it would otherwise cling to the last column's name or value.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
    if (!out.empty() && !out.back().empty() && out.back().back() == '\r') out.back().pop_back();
    return out;
}

/// Each skill's name with its icon's number, from the careers' skill tables in the pack.
std::vector<std::pair<std::string, int>> skills() {
    std::vector<std::pair<std::string, int>> found;
    for (int job = 0; job < 3; ++job) {
        std::ifstream file(std::filesystem::path(nimbo::packDirectory()) / fmt::format("skill/iskillConf_{}.csv", job));
        std::string line;
        std::getline(file, line);
        const std::vector<std::string> head = cells(line);
        // Columns are found by their heading, so their order in the table is free.
        const auto column = [&](std::string_view name) { return std::ranges::find(head, name) - head.begin(); };
        const auto nameAt = column("sName"), iconAt = column("icon"), levelAt = column("skillevel");
        while (std::getline(file, line)) {
            const std::vector<std::string> row = cells(line);
            // Only the row of level 1 is taken, which keeps a skill's higher levels from repeating
            // it. Rows with another number of cells than the heading are skipped before they are
            // indexed.
            if (row.size() == head.size() && row[levelAt] == "1")
                found.emplace_back(row[nameAt], std::stoi(row[iconAt]));
        }
    }
    return found;
}

std::string packFile(int icon) {
    std::ifstream file(std::filesystem::path(nimbo::packDirectory()) / fmt::format("props/{}@2x.png", icon),
                       std::ios::binary);
    // A file that can't be opened gives an empty string, which the test reports with the icon's
    // number.
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The icon as the skill style draws it with that emblem.
std::string iconWith(int icon, std::string_view emblem) {
    return drawPicture(parseLine(fmt::format("props/{} 40 skill emblem={}", icon, emblem)).front()).png();
}

TEST(SkillIcons, ShowWhatTheSkillsNamesTell) {
    const std::pair<const char*, const char*> told[] = {{"火", "flame"}, {"焰", "flame"}, {"冰", "snow"},
                                                        {"寒", "snow"},  {"雷", "bolt"},  {"电", "bolt"}};
    const auto all = skills();
    // Without a minimum here and of matches at the end, empty tables or names without any of the
    // words would pass unnoticed.
    ASSERT_GE(all.size(), 18u);
    int checked = 0;
    for (const auto& [name, icon] : all) {
        const std::string drawn = packFile(icon);
        ASSERT_FALSE(drawn.empty()) << icon;
        for (const auto& [word, emblem] : told) {
            if (name.find(word) == std::string::npos) continue;
            EXPECT_TRUE(drawn == iconWith(icon, emblem)) << name << " (" << icon << ") does not show a " << emblem;
            ++checked;
            // The first word found in the order of `told` decides, so a name with both 火 and 雷 is
            // held to the flame alone.
            break;
        }
        // Wind is neither fire nor ice.
        if (name.find("风") != std::string::npos) {
            for (const char* wrong : {"flame", "snow"}) {
                EXPECT_TRUE(drawn != iconWith(icon, wrong)) << name << " (" << icon << ") shows a " << wrong;
            }
        }
    }
    EXPECT_GE(checked, 6);
}

}  // namespace
}  // namespace sandbox::art
