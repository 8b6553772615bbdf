#pragma once

namespace nimbo {

/// The enhancement, wings and soul-star windows.
void registerEquipmentWindows();

}  // namespace nimbo
