/*
 * Reads one document as JSON and as a property list, expects equal values from both, and then
 * feeds the parsers damaged input. A document that cannot be read gives a null value, and so does
 * a lookup that finds nothing, so a caller may chain lookups without a check at each step. The
 * last case goes the other way and writes text as JSON.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/services/Value.h"

namespace nimbo {
namespace {

// Ends with its closing brace, as the property list ends with its closing tag. No whitespace
// follows, so every shorter prefix is incomplete, which the test of cut documents relies on.
const std::string json = R"({"name": "云砂", "port": -80, "half": 0.5, "on": true, "rows": [["12"], {}]})";
const std::string propertyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Nimbo//PLIST//EN" "PropertyList.dtd">
<plist version="1.0"><dict><!-- </dict> -->
<key>name</key><string>云砂</string><key>port</key><integer>-80</integer><key>half</key><real>0.5</real>
<key>on</key><true/><key>rows</key><array><array><string>12</string></array><dict/></array>
</dict></plist>)";

std::string repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

TEST(Value, ReadsTheSameFromBothFormats) {
    for (const Value& root : {parseJson(json), parsePropertyList(propertyList)}) {
        EXPECT_EQ(root["name"].asString(), "云砂");
        EXPECT_EQ(root["port"].asInt(), -80);
        EXPECT_EQ(root["port"].asString(), "-80");
        EXPECT_EQ(root["half"].asDouble(), 0.5);
        EXPECT_TRUE(root["on"].asBool());
        // Stored as the string "12" and converted on reading, the reverse of the port above.
        EXPECT_EQ(root["rows"].at(0).at(0).asInt(), 12);
        EXPECT_TRUE(root["rows"].at(1).isDictionary());
        // The array has two items, so index 2 gives null, and a key and an index looked up in null
        // give null again.
        EXPECT_TRUE(root["rows"].at(2)["no"].at(0).isNull());
    }
    EXPECT_EQ(parsePropertyList("<plist><array><true/></array></plist>").items().size(), 1u);
    // A number too large for an int stops at the largest one instead of overflowing.
    EXPECT_EQ(parseJson("1e300").asInt(), std::numeric_limits<int>::max());
}

TEST(Value, IsNullForADocumentCutShort) {
    for (size_t length = 0; length < json.size(); ++length) {
        EXPECT_TRUE(parseJson(json.substr(0, length)).isNull()) << length;
    }
    for (size_t length = 0; length < propertyList.size(); ++length) {
        EXPECT_TRUE(parsePropertyList(propertyList.substr(0, length)).isNull()) << length;
    }
}

TEST(Value, IsNullForADocumentNestedToExhaustTheStack) {
    constexpr int depth = 100'000;
    EXPECT_TRUE(parseJson(repeated("[", depth) + repeated("]", depth)).isNull());
    // The second and third openings hide a closing tag in a comment and in an attribute. A depth
    // count that took those for real would never see the nesting grow.
    for (const char* opening : {"<array>", "<array><!-- > </array> -->", "<array a=\"></array>\">"}) {
        const std::string text = "<plist>" + repeated(opening, depth) + repeated("</array>", depth) + "</plist>";
        EXPECT_TRUE(parsePropertyList(text).isNull()) << opening;
    }
}

TEST(Value, SurvivesGarbledDocuments) {
    // A fixed seed lets a failing run be repeated.
    std::mt19937 random(1);
    const auto garbled = [&](std::string text) {
        // Copies one character over another, then erases 0 to 11 from a position inside the text,
        // so erase cannot throw.
        text[random() % text.size()] = text[random() % text.size()];
        return text.erase(random() % text.size(), random() % 12);
    };
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        refused += parseJson(garbled(json)).isNull() + parsePropertyList(garbled(propertyList)).isNull();
    }
    // Two parses a round make 4000, and more than half must be refused. Some stay readable, as
    // when the damage falls within a string.
    EXPECT_GT(refused, 2000);
}

TEST(Value, QuotesAnyTextAsJson) {
    // Quote, backslash and newline are escaped and the Chinese character stays as it is. The byte
    // FF is not valid UTF-8 and becomes the replacement character.
    EXPECT_EQ(quoteJson("云\"\\\n\xFF"), "\"云\\\"\\\\\\n\uFFFD\"");
}

}  // namespace
}  // namespace nimbo
