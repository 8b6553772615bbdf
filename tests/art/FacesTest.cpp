#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "pack/Entry.h"
#include "styles/Hair.h"
#include "support/engine/Paths.h"

namespace sandbox::art {
namespace {

/// The face number that a catalogue file gives each of the named pictures.
std::map<std::string, int> faceNumbers(const std::string& file, const std::set<std::string>& names) {
    std::map<std::string, int> found;
    std::ifstream in(nimbo::catalogueDirectory() + "/" + file);
    for (std::string line; std::getline(in, line);) {
        for (const Entry& entry : parseLine(line)) {
            if (names.contains(entry.name)) {
                found[entry.name] = static_cast<int>(toNumber(entry.option("n", std::to_string(entry.number))));
            }
        }
    }
    return found;
}

// One career and sex has one face wherever the game shows it: on role creation's portraits, the control panel's and
// the dialogues' busts. A woman's face has long hair, each career its own headgear, and each the hair of its figure.
TEST(CareerFaces, AreTheSameForACareerAndSexOnEveryPicture) {
    std::set<std::string> creation, panel, bust;
    for (int career = 0; career < 3; ++career) {
        for (int sex = 0; sex < 2; ++sex) {
            creation.insert(fmt::format("creater/career:career_{}_{}", career, sex));
            panel.insert(fmt::format("portrait/portrait_{}{}", sex, career));
            bust.insert(fmt::format("portrait/busto_{}_{}", sex, career));
        }
    }
    const auto creationFaces = faceNumbers("login.txt", creation);
    const auto panelFaces = faceNumbers("hud.txt", panel);
    const auto bustFaces = faceNumbers("quests.txt", bust);

    std::set<int> headgears, faces;
    for (int career = 0; career < 3; ++career) {
        std::set<int> headgearOfCareer;
        for (int sex = 0; sex < 2; ++sex) {
            SCOPED_TRACE(fmt::format("career {}, sex {}", career, sex));
            const auto face = creationFaces.find(fmt::format("creater/career:career_{}_{}", career, sex));
            ASSERT_NE(face, creationFaces.end());
            EXPECT_EQ(panelFaces.at(fmt::format("portrait/portrait_{}{}", sex, career)), face->second);
            EXPECT_EQ(bustFaces.at(fmt::format("portrait/busto_{}_{}", sex, career)), face->second);
            EXPECT_EQ(face->second % 2, sex) << "odd faces have long hair";
            // The figure of that career and sex wears hair part 3 x sex + career + 1.
            const Color hair = faceHair[static_cast<size_t>(face->second) % faceHair.size()];
            const Color figure = figureHair[static_cast<size_t>(3 * sex + career)];
            EXPECT_TRUE(hair.r == figure.r && hair.g == figure.g && hair.b == figure.b)
                << "the face wears the figure's hair";
            headgearOfCareer.insert(face->second % 3);
            faces.insert(face->second);
        }
        EXPECT_EQ(headgearOfCareer.size(), 1u) << "career " << career;
        headgears.insert(*headgearOfCareer.begin());
    }
    EXPECT_EQ(headgears.size(), 3u);
    EXPECT_EQ(faces.size(), 6u);
}

}  // namespace
}  // namespace sandbox::art
