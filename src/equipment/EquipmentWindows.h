#pragma once

namespace nimbo {

/// The enhancement window.
void registerEquipmentWindows();

}  // namespace nimbo
