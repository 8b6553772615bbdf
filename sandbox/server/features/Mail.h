#pragma once

#include <cstdint>

namespace sandbox {

class Session;
struct Item;

/// The goods attached to one of the player's mails, by the goods' id; null when no mail carries them.
const Item* mailGoods(Session& session, int32_t goodsId);

}  // namespace sandbox
