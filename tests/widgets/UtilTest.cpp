/*
 * Checks the zip, motion and text-cutting helpers against small inputs whose results can be worked
 * out by hand. The zip tests build their archives in memory with zipOf, which takes its checksums
 * from crc32Of, then write them to disk through the ZipTest fixture and pass the path to the
 * function under test. Expected files are read back from the res/ folder below the writable
 * directory. The motion and text tests are plain calls that share no state.
 */
#include <array>
#include <filesystem>
#include <fstream>

#include "support/engine/EngineTest.h"
#include "widgets/util/Motion.h"
#include "widgets/util/StrCut.h"
#include "widgets/util/Zip.h"

namespace nimbo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Bitwise CRC-32 in the reflected form that zip uses. Empty data gives 0, which is what a folder
// entry carries.
uint32_t crc32Of(std::string_view data) {
    uint32_t crc = 0xffffffff;
    for (const char c : data) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and
        // would flip the upper 24 bits too.
        crc ^= static_cast<uint8_t>(c);
        // 0 - (crc & 1) is a mask: all ones when the low bit is set, so the polynomial is applied,
        // and zero otherwise.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

/// A zip archive of stored entries, in the order given.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string archive, directory;
    // Writes the low byte first, as zip requires: 0x04034b50 in four bytes becomes 50 4b 03 04.
    const auto put = [](std::string& out, uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) out += static_cast<char>(value >> (8 * byte));
    };
    for (const auto& [name, data] : entries) {
        // Taken before the local header is written, since the directory must point at that
        // header's first byte.
        const auto offset = static_cast<uint32_t>(archive.size());
        const auto size = static_cast<uint32_t>(data.size()), length = static_cast<uint32_t>(name.size());
        // The local header comes to 30 bytes before the name. Its method field is 0, stored, so
        // the packed and unpacked sizes are the same number.
        put(archive, 0x04034b50, 4), put(archive, 20, 2), put(archive, 0, 2), put(archive, 0, 2), put(archive, 0, 4);
        put(archive, crc32Of(data), 4), put(archive, size, 4), put(archive, size, 4), put(archive, length, 2);
        put(archive, 0, 2);
        archive += name + data;
        put(directory, 0x02014b50, 4), put(directory, 20, 2), put(directory, 20, 2), put(directory, 0, 4);
        put(directory, 0, 4), put(directory, crc32Of(data), 4), put(directory, size, 4), put(directory, size, 4);
        put(directory, length, 2), put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 4);
        put(directory, 0, 4), put(directory, offset, 4);
        directory += name;
    }
    const auto count = static_cast<uint32_t>(entries.size());
    // Must be read before the directory is appended, because the end record gives the place where
    // the directory begins.
    const auto start = static_cast<uint32_t>(archive.size());
    archive += directory;
    put(archive, 0x06054b50, 4), put(archive, 0, 4), put(archive, count, 2), put(archive, count, 2);
    put(archive, static_cast<uint32_t>(directory.size()), 4), put(archive, start, 4), put(archive, 0, 2);
    return archive;
}

class ZipTest : public EngineTest {
protected:
    std::string archive(const std::vector<std::pair<std::string, std::string>>& entries) {
        return writeFile("update.zip", zipOf(entries));
    }
    std::string destination() const { return writableDirectory() + "res/"; }
    static std::string contentsOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ZipTest, UnpacksFilesIntoTheirFoldersAndDeletesTheArchive) {
    const std::string zip = archive({{"mapData/", ""}, {"mapData/40013@2x.dat", "map"}, {"npic/a/b.png", "png"}});
    ASSERT_TRUE(unzipFilesToPath(zip, destination(), true));
    EXPECT_EQ(contentsOf(destination() + "mapData/40013@2x.dat"), "map");
    EXPECT_EQ(contentsOf(destination() + "npic/a/b.png"), "png");  // No folder entry for it.
    EXPECT_FALSE(fs::exists(zip));
    const auto permissions = fs::status(destination() + "npic/a").permissions();
    EXPECT_EQ(permissions & fs::perms::others_write, fs::perms::none);
}

TEST_F(ZipTest, AFailedUnpackingIsReportedAndKeepsTheArchive) {
    // The first and third names, resolved from res/, both lead to outside.txt in the writable
    // directory. A good entry stands before each bad one, so one bad name is enough to make the
    // whole call return false.
    for (const std::string bad : {"../outside.txt", "/tmp/outside.txt", "a/../../outside.txt"}) {
        const std::string zip = archive({{"first.txt", "1"}, {bad, "evil"}});
        EXPECT_FALSE(unzipFilesToPath(zip, destination(), true)) << bad;
        EXPECT_TRUE(fs::exists(zip)) << bad;
        EXPECT_FALSE(fs::exists(writableDirectory() + "outside.txt")) << bad;
    }
    // The single entry takes 30 + 5 + 3 = 38 bytes, so a cut at 40 leaves two bytes of the
    // directory and no end record.
    const std::string damaged = writeFile("damaged.zip", zipOf({{"a.txt", "abc"}}).substr(0, 40));
    EXPECT_FALSE(unzipFilesToPath(damaged, destination(), true));
    EXPECT_FALSE(unzipFilesToPath(writableDirectory() + "none.zip", destination(), false));
}

TEST_F(ZipTest, ListsAndReadsTheEntriesUnderAPrefix) {
    const std::string zip = archive({{"b/2.txt", "two"}, {"a/1.txt", "one"}, {"b/empty", ""}, {"b/1.txt", "uno"}});
    // The names come back sorted, not in archive order, and keep their prefix.
    EXPECT_THAT(getUnzipFilesList(zip, "b/"), ElementsAre("b/1.txt", "b/2.txt", "b/empty"));
    EXPECT_EQ(getUnzipFilesList(zip).size(), 4u);

    std::map<std::string, std::string> contents{{"b/2.txt", "kept"}};
    EXPECT_TRUE(getZipFileDatas(zip, contents, {.prefix = "b/", .deleteZip = true}));
    // A key already in the map keeps its value, "kept" rather than "two", and the empty entry is
    // left out although the listing names it.
    EXPECT_THAT(contents, ElementsAre(Pair("b/1.txt", "uno"), Pair("b/2.txt", "kept")));
    EXPECT_FALSE(fs::exists(zip));
    // The call above deleted the archive, so a second read has nothing to open.
    EXPECT_FALSE(getZipFileDatas(zip, contents));
}

TEST(MotionTest, PlacesItemsAndTimesMoves) {
    EXPECT_THAT(
        (std::array{getAverPosition(100, 3, 0, 20), getAverPosition(100, 3, 1, 20), getAverPosition(100, 3, 2, 20)}),
        ElementsAre(80, 100, 120));
    EXPECT_EQ(getLimitPosition(0, 100, 5, 2), 50);
    EXPECT_EQ(getLimitPosition(40, 100, 1, 0), 30);
    EXPECT_EQ(gettmFromDistance(0, -50, 25, 0), 2);
    EXPECT_EQ(gettmFromDistance(0, -50, 25, -2), 1);
    // A speed of zero gives a time of 0 instead of a division by zero.
    EXPECT_EQ(gettmFromDistance(0, 50, 0), 0);
    EXPECT_EQ(gettmFromVDistance({0, 0}, {30, 40}, 10), 5);
    // The whole way is 100 long and takes 10 at speed 10; 30 of the 60 horizontal points is half
    // of that.
    EXPECT_EQ(gettmFromHDistance({0, 0}, {60, 80}, 30, 10), 5);   // Half way.
    EXPECT_EQ(gettmFromHDistance({0, 0}, {60, 80}, 90, 10), 10);  // Beyond: the whole way.
    // Horizontal distance over the straight line, 30 / 50, so the vertical pair below gives 0.
    EXPECT_FLOAT_EQ(getSinFromPoints({0, 0}, {30, 40}), 0.6f);
    EXPECT_EQ(getSinFromPoints({5, 0}, {5, 40}), 0);
}

TEST(MotionTest, MeasuresAnglesFromTheLeft) {
    const Point a{10, 10};
    // Angles grow from the left through larger y, but points with a larger x than a come out 360
    // lower: up and right is 135 - 360 = -225. Coinciding points give -1.
    const std::pair<Point, double> cases[] = {
        {{0, 10}, 0},     {{10, 20}, 90},  {{0, 20}, 45},  {{20, 10}, -180},
        {{20, 20}, -225}, {{20, 0}, -135}, {{10, 0}, 270}, {{10, 10}, -1},
    };
    for (const auto& [b, degrees] : cases)
        EXPECT_NEAR(angleBetweenPoints(a, b), degrees, 0.001) << testing::PrintToString(b);
}

TEST(MotionTest, CutsTextAtItsSeparators) {
    // A piece that is not a number counts as 0 and keeps its place.
    EXPECT_THAT(strCutNum("1,2,x", ","), ElementsAre(1, 2, 0));
    EXPECT_THAT(strCut("", ","), IsEmpty());
    // Empty pieces between separators and after the last one are kept, whereas an empty text gives
    // no piece at all.
    EXPECT_THAT(strCut("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(strCut("1::2::3", "::"), ElementsAre("1", "2", "3"));
}

}  // namespace
}  // namespace nimbo
