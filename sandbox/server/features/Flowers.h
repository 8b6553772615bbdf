#pragma once

#include "sandbox/server/Fields.h"

namespace sandbox {

class Session;
struct Command;
struct Item;

// Flowers for another player, which raise his charm: used from the bag, sent from the flower window, or bought there.

inline constexpr int8_t flowerGift = 1;      ///< The second number of the charm command for a flower.
inline constexpr int8_t flowerPurchase = 6;  ///< The kind of a forge purchase that buys flowers for someone.

bool isFlower(const Item& item);
/// Opens the flower window about the first walker; the flower stays in the bag until it is sent.
void useFlower(Session& session);
/// The charm command of a flower: one from the bag goes to the receiver.
void sendFlower(Session& session, const Command& command);
/// The rest of a forge purchase of flowers: bought with gold and sent at once.
void buyFlowers(Session& session, FieldReader& in);

}  // namespace sandbox
