/*
 * Checks the helpers that turn templates, tables, numbers and raw strings into text or values for
 * the game. Besides ordinary results, the cases pin down what happens at the edges: placeholders
 * that do not match their values, indexes outside a table, shares beyond their range, and text
 * that is too long or badly formed.
 */
#include <climits>

#include <gmock/gmock.h>

#include "core/texts/CommonTexts.h"
#include "core/texts/DungeonTexts.h"
#include "core/texts/RewardTexts.h"
#include "core/util/Lookup.h"
#include "core/util/Share.h"
#include "core/util/Strings.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Fill, FillsTheGamesTemplates) {
    EXPECT_EQ(text::fill(text::timeLeft, int8_t{5}, uint16_t{30}), "剩余时间: 05:30");
    EXPECT_EQ(text::fill(text::questionsAnswered, 3, 20), "答题数量: （ 3/20）");
    // The inserted name is plain data: its %d must not be taken for a placeholder, or it would use
    // up the percentage.
    EXPECT_EQ(text::fill(text::bossDamageRow, 1, std::string("阿%d"), 12.345f), "1、阿%d      12.35%");
    EXPECT_THAT(text::fill(text::offlineExperienceAmount, 1200.4, 0, 255, 0, 0, 0, 0),
                testing::HasSubstr("1200<t/><c>0,255,0"));
    EXPECT_EQ(text::fill("%ld %u %02X", INT64_MIN, 4'000'000'000u, 10), "-9223372036854775808 4000000000 0A");
}

TEST(Fill, SurvivesWrongTemplatesAndValues) {
    EXPECT_EQ(text::fill("%d/%d", 1), "1/");
    EXPECT_EQ(text::fill("%d", 1, 2), "1");
    // Where letter and value disagree, the value still appears: text stays text under %d, 7 gains
    // a decimal under %.1f, and 7.9 loses its fraction under %d.
    EXPECT_EQ(text::fill("%s %d %.1f %d", 7, "seven", 7, 7.9), "7 seven 7.0 7");
    EXPECT_EQ(text::fill("%d", 1e300), "1e+300");
    // Unsupported forms stay as written and use up no value, even the "% d" in "50% done", which
    // printf would accept.
    EXPECT_EQ(text::fill("50% done %n %*d %999999d %<t/> %", 1), "50% done %n %*d %999999d %<t/> %");
    // Five flags, seven sizes and six letters make 210 patterns, each tried with three kinds of
    // value; the output is left open, but nothing may throw.
    for (const char* flags : {"", "-", "+", "0", "-+0"}) {
        for (const char* size : {"", "7", ".", "7.", ".2", "99.99", "000"}) {
            for (const char type : std::string_view("diuxXfs")) {
                const auto pattern = fmt::format("%{}{}{}", flags, size, type);
                EXPECT_NO_THROW(text::fill(pattern, 1) + text::fill(pattern, 1.5) + text::fill(pattern, "甲"))
                    << pattern;
            }
        }
    }
}

TEST(Lookup, GivesTheFallbackOutsideTheTable) {
    EXPECT_EQ(lookUp(text::qualityNames, 4), "橙品");
    EXPECT_EQ(lookUp(text::qualityNames, 5), "");
    EXPECT_EQ(lookUp(text::careerNames, int8_t{-1}, text::unknownCareer), "错误的");
    std::vector<int> rows{7};
    EXPECT_EQ(findAt(rows, 0), rows.data());
    EXPECT_EQ(findAt(rows, 1), nullptr);
}

TEST(Share, IsComputedWideAndHeldInRange) {
    // Going through 0.29 * 100 would fail here: in double arithmetic it lands just below 29 and is
    // cut to 28.
    EXPECT_EQ(percentOf(29, 100), 29);
    // The result is cut, not rounded, so 100 is kept for a full share. The part times 100 would
    // overflow an int.
    EXPECT_EQ(percentOf(INT_MAX - 1, INT_MAX), 99);
    EXPECT_EQ(percentOf(150, 100), 100);
    EXPECT_EQ(percentOf(-1, 100), 0);
    EXPECT_EQ(percentOf(5, 0), 0);
    EXPECT_EQ(shareOf(1, 4), 0.25f);
    EXPECT_EQ(shareOf(5, -1), 0);
}

TEST(Strings, SplitKeepsEmptyPiecesButTheLast) {
    EXPECT_THAT(SplitString("a,,b", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitString("a,b,", ','), ElementsAre("a", "b"));
    EXPECT_THAT(SplitString(",a", ','), ElementsAre("", "a"));
    EXPECT_THAT(SplitString("", ','), IsEmpty());
    EXPECT_EQ(SplitStringAndCompose(",a,,b,", ','), "ab");
}

TEST(Strings, ReplaceNeverLooksIntoItsOwnWork) {
    std::string words = "aba";
    EXPECT_EQ(replace(words, "a", "aa"), 2);
    EXPECT_EQ(Replace_all_distinct(words, "", "x"), "aabaa");
    words = R"(a\nb\)";
    // Backslash and n become a line feed, while the lone backslash at the end stays.
    EXPECT_EQ(Trim_line_feed(words), "a\nb\\");
}

TEST(Strings, FormatCutsAtAWholeCharacter) {
    // The limit is 1023 bytes: one digit still fits behind 1022 letters, but 甲 needs three bytes
    // in UTF-8 and is dropped whole.
    const std::string start(1022, 'a');
    EXPECT_EQ(stringFormat("%s%d", start.c_str(), 123456789), start + "1");
    EXPECT_EQ(stringFormat("%s甲乙", start.c_str()), start);
}

TEST(Strings, ChecksAddressesAndPasswords) {
    for (const char* good : {"ab@c.d", "a.b-c_d@e.f.g.h"}) EXPECT_TRUE(IsValidEmail(good)) << good;
    for (const char* bad :
         {"", "ab@c.d.", "a@b@c.d", "a@b.c.d.e.f", "a.@c.d", "ab@.cd", "_b@c.d", "a.b@cd", "a b@c.d"}) {
        EXPECT_FALSE(IsValidEmail(bad)) << bad;
    }
    for (const char* good : {"abc123", "ABCDEF123456"}) EXPECT_TRUE(IsValidPassWord(good)) << good;
    for (const char* bad : {"abc12", "ABCDEF1234567", "abc_123"}) EXPECT_FALSE(IsValidPassWord(bad)) << bad;
}

TEST(Strings, MapTextFillsExactlyItsArray) {
    // Two by three takes the first six numbers and ignores the rest.
    const auto map = readMapDataText("int map[2][3] = {{1, 2, -3},\n{4, 5, 6}, {7, 8, 9}};").value();
    EXPECT_EQ(std::pair(map.width, map.height), std::pair(2, 3));
    EXPECT_THAT(map.values, ElementsAre(1, 2, -3, 4, 5, 6));
    // Reading stops at the semicolon, and the places left over are filled with zeros.
    EXPECT_THAT(readMapDataText("m[1][3] = {1; 2, 3").value().values, ElementsAre(1, 0, 0));
    // -1 times -1 would give a believable size of 1, so checking the product alone is not enough.
    for (const char* bad : {"m[1][1] {1};", "m[-1][-1] = {1};", "m[99999999999][99999] = {1};"}) {
        EXPECT_FALSE(readMapDataText(bad)) << bad;
    }
}

}  // namespace
}  // namespace nimbo
