#pragma once

namespace nimbo {

/// Every window of the equipment: the enhancement, the gems and their draw, the wings and the soul stars.
void registerEquipmentWindows();

}  // namespace nimbo
