#pragma once

namespace nimbo {

/// The bag, the sheet, the item details, the warehouse, the skills and the equipment preview, and what the feature
/// makes for others.
void registerCharacterWindows();

}  // namespace nimbo
