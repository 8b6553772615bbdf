#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// How one reply lays out a goods entry. The fields keep the record's order; what differs is which of them come, how
/// wide the count is, and whether the frame comes before the quality.
struct GoodsLayout {
    enum class Shape : uint8_t {
        full,   ///< id, name, goodsType, count, icon, the looks, effectId, des
        brief,  ///< id, name, icon, the looks, effectId
        kinded  ///< kind as an int8, id; for an item also name, icon, the looks, effectId and the count if any
    };
    /// A signed byte of count that is negative counts none.
    enum class Count : uint8_t { none, byte, signedByte, uint32 };
    /// The two bytes between the icon and the effect.
    enum class Looks : uint8_t { qualityFirst, frameFirst };

    Shape shape = Shape::full;
    Count count = Count::byte;
    Looks looks = Looks::qualityFirst;
};

/// One entry of a reward: an item, or an amount of a currency.
struct CommonGoodsInfo {
    static constexpr int16_t silverKind = 0, goldKind = 1, itemKind = 2;

    int32_t id = 0;  ///< The item, or for a currency the amount.
    std::string name = "goods";
    int16_t goodsType = 0;  ///< Goes back to the server with a request for the item's details.
    uint32_t count = 0;
    int16_t icon = 10000;  ///< "props/%d".
    int16_t kind = silverKind;
    int8_t frame = 0;    ///< The backdrop, "props/%d"; 0 for none.
    int8_t quality = 0;  ///< The border; 0 for none.
    int8_t digitStyle = 0;
    int16_t effectId = 0;  ///< Looped on the icon; below 1 for none.
    std::string des = "des";

    bool isItem() const { return kind == itemKind; }
    /// The number that its icon shows.
    int64_t amount() const { return isItem() ? int64_t{count} : id; }

    /// Every reader below is this one with its layout. The shapes without a kind leave it at its default.
    static CommonGoodsInfo read(BuffPacket& packet, GoodsLayout layout);

    /// The count a byte, the quality first: the quests' task details, 1660's and 1847's tasks and the gifts of its
    /// boxes, 1481's day, 1614's prizes, 1706's floors in the dragon tower.
    static CommonGoodsInfo readFull(BuffPacket& packet);
    /// The same, for goods that the reply does not say are items and always are: 1483's and 1486's VIP gifts.
    static CommonGoodsInfo readFullItem(BuffPacket& packet);
    /// The count a byte, the frame first: 1610's prizes, 1382's first top-up gifts, 1632's packs, the demands of 1350
    /// in the NPC shop and the cash shop.
    static CommonGoodsInfo readFullFrameFirst(BuffPacket& packet);
    /// The count a signed byte, the frame first: 1380's online gifts.
    static CommonGoodsInfo readFullFrameFirstSignedCount(BuffPacket& packet);
    /// The count a uint32, the frame first: the demands of 1350 in the exchange shops.
    static CommonGoodsInfo readFullFrameFirstWideCount(BuffPacket& packet);

    /// No count, no goods type, no description, the quality first: 1787's and 1760's rewards, 1763's dungeon rewards,
    /// 1718's exit panel.
    static CommonGoodsInfo readShort(BuffPacket& packet);
    /// The same, the frame first: 1770's and 1773's level goods, 1776's world-boss awards.
    static CommonGoodsInfo readShortFrameFirst(BuffPacket& packet);

    /// A kind and an id, and for an item its name and looks, the quality first: 1665's latest activities.
    static CommonGoodsInfo readKinded(BuffPacket& packet);
    /// The same, where an item ends with its count as a byte: 1491's sign-in days, 1680's level gifts.
    static CommonGoodsInfo readKindedWithCount(BuffPacket& packet);
    /// A kind and an id, and for an item its name and looks with the frame first: 1616's seven-day gifts.
    static CommonGoodsInfo readKindedFrameFirst(BuffPacket& packet);

    bool operator==(const CommonGoodsInfo&) const = default;
};

/// What an offer of 1350 asks in exchange: a flag byte, and only when it is set a signed byte of count and the goods,
/// each as `readGoods` reads it.
std::vector<CommonGoodsInfo> readDemands(BuffPacket& packet, CommonGoodsInfo (*readGoods)(BuffPacket&));

}  // namespace nimbo
