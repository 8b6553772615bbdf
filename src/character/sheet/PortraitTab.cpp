/*
 * Registers makers for five of the sheet's six tabs; the achievements place stays empty until a
 * maker is added. A tab is built only when its maker is called.
 */
#include "character/sheet/PortraitTab.h"

#include "character/sheet/AttributesTab.h"
#include "character/sheet/EquipmentTab.h"
#include "character/sheet/FosterTab.h"
#include "character/sheet/StatusTab.h"
#include "character/sheet/TitlesTab.h"

namespace nimbo {

PortraitTabs::PortraitTabs() {
    add(SheetTab::attributes, makerOf<AttributesTab>());
    add(SheetTab::equipment, makerOf<EquipmentTab>());
    add(SheetTab::foster, makerOf<FosterTab>());
    add(SheetTab::status, makerOf<StatusTab>());
    add(SheetTab::titles, makerOf<TitlesTab>());
}

}  // namespace nimbo
