#pragma once

namespace nimbo {

/// The shops, the trading windows and VIP with its top-ups, and the buy dialog and VIP window that other features nest.
void registerShopWindows();

}  // namespace nimbo
