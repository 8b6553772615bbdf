#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nimbo {

class BuffPacket;

/// Goods of a trading run: a merchant's, at his price, or the player's, at the price paid and the price now.
struct BusinessInfo {
    int32_t ID = 0;
    std::string Name = "(NULL)";
    int16_t Icon = 0;    ///< "props/%d".
    int16_t Extra1 = 0;  ///< The extra fields are kept as sent.
    int8_t Extra2 = 0;
    int8_t Frame = 0;  ///< A "props/%d" picture under the icon, when above 0.
    /// A merchant's goods: the count that a field falls back to; the player's: how many he carries.
    int32_t Count = 0;
    int32_t BuyPrice = 0;   ///< Each, now at a merchant's, or as paid.
    int32_t SellPrice = 0;  ///< The player's goods: what a merchant pays for one now.
    int16_t Effect = 0;
    std::string Description;

    /// The fields up to the price, which both lists have.
    static BusinessInfo read(BuffPacket& packet);
    static BusinessInfo readCarried(BuffPacket& packet);
};

/// A place with a merchant, which a link walks the role to.
struct MerchantPosition {
    int32_t linkId = 0;
    std::string linkText;
    std::string caption;

    static MerchantPosition read(BuffPacket& packet);
};

/// The merchant's view: the ticket, the day's runs, the places, his goods and the player's.
struct MerchantView {
    int16_t npcId = 0;
    int8_t runsDone = 0;
    int8_t runsAllowed = 0;
    int32_t money = 0;  ///< Left on the ticket.
    int32_t target = 0;
    int32_t maxTarget = 0;  ///< The ticket's limit.
    int32_t seconds = 0;    ///< Until the prices change.
    std::vector<MerchantPosition> positions;
    std::vector<BusinessInfo> normal;
    std::vector<BusinessInfo> speciality;
    std::vector<BusinessInfo> carried;
    bool viewOnly = false;  ///< Every buy and sell button hidden.

    static MerchantView read(BuffPacket& packet);
};

/// What a purchase or a sale leaves: the ticket's money and the goods carried.
struct MerchantTrade {
    int32_t money = 0;
    std::vector<BusinessInfo> carried;

    static MerchantTrade read(BuffPacket& packet);
};

}  // namespace nimbo
