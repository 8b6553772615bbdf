/*
 * Feeds short catalogue texts through parsing, checking and drawing into a pack folder in the
 * writable directory, then looks at the faults, at the files written or at what the engine loads
 * from them. The folder outlives a single generate() call, which is what lets a test see what a
 * second run remakes or removes.
 */
#include "engine/draw/Caches.h"
#include "engine/text/BitmapLabel.h"
#include "pack/Catalogue.h"
#include "pack/Files.h"
#include "pack/Update.h"
#include "support/engine/EngineTest.h"

namespace sandbox::art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CatalogueTest : public nimbo::EngineTest {
protected:
    // Each call starts with an empty Pack and Catalogue, so only the files on disk carry over.
    // Faults return before update(), leaving the folder untouched. `code` stands for the state of
    // the drawing code.
    UpdateReport generate(const std::string& text, const std::string& code = "code") {
        Pack pack;
        Catalogue catalogue(pack);
        catalogue.read("test.txt", text);
        if (auto faults = catalogue.finish(); !faults.empty()) return {.faults = faults};
        return update(path(""), pack, code);
    }

    std::string path(const std::string& file) { return writableDirectory() + "pack/" + file; }
};

TEST(CatalogueLine, GivesEachMemberOfAFamilyItsOwnValues) {
    std::vector<std::string> members;
    // Two names times 08 and 10 make four members, the last list running fastest. The captions are
    // "No {n}" three times and then "-", which means none, so a/y_10 has an empty one. The two
    // states are taken in turn and the single colour goes to all. The name keeps the zero of 08
    // while {n} gives 8.
    for (const Entry& entry : parseLine(R"(a/{x,y}_{08..10..2} 4 word "No {n}"*3|- state=n|p color=#ff0000 # note)")) {
        members.push_back(fmt::format("{},{},{},{}", entry.name, entry.caption, entry.options.at("state"),
                                      entry.options.at("color")));
    }
    EXPECT_THAT(members, ElementsAre("a/x_08,No 8,n,#ff0000", "a/x_10,No 10,p,#ff0000", "a/y_08,No 8,n,#ff0000",
                                     "a/y_10,,p,#ff0000"));
}

TEST_F(CatalogueTest, NamesTheLineThatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"a 9 panel", "a@2x.png is listed twice, also at test.txt:1"},
        {"s:{f,f} 9 panel", "s:f is listed twice"},
        {"b{1..3} 9 word x|y", "2 values for 3 names"},
        {"b{1..3 9 word", "not closed"},
        {"b 9", "needs a name, a size and a style"},
        {"b wide panel", "not a number"},
        {"b 9 marble", "no style 'marble'"},
        {"s:f 9 panel colour=red", "no option 'colour'"},
        {"b 9 emblem emblem=teapot", "no emblem 'teapot'"},
        {"b.mp3 1 tune H4", "not a note"},
    };
    for (const auto& [line, fault] : cases) {
        EXPECT_THAT(generate("a 9 panel\n" + line).faults,
                    ElementsAre(testing::AllOf(HasSubstr("test.txt:2"), HasSubstr(fault))));
    }
}

TEST_F(CatalogueTest, RemakesOnlyWhatChangedAndRemovesWhatWent) {
    EXPECT_EQ(generate("{a,b,c} 9 panel").made, 3u);
    // The same entries one line further down count as unchanged.
    EXPECT_EQ(generate("# moved down\n{a,b,c} 9 panel").made, 0u);

    const std::string before = readFile(path("b@2x.png"));
    // a keeps its panel, b turns into an inset and c is gone: one picture made, and c's file
    // deleted.
    EXPECT_EQ(generate("{a,b} 9 panel|inset").made, 1u);
    EXPECT_NE(readFile(path("b@2x.png")), before);
    EXPECT_THAT(listFiles(path("")), ElementsAre(".manifest", "a@2x.png", "b@2x.png"));

    // A file missing from the disk is made again although its entry is unchanged. A different
    // `code` remakes both.
    std::filesystem::remove(path("a@2x.png"));
    EXPECT_EQ(generate("{a,b} 9 panel|inset").made, 1u);
    EXPECT_EQ(generate("{a,b} 9 panel|inset", "other code").made, 2u);
}

TEST_F(CatalogueTest, TheEngineReadsEveryKindOfPicture) {
    ASSERT_THAT(generate("word ?x12 word 确定\n"
                         "cover.jpg 48x32 scene\n"
                         "sheet:{wide,tall} 30x10|8x21 button\n"
                         "effect_7 16 burst frames=3\n"
                         "score.fnt 16 word 分\n")
                    .faults,
                IsEmpty());

    const auto word = nimbo::textureCache().load(path("word@2x.png"));
    const auto cover = nimbo::textureCache().load(path("cover@2x.jpg"));
    ASSERT_TRUE(word && cover);
    // The width was given as ?, so it follows from the caption: two characters at height 12. The
    // tolerance leaves room for the font's own metrics.
    EXPECT_NEAR(word->size().width, 22, 1);
    EXPECT_EQ(cover->size(), (nimbo::Size{48, 32}));

    auto& frames = nimbo::frameCache();
    ASSERT_TRUE(frames.addSheet(path("sheet@2x.plist")) && frames.addSheet(path("effect_7@2x.plist")));
    ASSERT_TRUE(frames.find("tall@2x.png"));
    EXPECT_EQ(frames.find("tall@2x.png")->area.size, (nimbo::Size{8, 21}));
    // Three frames are numbered 00 to 02, so 03 must not exist.
    EXPECT_TRUE(frames.find("effect_7_02.png"));
    EXPECT_FALSE(frames.find("effect_7_03.png"));

    const auto* label = nimbo::BitmapLabel::fromFile("分分", path("score.fnt"));
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->size().width, 29, 3);
}

}  // namespace
}  // namespace sandbox::art
