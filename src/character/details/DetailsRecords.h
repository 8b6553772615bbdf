#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// What the server tells of one item that the player asked to see: a plain item, or a piece of equipment with its
/// attributes, gems and notes. The window keeps these by value.
struct ArticleInfo {
    enum class Kind : int8_t { item = 0, equipment = 1 };

    Kind kind = Kind::item;
    int32_t id = 0;
    std::string name = "name";  ///< May hold mark-up, as every text here may.
    int16_t icon = 0;           ///< "props/%d".
    uint8_t useLevel = 0;
    int8_t quality = 0;  ///< The coloured border, from 1.
    int16_t effectId = 0;

    // A plain item.
    std::string des = "des";
    std::string use = "use";
    std::string useExt = "useExt";  ///< Goes under `use` when not empty.

    // Equipment.
    int8_t plusLevel = 0;
    int8_t starCount = 0;
    int16_t starEffectId = 0;
    int8_t equipped = 0;  ///< Anything but 0 is worn.
    int32_t propertyValue = 0;
    std::string part = "part";
    std::string job = "job";
    std::vector<std::string> attrNames;  ///< Each line is a name and its value, side by side.
    std::vector<std::string> attrValues;
    std::vector<int16_t> gemIcons;
    std::vector<std::string> gemTexts;
    std::vector<std::string> extraLines;
    std::string otherDes1;
    std::string otherContent;
    std::string otherDes2;

    static ArticleInfo readItem(BuffPacket& packet);
    static ArticleInfo readEquipment(BuffPacket& packet);
};

/// The reply to "show me this item": one plain item, or any number of pieces of equipment (usually the one asked about
/// beside the one worn in its place). A form the client does not know gives no records.
struct ArticleReply {
    enum class Form : int8_t { item = 0, equipment = 1 };

    Form form = Form::item;
    bool known = false;
    std::vector<ArticleInfo> records;

    static ArticleReply read(BuffPacket& packet);
};

}  // namespace nimbo
