/*
 * Checks the text and byte encodings against fixed results: Unicode conversion, URL escaping, DES,
 * Base64 and MD5. Some converters refuse bad input with an empty result, while others keep what
 * they can, so callers cannot swap one for another.
 */
#include <sstream>

#include "core/net/NetworkOperation.h"
#include "core/storage/Settings.h"
#include "core/util/CUnicodeConverter.h"
#include "core/util/Cipher.h"
#include "core/util/MD5.h"
#include "support/wire/WireTest.h"

namespace nimbo {
namespace {

using namespace CUnicodeConverter;

// The values sit at the edges of the lengths: 0x7F is the last with one byte, 0x80 the first with
// two, and 0x7FFFFFFF takes six.
TEST(Unicode, EncodesAndDecodesEachLength) {
    const std::pair<char32_t, std::string> cases[] = {
        {0x7F, "7F"},       {0x80, "C280"},        {0x7FF, "DFBF"},          {0x800, "E0A080"},
        {0x20AC, "E282AC"}, {0x10000, "F0908080"}, {0x200000, "F888808080"}, {0x7FFFFFFF, "FDBFBFBFBFBF"}};
    for (const auto& [code, digits] : cases) {
        const std::string bytes = fromHex(digits);
        EXPECT_EQ(UCS4_To_UTF8(code), bytes);
        EXPECT_EQ(UTF8_To_UCS4(bytes).code, code);
        // A sequence without its last byte is refused, which a length of 0 tells.
        EXPECT_EQ(UTF8_To_UCS4(bytes.substr(0, bytes.size() - 1)).length, 0u);
    }
    EXPECT_EQ(UCS4_To_UTF8(0x80000000), "");
    EXPECT_EQ(UniCharToUTF8(0x200000), "");
    EXPECT_EQ(UCS4_To_UTF16(0xF0000), u"");
}

TEST(Unicode, ConvertsTexts) {
    EXPECT_EQ(UTF8Str_To_UTF16Str("a€😀"), u"a€😀");
    EXPECT_EQ(UTF16Str_To_UTF8Str(u"a€😀"), "a€😀");
    EXPECT_EQ(UTF8Str_To_UTF16Str("a\x80"), std::nullopt);
    EXPECT_EQ(UTF16Str_To_UTF8Str(u"\xD83D"), std::nullopt);
    // This converter keeps 16 bits of each character, so U+1F600 becomes F600, and it drops the
    // cut sequence at the end.
    EXPECT_EQ(UTF8StrToUnicode("é好😀\xE5\xA5"), u"é好\xF600");
    EXPECT_EQ(UTF8StrToUnicode("abc", 2), u"ab");
    EXPECT_EQ(getUTF8Count("网络连接ok"), 6u);
    // The two URL encoders differ: this one writes a space as + and uses capital hex digits, the
    // next writes %20, uses small digits and escapes the hyphen.
    EXPECT_EQ(ConvertStringToURLCoding("a b&é\xE5"), "a+b%26%C3%A9%E5");
    EXPECT_EQ(NetworkOperation::urlEncode("a b-c~é"), "a%20b%2dc~%c3%a9");
}

TEST(Unicode, PrintsUpToTheFirstBadCharacter) {
    std::ostringstream out;
    EXPECT_EQ(Print_UTF16_BOM(out, false), 2u);
    // The flag true puts the high byte first, 20 AC. Printing ends at the stray 80, so the z is
    // not written.
    EXPECT_EQ(Print_UTF16Str_By_UTF8Str(out, "€\x80z", true), 2u);
    EXPECT_EQ(Print_UTF8_BOM(out), 3u);
    EXPECT_EQ(out.str(), fromHex("FFFE 20AC EFBBBF"));
    EXPECT_EQ(Print_UTF8_BOM(nullptr), 0u);
}

using Cipher = EngineTest;

TEST_F(Cipher, EncryptsInItsOwnBitOrder) {
    const auto single = Des_Go(bytesOf("nimbo-pla"), "12345678", CipherDirection::encrypt);
    EXPECT_EQ(textOf(single), fromHex("14c289f16ad53dfe df3119257861ac1b"));
    // Nine bytes fill two blocks of eight. The 7 zero bytes of padding stay after decryption, so
    // the text's length is not restored.
    EXPECT_EQ(textOf(Des_Go(single, "12345678", CipherDirection::decrypt)), "nimbo-pla" + std::string(7, '\0'));

    const auto triple = Des_Go(bytesOf("nimbo-pl"), "12345678abcd", CipherDirection::encrypt);
    EXPECT_EQ(textOf(triple), fromHex("464073f473a6df9b"));
    EXPECT_EQ(textOf(Des_Go(triple, "12345678abcd", CipherDirection::decrypt)), "nimbo-pl");

    Settings::getInstance().cipherKey = "12345678";
    // The same ciphertext as above in Base64, with ~ as padding, which is then escaped as %7e.
    EXPECT_EQ(DES_String("nimbo-pla"), "FMKJ8WrVPf7fMRkleGGsGw%7e%7e");
    EXPECT_EQ(charReplace("a+b/"), "a%2bb%2f");
}

TEST(Base64, ReadsBothPaddings) {
    EXPECT_EQ(base64_encode(bytesOf("fooba")), "Zm9vYmE~");
    EXPECT_EQ(textOf(base64_decode("Zm9vYmE~").value()), "fooba");
    EXPECT_EQ(textOf(base64_decode("Zg==").value()), "f");
    EXPECT_EQ(base64_decode("Z!g="), std::nullopt);
}

TEST(Md5, GivesTheKnownDigests) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    MD5 pieces;
    pieces.update("a");
    pieces.update("bc");
    // A second finalize must leave the digest as it is.
    EXPECT_EQ(pieces.finalize().finalize().hexdigest(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace nimbo
