#pragma once

#include <cstdint>
#include <string>

namespace nimbo {

class BuffPacket;

/// One entry of a reward: an item, or an amount of a currency.
struct CommonGoodsInfo {
    static constexpr int16_t silverKind = 0, goldKind = 1, itemKind = 2;

    int32_t id = 0;  ///< The item, or for a currency the amount.
    std::string name = "goods";
    int16_t goodsType = 0;  ///< Goes back to the server with a request for the item's details.
    int16_t count = 0;
    int16_t icon = 10000;  ///< "props/%d".
    int16_t kind = silverKind;
    int8_t frame = 0;    ///< The backdrop, "props/%d"; 0 for none.
    int8_t quality = 0;  ///< The border; 0 for none.
    int8_t digitStyle = 0;
    int16_t effectId = 0;  ///< Looped on the icon; below 1 for none.
    std::string des = "des";

    bool isItem() const { return kind == itemKind; }
    /// The number that its icon shows.
    int32_t amount() const { return isItem() ? count : id; }

    /// These two carry no kind, and leave it at its default.
    static CommonGoodsInfo readFull(BuffPacket& packet);
    static CommonGoodsInfo readShort(BuffPacket& packet);
    /// The full record with a signed count and the backdrop before the border: the online gift (1380).
    static CommonGoodsInfo readFullVariantFirst(BuffPacket& packet);
    /// A kind and an id, and for an item its name and looks.
    static CommonGoodsInfo readKinded(BuffPacket& packet);
    /// The same, where an item ends with its count.
    static CommonGoodsInfo readKindedWithCount(BuffPacket& packet);

    bool operator==(const CommonGoodsInfo&) const = default;
};

}  // namespace nimbo
