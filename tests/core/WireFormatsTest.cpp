/*
 * Pins down the byte layouts that cross the wire and how their readers behave on damaged data.
 * Expected bytes are written as hex and compared with what the writers produce, and most layouts
 * are read back too. The cases run from single fields in ByteArray, through lists and whole
 * frames, to a cutter that finds frames in a stream, and end with ByteBuffer and the command
 * messages and packages. A common rule is that a length or count from the data is checked against
 * the bytes present before it is followed.
 */
#include "core/wire/ByteBuffer.h"
#include "core/wire/CommandMessage.h"
#include "core/wire/Crc32.h"
#include "core/wire/Frames.h"
#include "engine/services/Files.h"
#include "support/wire/WireTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Bytes block(std::string_view bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes hex(std::string digits) {
    return block(fromHex(std::move(digits)));
}

TEST(ByteArray, EncodesEachKindOfField) {
    // Integers go high byte first, but float, double and the UTF-16 units of wide text go low byte
    // first: 1.0f is 0000803F. Lengths count bytes, so a😀 has 6, two for the letter and four for
    // the surrogate pair.
    const Bytes wire =
        hex("FE 01 FFFE 01020304 0102030405060708 0000803F 000000000000F03F 0005 4142004344"
            "0006 6100 3DD8 00DE 00000002 7879");
    ByteArray out;
    out.write_char(-2);
    out.write_bool(true);
    out.write_short(-2);
    out.write_int(0x01020304);
    out.write_int64(0x0102030405060708);
    out.write_float(1);
    out.write_double(1);
    out.write_string({"AB\0CD", 5});
    // A lone 80 is not valid UTF-8, and the call writes nothing, not even a length.
    out.write_wstring("\x80");
    out.write_wstring("a😀");
    out.write_stream(bytesOf("xy"));
    EXPECT_EQ(textOf(out.readable()), textOf(wire));

    ByteArray in(wire);
    EXPECT_EQ(in.read_char(), -2);
    EXPECT_TRUE(in.read_bool());
    EXPECT_EQ(in.read_ushort(), 65534);
    EXPECT_EQ(in.read_int(), 0x01020304);
    EXPECT_EQ(in.read_int64(), 0x0102030405060708);
    EXPECT_EQ(in.read_float(), 1);
    EXPECT_EQ(in.read_double(), 1);
    // The result ends at the zero byte, yet the position moves past all five bytes, or the next
    // field would be misread.
    EXPECT_EQ(in.read_string(), "AB");
    EXPECT_EQ(in.read_wstring(), "a😀");
    EXPECT_EQ(textOf(in.read_stream()), "xy");
    // Reading exactly up to the end does not count as exhausted.
    EXPECT_FALSE(in.exhausted());
}

TEST(ByteArray, RefusesReadsBeyondItsCapacity) {
    ByteArray in(hex("FFFFFFFF 0009 41"));
    // Eight bytes are wanted and seven are there, so the result is 0 and the position stays put,
    // as it does for the skip below.
    EXPECT_EQ(in.read_int64(), 0);
    in.rd_skip(8);
    EXPECT_EQ(in.readPosition(), 0u);
    // A refused body still uses up its length: four bytes here and two in read_string(), which
    // leaves A as the next byte.
    EXPECT_THAT(in.read_stream(), IsEmpty());
    EXPECT_EQ(in.read_string(), "");
    EXPECT_EQ(in.read_char(), 'A');
}

TEST(ByteArray, GrowsInStepsAndKeepsWhatWasLoaded) {
    ByteArray file(hex("0102 0304"));
    // Moves the write position past the loaded bytes, so that the next write appends to them.
    file.wr_skip(4);
    file.write_char(5);
    EXPECT_EQ(file.capacity(), 4u + 32768);
    EXPECT_THAT(file.readable(), ElementsAre(1, 2, 3, 4, 5));
}

TEST(ByteArray, CutsAnOverlongTextBetweenCharacters) {
    ByteArray buffer;
    // The text has 65537 bytes, more than a two-byte length can state. Cutting at 65535 would
    // split 好, so 65534 remain.
    buffer.write_string(std::string(65534, 'a') + "好");
    buffer.write_char(7);
    EXPECT_EQ(buffer.read_string().size(), 65534u);
    EXPECT_EQ(buffer.read_char(), 7);
}

TEST(ReadList, EndsWithThePayload) {
    const auto names = [](std::string digits, int count) {
        BuffPacket packet(1, hex(std::move(digits)));
        return readList(packet, count, &BuffPacket::ReadString);
    };
    EXPECT_THAT(names("0001 61 0001 62", 1), ElementsAre("a"));
    // The count is only an upper limit; the list ends when the payload does.
    EXPECT_THAT(names("0001 61 0001 62", INT_MAX), ElementsAre("a", "b"));
    EXPECT_THAT(names("0001 61 0002 62", 2), ElementsAre("a"));
    // FFFF promises more than is left, so reading stops there and does not pick up the b behind
    // it.
    EXPECT_THAT(names("0001 61 FFFF 0001 62", 3), ElementsAre("a"));
    EXPECT_THAT(names("0001 61", -1), IsEmpty());
}

TEST(Frames, MatchTheServersFormatInBothModes) {
    const std::vector requests{hex("04D2 00 0006"), hex("0500")};
    // 000D counts 13 bytes: the request count (2), then a length and body for each request (2 + 5
    // and 2 + 2). It leaves out the session id, so it is the same in both modes. The length before
    // a request leaves out its two id bytes.
    EXPECT_THAT(packFrames({.socketByte = 7, .sessionId = "id"}, requests),
                ElementsAre(hex("00 07 534F434B 53444154 E39B4296 000D 0002 6964 0002 0003 04D2000006 0000 0500")));
    EXPECT_THAT(packFrames({}, requests),
                ElementsAre(hex("53444154 E39B4296 000D 0000 0002 0003 04D2000006 0000 0500")));
    // This is the standard CRC-32 check value for these nine digits.
    EXPECT_EQ(Crc32::GetCrcLong(bytesOf("123456789")), 0xCBF43926);
}

TEST(Frames, ABodyNeverOutgrowsItsLength) {
    // The first two fill a body exactly: 2 + (2 + 65527) + (2 + 2) is 65535, or FFFF. The third
    // would need 65536 even alone and is left out, and the last starts a second frame.
    const auto frames = packFrames({}, std::vector{Bytes(65527), Bytes(2), Bytes(65532), Bytes(2)});
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(textOf(frames[0]).substr(8, 6), fromHex("FFFF 0000 0002"));
    EXPECT_EQ(textOf(frames[1]).substr(8), fromHex("0006 0000 0001 0000 0000"));
}

TEST(FrameCutter, FindsTheFramesWhereverTheStreamIsCut) {
    const std::string stream = replyFrame("one") + replyFrame("") + replyFrame("three");
    // Both ends are included, so one of the two feeds may be empty; a frame or header split in two
    // has to be held between them.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameCutter cutter;
        std::vector<ByteArray> sections;
        EXPECT_TRUE(cutter.feed(bytesOf(stream).first(cut), sections));
        EXPECT_TRUE(cutter.feed(bytesOf(stream).subspan(cut), sections));

        std::vector<std::string_view> texts;
        // texts holds views, so sections must stay alive and unchanged while they are compared.
        for (auto& section : sections) texts.push_back(textOf(section.read_bytes(section.capacity())));
        EXPECT_THAT(texts, ElementsAre("one", "", "three")) << cut;
    }
}

TEST(FrameCutter, DropsWhatIsNoFrameAndRecovers) {
    for (const std::string& rubbish : {std::string("SDx"), "SDAT" + fromHex("00 01000001")}) {
        FrameCutter cutter;
        std::vector<ByteArray> sections;
        // The frame before the rubbish is still delivered although feed() returns false, and the
        // next feed starts afresh.
        EXPECT_FALSE(cutter.feed(bytesOf(replyFrame("a") + rubbish), sections));
        EXPECT_TRUE(cutter.feed(bytesOf(replyFrame("b")), sections));
        EXPECT_EQ(sections.size(), 2u);
    }
}

using SpareBuffers = EngineTest;

TEST_F(SpareBuffers, ByteBufferWritesFlipsAndReads) {
    ByteBuffer buffer(22);
    buffer.putFloat(1);
    buffer.putUTF("hi");
    buffer.putArray(std::vector<int16_t>{-1, 2});
    buffer.put(bytesOf("a\nb"));
    // The fields before this take 4, 4, 8 and 3 bytes. At 19 another four would pass 22, so
    // nothing is written and the error is logged.
    buffer.putInt(9);
    EXPECT_TRUE(logged("error ByteBuffer::putInt--position=19,len=4,capacity=22"));
    EXPECT_EQ(buffer.toByteArray(), hex("3F800000 0002 6869 00000002 FFFF 0002 610A62"));

    buffer.flip();
    EXPECT_EQ(buffer.getFloat(), 1);
    EXPECT_EQ(buffer.getUTF(), "hi");
    EXPECT_THAT(buffer.getArray<int16_t>(), ElementsAre(-1, 2));
    // The line feed is consumed but not returned, which puts the position at 18, with one byte
    // left for getShort().
    EXPECT_EQ(buffer.getLine(), "a");
    EXPECT_EQ(buffer.getShort(), 0);
    EXPECT_TRUE(logged("error ByteBuffer::getShort() position+2> limit------------position=18,limit=19"));
    // Moves the unread b to the front, ready for further writes behind it.
    buffer.compact();
    EXPECT_EQ(buffer.toByteArray(), block("b"));
}

TEST_F(SpareBuffers, ByteBufferTrustsNoCountOrPosition) {
    ByteBuffer buffer(hex("7FFFFFFF 7FFF 41"));
    // The count promises over two billion strings, but reading ends with the first, whose length
    // 7FFF exceeds the one byte left.
    EXPECT_THAT(buffer.getArray<std::string>(), ElementsAre(""));
    buffer.setPosition(99);
    buffer.putByte(1);
    EXPECT_THAT(buffer.getAsBytes(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(buffer.getLength(0), 0);
    buffer.flip();
    // Seven is the size of the data: the position of 99 must not turn into a limit.
    EXPECT_EQ(buffer.remaining(), 7u);
}

TEST_F(SpareBuffers, MessagesTravelInAPackage) {
    CommandMessage first(0x0102), second(3), popped;
    first.WriteInt(1);
    first.AddCheckSum();
    CommandPackage package;
    package.Push(first);
    package.Push(second);
    Bytes wire = block(textOf(package.DataBytes()));
    // Numbers are low byte first here. 3C is the total of 60: 8 bytes for the package header, 24 +
    // 4 for the first message and 24 for the empty second one.
    EXPECT_EQ(wire, hex("3C000000 02000000 0201 0000 0000000000000000 01000100 00000000 04000000 01000000"
                        "0300 0000 0000000000000000 00000000 00000000 00000000"));

    CommandPackage received(wire, wire.size());
    EXPECT_TRUE(received.CheckIntegrity());
    ASSERT_TRUE(received.PopNext(popped));
    EXPECT_TRUE(popped.CheckSum());
    EXPECT_EQ(popped.ReadInt(), 1);
    // The payload is used up, so the read gives FFFF, and the failure is kept for CheckError().
    EXPECT_EQ(popped.ReadUShort(), 0xFFFF);
    EXPECT_EQ(popped.CheckError(), -1);
    ASSERT_TRUE(received.PopNext(popped));
    EXPECT_EQ(popped.id(), 3);
    EXPECT_FALSE(received.PopNext(popped));
    received.Push(first);
    EXPECT_EQ(received.CheckError(), -1);

    // The first payload starts at 32, so this is the top byte of its length, which turns 4 into
    // FF000004.
    wire[31] = 0xFF;
    ASSERT_TRUE(package.Duplicate(wire));
    EXPECT_FALSE(package.CheckIntegrity());
    EXPECT_FALSE(package.PopNext(popped));
}

TEST_F(SpareBuffers, AMessageGrowsUnderItsCopies) {
    CommandMessage message;
    message.WriteWString(U"宠物");
    CommandMessage sharing = message;
    // Growing for these 2000 characters must not disturb the copy taken just before.
    message.WriteString(std::string(2000, 'x'));
    EXPECT_EQ(sharing.ReadWString(), U"宠物");

    CommandMessage duplicate;
    duplicate.Duplicate(message);
    // Steps over the wide text as one whole field; without it ReadString() would start there.
    duplicate.ReadBinary();
    EXPECT_EQ(duplicate.ReadString(), std::string(2000, 'x'));
}

}  // namespace
}  // namespace nimbo
