/*
 * Asks the server for the character's attributes and spreads the reply over the sheet's shared
 * records and, for the own player, the equipment map of the game data. The shared records have to
 * be filled before the sheet draws, because drawing reads them from there and not from the reply.
 */
#include "character/sheet/AttributesTab.h"

#include "character/sheet/GamePortrait.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/popup/AskAndWait.h"

namespace nimbo {

AttributesTab::AttributesTab(GamePortrait& sheet) : PortraitTab(sheet, SheetTab::attributes) {
    onReply(msg::playerAttributes, &AttributesTab::onGetPlayerAttCallBack);
}

void AttributesTab::request() {
    askAndWait(msg::playerAttributes, &GameApp::send_Check_Player_Att);
}

void AttributesTab::onGetPlayerAttCallBack(const CharacterSheet& read) {
    GamePortrait& portrait = sheet();
    // This drops the old record and items and what the tabs hold, so it has to precede the two
    // assignments below.
    portrait.clearMemory();
    GameData& data = GameData::getInstance();
    // The same reply describes other players, whose items are not the own equipment.
    if (read.info.playerId == data.playerID) {
        GoodsMap& equipment = data.getGoodsMap(playerGoodsLocationType::equipment);
        for (const GoodsInfo& item : read.worn) {
            if (item.isEmpty) continue;
            if (equipment.GetFromMap(item.slot)) {
                data.chgGoods(playerGoodsLocationType::equipment, item.slot, item);
            } else {
                data.insertGoods(playerGoodsLocationType::equipment, item.slot, item);
            }
        }
    }
    portrait.portraitInfo = read.info;
    portrait.accessories = read.worn;
    // When another tab is showing, the reply still renews the data but leaves the content alone.
    if (shown()) portrait.makePortraitBWH();
    portrait.reportTabsToGuide();
}

}  // namespace nimbo
