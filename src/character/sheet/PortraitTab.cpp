#include "character/sheet/PortraitTab.h"

#include "character/sheet/AttributesTab.h"
#include "character/sheet/EquipmentTab.h"
#include "character/sheet/FosterTab.h"
#include "character/sheet/GamePortrait.h"
#include "character/sheet/StatusTab.h"
#include "character/sheet/TitlesTab.h"

namespace nimbo {
namespace {

template <class T>
PortraitTabMaker makerOf() {
    return [](GamePortrait& sheet) { return std::make_unique<T>(sheet); };
}

}  // namespace

bool PortraitTab::shown() const {
    return sheet_.currentTab() == tab_;
}

Node& PortraitTab::content() const {
    return sheet_.content();
}

void PortraitTab::onReply(int16_t messageId, std::function<void(BuffPacket&)> handler) {
    awaitReply(sheet_, messageId, std::move(handler));
}

PortraitTabs::PortraitTabs() {
    add(SheetTab::attributes, makerOf<AttributesTab>());
    add(SheetTab::equipment, makerOf<EquipmentTab>());
    add(SheetTab::foster, makerOf<FosterTab>());
    add(SheetTab::status, makerOf<StatusTab>());
    add(SheetTab::titles, makerOf<TitlesTab>());
}

void PortraitTabs::add(SheetTab tab, PortraitTabMaker maker) {
    makers_[static_cast<int>(tab)] = std::move(maker);
}

}  // namespace nimbo
