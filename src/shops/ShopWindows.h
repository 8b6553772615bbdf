#pragma once

namespace nimbo {

/// The NPC shop, the cash shop and VIP with its top-up, and the buy dialog and VIP window that other features nest.
void registerShopWindows();

}  // namespace nimbo
