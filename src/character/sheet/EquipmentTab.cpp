/*
 * Fills the sheet from two sources: the server sends the character's record, while the worn items
 * are copied from the equipment map that the client already holds. Its request also brings up the
 * bag beside the sheet and asks for the bag's view, so the reply here draws just the left half.
 */
#include "character/sheet/EquipmentTab.h"

#include "character/sheet/GamePortrait.h"
#include "character/sheet/PortraitLeftPanel.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/AskAndWait.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

/// Where the bag's frame meets the right half of the sheet's content.
constexpr Point bagBesideSheet{237, 3};
constexpr int16_t bagScreen = 6;

}  // namespace

EquipmentTab::EquipmentTab(GamePortrait& sheet) : PortraitTab(sheet, SheetTab::equipment) {
    onReply(msg::bagAttributes, &readBagAttributes, &EquipmentTab::onGetPlayerAttKnapsackCallBack);
}

void EquipmentTab::request() {
    askAndWait(msg::bagAttributes, &GameApp::send_Check_Player_Att_Knapsack);
    gotoKnapsack(sheet().position() + bagBesideSheet, true);
    askAndWait(msg::bagView, &GameApp::send_Open_Knapsack, 0, bagScreen);
}

void EquipmentTab::onGetPlayerAttKnapsackCallBack(const PortraitInfo& info) {
    GamePortrait& portrait = sheet();
    portrait.clearMemory();
    portrait.portraitInfo = info;
    const auto worn = GameData::getInstance().getGoodsMap(playerGoodsLocationType::equipment).snapshot();
    // An equipment slot gets its record even when nothing is worn there. The sheet's item events
    // look a record up by slot and ignore a slot that has none, so a missing record could not be
    // filled later.
    for (int16_t slot : equipmentSlots) {
        GoodsInfo record{.slot = slot};
        if (const auto found = worn.find(slot); found != worn.end()) {
            record.cellState = CellState::open;
            record.isEmpty = false;
            goodsInfoAttCpy(record, found->second);
        }
        portrait.accessories.push_back(std::move(record));
    }
    if (shown()) portrait.makePortraitBWH();
}

}  // namespace nimbo
