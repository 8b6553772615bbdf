/*
 * Checks the readers and writers of the game's files: CSV tables, a binary table image, the log
 * and LZARI compression. Most tests write a small file or build bytes in memory, run the code and
 * compare the exact result. Damaged input has to be refused as a whole, without a partial result.
 */
#include <random>

#include <fmt/format.h>

#include "core/util/CAppLog.h"
#include "core/util/CSVFile.h"
#include "core/util/LZARI.h"
#include "core/util/SkBinData.h"
#include "engine/services/Files.h"
#include "support/engine/EngineTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using FileFormats = EngineTest;

TEST_F(FileFormats, CsvRowsSplitAtUnquotedCommas) {
    EXPECT_THAT(CSVFile::RowParse("a,,b"), ElementsAre("a", "", "b"));
    // An empty field in the middle is kept, but a comma at the end adds none.
    EXPECT_THAT(CSVFile::RowParse("a,b,"), ElementsAre("a", "b"));
    // Doubled quotes stand for one quote, and the last field, whose quote is not closed, runs to
    // the end of the row.
    EXPECT_THAT(CSVFile::RowParse(R"("""x""","a, b","c,d)"), ElementsAre("\"x\"", "a, b", "c,d"));
    EXPECT_THAT(CSVFile::RowParse(std::string_view("a,\0b", 4)), ElementsAre("a", " "));
}

TEST_F(FileFormats, CsvCellsAreReadByColumnName) {
    CSVFile table;
    EXPECT_FALSE(table.Open(CSVFile::Mode::read, writeFile("empty.csv", "")));
    ASSERT_TRUE(table.Open(CSVFile::Mode::read, writeFile("t.csv", "id,name,id,far\r\n70000,\"a, b\",2\r\n")));
    ASSERT_TRUE(table.CSVReadNextRow());

    int32_t wide = 0;
    int16_t narrow = 0;
    std::string name;
    EXPECT_TRUE(table.CSVRead("id", wide) && table.CSVRead("id", narrow) && table.CSVRead("name", name));
    EXPECT_FALSE(table.CSVRead("far", wide) || table.CSVRead("ID", wide));
    // Of the two id columns the first is read, 70000 and not 2. A number too large for its type is
    // held to the limit, 32767 for int16_t. Text ends at the first space, so "a, b" gives "a,".
    EXPECT_EQ(std::tuple(wide, narrow, name), std::tuple(70000, 32767, "a,"));

    EXPECT_TRUE(table.CSVReadNextRow()) << "the last line feed is a row";
    EXPECT_FALSE(table.CSVRead("name", name));
    EXPECT_FALSE(table.CSVReadNextRow());
}

TEST_F(FileFormats, CsvIsWrittenQuotedUnderItsHeader) {
    const auto path = writeFile("t.csv", "id,name\r1,old");
    CSVFile table;
    ASSERT_TRUE(table.Open(CSVFile::Mode::write, path));
    EXPECT_TRUE(table.CSVWrite("name", "a\"b") && table.CSVWriteNextRow());
    // The column names come from the file that was already there, while its old row is dropped.
    // The id was not set and is written as an empty quoted cell.
    EXPECT_EQ(files().readText(path), "\"id\",\"name\"\n\"\",\"a\"\"b\"\n");
}

TEST_F(FileFormats, ATableImageIsReadWholeOrNotAtAll) {
    // clang-format off
    Bytes image{
        9, 9, 9, 9, 9, 9, 9,
        1,  1, 2, 0xFF, 0xFE,                                   // pairs
        0, 1,  0, 1, 0xFF, 0, 3, 0, 4,                          // records
        0, 12,  0, 2,  0, 1,  0, 1, 0, 2, 0, 3, 4,              // ranges
                       0, 2,  0, 5, 0, 6, 0, 7, 8,  0, 9, 0, 10, 0, 11, 12,
        0, 1,  1,  0, 1,  0, 1, 0, 2, 0, 3, 0, 4,               // groups
        0, 0,  0, 0,  0, 1,  0xFF, 0xFF, 0, 2, 0, 1, 0, 0,  0, 0,  // 32-bit records
        0, 1,  0, 7, 0, 8,                                      // second pairs
    };
    // clang-format on
    const auto data = SkBinData::LoadSkBinData(image).value();
    // Numbers are signed with the high byte first: 1, 2 is 258 and FF FE is -2. The seven leading
    // bytes do not show up in the result.
    EXPECT_THAT(data.pairs, ElementsAre(258, -2));
    EXPECT_THAT(data.records, ElementsAre(1, -1, 3, 4));
    // Each range is a first and a last index, both included: the first has one item of four
    // numbers, 0 to 3, and the second has two items, 4 to 11.
    EXPECT_THAT(data.ranges, ElementsAre(0, 3, 4, 11));
    EXPECT_THAT(data.groupItems, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(data.shortRecordsB, ElementsAre(-1, 2, 65536));
    EXPECT_THAT(data.secondPairs, ElementsAre(7, 8));

    // Each shorter piece of the image has to be refused, down to the empty one.
    for (size_t size = 0; size < image.size(); ++size) {
        EXPECT_FALSE(SkBinData::LoadSkBinData(Bytes(image.data(), image.data() + size))) << size;
    }
    // Byte 22 is the low byte of the announced 12 range numbers, and the ranges still hold 12.
    image[22] = 11;
    EXPECT_FALSE(SkBinData::LoadSkBinData(image)) << "more range items than announced";
}

TEST_F(FileFormats, TheLogFiltersByLevelAndFollowsThePartOfTheDay) {
    std::tm time{.tm_min = 5, .tm_hour = 13, .tm_mday = 2, .tm_mon = 2, .tm_year = 130, .tm_isdst = -1};
    // Moves the clock by the difference to 13:05 on 2 March 2030, local time; tm_year counts from
    // 1900 and tm_mon from 0.
    clock().advance(std::chrono::seconds(std::mktime(&time)) - clock().timeOfDay());
    const auto logFile = [&](int part) { return fmt::format("{}game2030-03-02_{}.log", writableDirectory(), part); };

    CAppLog log;
    EXPECT_FALSE(log.WriteLog("not open", 0));
    log.OpenLog(writableDirectory(), "game", 2, 4);
    // The log was opened at level 2. Level 1 is too low, and with the last argument true the level
    // has to be exactly 2, so 3 is refused as well. Neither call creates a file.
    EXPECT_FALSE(log.WriteLog("low", 1) || log.WriteLog("inexact", 3, true));
    EXPECT_FALSE(files().exists(logFile(3)));

    EXPECT_TRUE(log.WriteLog("one", 3));
    clock().advance(std::chrono::hours(5));
    EXPECT_TRUE(log.WriteLog("two", "a.cpp", 7, 2, true));
    // 13:05 falls in part 3 of the day and 18:05 in part 4, so the second line goes to a new file.
    // A line with a source position also has a different layout.
    EXPECT_EQ(files().readText(logFile(3)), "one, 2030-03-02 13:05:00\n");
    EXPECT_EQ(files().readText(logFile(4)), "2030-03-02 18:05:00; Source:a.cpp,7 \ntwo\n");
}

// The seed is fixed, so each call gives the same bytes, and a longer result begins with the
// shorter one. The values run from 0 to letters - 1.
std::string noise(size_t size, unsigned letters) {
    std::mt19937 random(1);
    std::string bytes(size, 0);
    for (char& byte : bytes) byte = static_cast<char>(random() % letters);
    return bytes;
}

TEST_F(FileFormats, LzariGivesBackWhatItTook) {
    // The three pieces start alike, so the later ones repeat the first at distances of 4036 and
    // 4037 bytes. Only these repeats let random bytes shrink below two thirds.
    const std::string repeats = noise(4036, 256) + noise(4037, 256) + noise(500, 256);
    for (const auto& plain : {std::string(), std::string("x"), std::string(60, ' '), noise(9000, 3), repeats}) {
        EXPECT_EQ(LZARI::UnCompress(LZARI::Compress(plain)), plain) << plain.size();
    }
    EXPECT_LT(LZARI::Compress(repeats).size(), repeats.size() * 2 / 3);
    EXPECT_EQ(LZARI::Compress(""), std::string(4, '\0'));

    // Long enough for the frequencies to be halved.
    const auto plain = noise(70'000, 256);
    const auto stream = LZARI::Compress(plain);
    // The stream starts with the plain length in four bytes, low byte first: 70000 is 0x00011170.
    // An empty text is this header alone.
    EXPECT_EQ(stream.substr(0, 4), std::string("\x70\x11\x01\x00", 4));
    EXPECT_TRUE(LZARI::UnCompress(stream) == plain);
}

TEST_F(FileFormats, LzariRefusesAStreamThatEndsEarly) {
    const auto packed = writableDirectory() + "packed";
    const auto unpacked = writableDirectory() + "unpacked";
    ASSERT_TRUE(LZARI::Compress(writeFile("plain", "to be or not to be"), packed));
    ASSERT_TRUE(LZARI::UnCompress(packed, unpacked));

    // This header promises far more than the two bytes after it can give, and the next file is
    // shorter than a header. Both failures leave the earlier output file untouched.
    EXPECT_FALSE(LZARI::UnCompress(writeFile("forged", "\xFF\xFF\xFF\xFF\x12\x34"), unpacked));
    EXPECT_FALSE(LZARI::UnCompress(writeFile("cut", "\x01"), unpacked));
    EXPECT_EQ(files().readText(unpacked), "to be or not to be");
}

}  // namespace
}  // namespace nimbo
