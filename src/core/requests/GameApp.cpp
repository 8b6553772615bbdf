/*
 * Turns each call into a packet: a message id, then the call's values in a fixed order. Most
 * builders are one line that hands the id and fields to the local `send`, where the C++ type of a
 * value picks the `writeField` overload and so its width on the wire. The list form of
 * `send_PopUp` instead reads field types at run time, from the leading digit of each text element.
 * Nothing is kept between calls, and replies do not come back through here. The order and types of
 * the arguments are the protocol itself, so a change to either alters the message without a
 * compile error.
 */
#include "core/requests/GameApp.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/net/PublicMsgHandler.h"
#include "platform/DeviceBridge.h"

namespace nimbo {

namespace {

// Goes out as a text field in registration, log-in, the resource check, the player option and the
// top-up request. Its place differs: first in `send_Player_Option`, last in
// `send_Recharge_Common`.
constexpr std::string_view platformName = "android";
// Sent by log-in and the resource check, next to the version their callers pass in. The two are
// separate fields, and this one does not follow the parameter.
constexpr std::string_view clientVersion = "1.00";

// Asks the bridge again at each call, as nothing is cached here. The returned string lives until
// the `send` call it is an argument of has finished, which is long enough for the fields to be
// written.
std::string deviceId() { return deviceBridge().getDeviceID(); }

// The static type decides the width: `int8_t{1}` is one byte, while a bare `1` is an `int` and
// takes four. This is why constants and widened values in the builders name their type. An enum
// does not match and needs a cast.
void writeField(BuffPacket& packet, std::integral auto number) { packet.write(number); }

// Literals such as "0.0" and `std::string` values arrive here too, through their conversion to a
// view.
void writeField(BuffPacket& packet, std::string_view text) { packet.WriteString(text); }

// Five bytes a material: the goods id in four, then the count in one.
void writeField(BuffPacket& packet, const ForgeMaterial& material) {
    packet.WriteInt32(material.goodsId);
    packet.WriteInt8(material.count);
}

// Writes the elements back to back with no count in front. A message that needs the count must
// pass it as a field of its own, as `send_Forgeware_Buy` does. An empty vector writes nothing.
template <class T>
void writeField(BuffPacket& packet, const std::vector<T>& fields) {
    // The element type picks the overload again, so an `int16_t` takes two bytes and a
    // `ForgeMaterial` takes five.
    for (const T& field : fields) writeField(packet, field);
}

// The fold over the comma operator runs from left to right, so fields land in the order they are
// passed. With no fields the fold is empty and the message is its id alone. The builders find this
// function because `GameApp` has no member called `send`; adding one would hide it.
template <class... Fields>
void send(MessageId id, const Fields&... fields) {
    // A fresh packet for each request, so no field of an earlier message can be left in it.
    BuffPacket packet;
    // The id comes before the fields, the same order that `send_PopUp` keeps for its list.
    packet.Allocate(id);
    (writeField(packet, fields), ...);
    // Must stay after the fold: a field written later would not be in the packet when it is handed
    // over.
    packet.SendData();
}

/// The number that follows the first character of a list command's element; 0 when there is none.
int64_t numberOf(const std::string& element) {
    // The first character is skipped unread. "#1203" gives 1203 and "4-25" gives -25; parsing
    // stops at the first character that does not belong to the number, so "412x" gives 12. An
    // element of one character leaves only the terminator to parse, which gives 0, as does text
    // without digits. Numbers beyond 64 bits are clamped to the nearest limit.
    return element.empty() ? 0 : std::strtoll(element.c_str() + 1, nullptr, 10);
}

// Writes one field whose type is its leading digit. For example "47001" becomes the 32-bit number
// 7001 and "3300" the 16-bit number 300.
void writeListField(BuffPacket& packet, const std::string& element) {
    // Worked out before the type is known. For the two text types the result is simply not used.
    const int64_t number = numberOf(element);
    // Reading index 0 of an empty string is allowed and yields the null character, so an empty
    // element falls to the default and writes nothing.
    switch (element[0]) {
        // Any number but 0 counts as true: "01" and "07" both do, while "00" and a lone "0" are
        // false.
        case '0': return packet.Writebool(number != 0);
        // The cast keeps the low eight bits, so a value must lie between -128 and 127 to arrive
        // unchanged: "2200" would go out as -56. The 16-bit and 32-bit cases narrow in the same
        // way.
        case '2': return packet.WriteInt8(static_cast<int8_t>(number));
        case '3': return packet.WriteInt16(static_cast<int16_t>(number));
        case '4': return packet.WriteInt32(static_cast<int32_t>(number));
        case '5': return packet.WriteInt64(number);
        // Types 1 and 6 are written alike, as the text after the digit: "1abc" sends "abc". A lone
        // digit sends an empty string, as `substr(1)` is still valid when the length is 1.
        case '1':
        case '6': return packet.WriteString(element.substr(1));
        // An unknown type adds no bytes and reports nothing, so the fields after it move up in the
        // payload.
        default: return;
    }
}

}  // namespace

// The id stands last in the list but is needed first, so the list is read from its end and then
// from its start. As an example, {"47001", "15", "#300"} makes message 300 with the 32-bit number
// 7001 and the text "5".
void GameApp::send_PopUp(const std::vector<std::string>& listCommand) {
    // Guards both uses of the end of the list below: `back()` needs an element, and `size() - 1`
    // would wrap round on an empty list.
    if (listCommand.empty()) return;

    BuffPacket packet;
    packet.Allocate(static_cast<MessageId>(numberOf(listCommand.back())));
    // Leaves the last element out, since it is the id and not a field. A list of one element gives
    // an empty span and a message without fields.
    for (const auto& element : std::span(listCommand).first(listCommand.size() - 1)) writeListField(packet, element);
    // Reaches the listener directly, and the listener works on the main thread, so this builder
    // must be called there. The overlay is told which id was sent before the request is queued.
    PublicMsgHandler::getInstance().listener.showWait(packet.id());
    packet.SendData();
}

// The version here is the fixed text "0.0"; `send_Login` instead forms its text from a parameter.
void GameApp::send_Regist(std::string_view account, std::string_view password) {
    send(msg::registerAccount, account, password, platformName, "0.0", deviceId());
}
// The version travels twice, first as a byte and then as text with ".0" added: 3 is sent as the
// byte 3 and the string "3.0".
void GameApp::send_Login(std::string_view account, std::string_view password, std::string_view server, int8_t version,
                         int8_t option, std::string_view extra) {
    // The two constants are typed in place to hold their widths, one byte for the 1 and two for
    // the 0. Written as plain literals they would take four bytes each and shift the fields behind
    // them.
    send(msg::login, account, password, version, fmt::format("{}.0", int{version}), clientVersion, platformName,
         int8_t{1}, server, int16_t{0}, option, extra, deviceId());
}
void GameApp::send_ServerList(std::string_view channel) { send(msg::serverList, channel); }
void GameApp::send_User_Register_Quick() { send(msg::quickRegister); }
// Gives the same message as the text form of `send_PopUp`: one id and one string. Neither shows
// the wait overlay.
void GameApp::send_ComUI_Login(std::string_view command) { send(msg::uiCommand, command); }
void GameApp::send_PopUp(std::string_view command) { send(msg::uiCommand, command); }
void GameApp::send_Res(std::string_view version) {
    send(msg::resourceVersion, version, clientVersion, platformName, deviceId());
}
void GameApp::send_Create_Role(std::string_view sessionId, int32_t userId, std::string_view name, int8_t career,
                               int8_t sex) {
    send(msg::createRole, sessionId, userId, name, career, sex);
}
void GameApp::send_CheckIn(std::string_view sessionId, int32_t playerId, int8_t line) {
    send(msg::checkIn, sessionId, playerId, line);
}
void GameApp::send_Player_Option(int16_t width, int16_t height) {
    send(msg::playerOption, platformName, width, height);
}
void GameApp::send_Regist_RanNickName(int8_t sex) { send(msg::randomName, sex); }
void GameApp::send_Check_Player_Att() { send(msg::playerAttributes); }
// Shares its id with the form that takes no argument; only the four bytes of the player id tell
// the two payloads apart.
void GameApp::send_Check_Player_Att(int32_t playerId) { send(msg::playerAttributes, playerId); }
void GameApp::send_Social_AddCharm(int32_t playerId) { send(msg::addCharm, playerId); }
void GameApp::send_Player_Cultivate(int8_t mode) { send(msg::cultivate, mode); }
void GameApp::send_Player_Cultivate_Save(int8_t choice) { send(msg::cultivateSave, choice); }
void GameApp::send_Player_Cultivate_Open() { send(msg::cultivateView); }
void GameApp::send_Check_Player_Att_Knapsack() { send(msg::bagAttributes); }
// The map id leads here, while in `send_Request_Data` it follows the one-byte stage.
void GameApp::send_Request_Switch(int32_t mapId, int8_t portal) { send(msg::mapSwitch, mapId, portal); }
void GameApp::send_Request_Data(int8_t stage, int32_t mapId) { send(msg::mapData, stage, mapId); }
void GameApp::send_Open_Knapsack(int8_t action, int16_t screenId) { send(msg::bagView, action, screenId); }
// Six bytes: two for each coordinate and one each for direction and state.
void GameApp::send_Request_Upload(int16_t x, int16_t y, int8_t direction, int8_t state) {
    send(msg::positionUpload, x, y, direction, state);
}
void GameApp::send_ControlPanel_Init_End() { send(msg::hudReady); }
void GameApp::send_Key_Set(int8_t slot, int8_t action, int32_t skillId, int16_t value) {
    send(msg::skillKeySet, slot, action, skillId, value);
}
void GameApp::send_Lable_List() { send(msg::titleList); }
void GameApp::send_Lable_Update(int8_t action, int16_t titleId) { send(msg::titleUpdate, action, titleId); }
void GameApp::send_Buff_List() { send(msg::buffList); }
void GameApp::send_SystemTime() { send(msg::systemTime); }
void GameApp::send_Get_ServerData() { send(msg::serverData); }
// Chooses between two messages with different layouts. The target id comes in as 16 bits and is
// widened to 32 in both.
void GameApp::send_Action_Attack(int16_t targetId, uint8_t targetKind, int16_t skillId, int8_t direction, int16_t x,
                                 int16_t y) {
    // Direction and position are dropped on this path. Target 12 of kind 1 is sent as the byte 1,
    // the 32-bit number 12 and a zero byte, six bytes in all.
    if (skillId == 0) return send(msg::attack, targetKind, int32_t{targetId}, int8_t{0});
    // The skill id leads and is widened to four bytes as well, which makes a payload of 14: 4 + 1
    // + 4 + 1 + 2 + 2. A negative skill id also takes this path, since only 0 is tested for.
    send(msg::skillAttack, int32_t{skillId}, targetKind, int32_t{targetId}, direction, x, y);
}
void GameApp::send_Request_Npc(int32_t npcId, int16_t option) { send(msg::npcTalk, npcId, option); }
void GameApp::send_PKstatus(int8_t mode) { send(msg::pkStatus, mode); }
void GameApp::send_Social_Friends(int8_t kind) { send(msg::friendList, kind); }
void GameApp::send_Social_RelationOperate(int8_t kind, int8_t action, int32_t playerId) {
    send(msg::relationOperate, kind, action, playerId);
}
// Unlike `send_Social_RelationOperate`, this message has no kind in front of the action.
void GameApp::send_Social_RelationShield(int8_t action, int32_t playerId) {
    send(msg::relationShield, action, playerId);
}
void GameApp::send_Social_NearPlays(int8_t kind, int8_t page) { send(msg::nearbyPlayers, kind, page); }
void GameApp::send_ShopView(int32_t shopId) { send(msg::shopView, shopId); }
void GameApp::send_ShopBuy(int32_t shopId, int32_t goodsId, int8_t count) {
    send(msg::shopBuy, shopId, goodsId, count);
}
// The slot takes four bytes here, but two in the item and storage requests. Narrowing it to match
// them would move the count.
void GameApp::send_ShopSale(int32_t goodsId, int32_t slot, int8_t count) { send(msg::shopSell, goodsId, slot, count); }
void GameApp::send_Mail_Query() { send(msg::mailQuery); }
void GameApp::send_Mail_Box() { send(msg::mailBox); }
void GameApp::send_Mail_Oper(int8_t action, int32_t mailId) { send(msg::mailOperate, action, mailId); }
void GameApp::send_Mail_Del() { send(msg::mailDelete); }
void GameApp::send_Item_Use(int32_t goodsId, int16_t slot) { send(msg::itemUse, goodsId, slot); }
void GameApp::send_ItemSort() { send(msg::bagSort); }
void GameApp::send_ItemSplit(int32_t goodsId, int16_t slot, int8_t count) {
    send(msg::itemSplit, goodsId, slot, count);
}
void GameApp::send_Item_Equip(int32_t goodsId, int16_t slot) { send(msg::itemEquip, goodsId, slot); }
void GameApp::send_Item_UnEquip(int32_t goodsId) { send(msg::itemUnequip, goodsId); }
// Always 11 bytes: the slot, goods id and owner id are written whatever the location is, so a
// caller fills in those it has no use for.
void GameApp::send_Item_View(int8_t location, int16_t slot, int32_t goodsId, int32_t ownerId) {
    send(msg::itemView, location, slot, goodsId, ownerId);
}
void GameApp::send_OnlineGift_View() { send(msg::onlineGiftView); }
void GameApp::send_OnlineGift_Get() { send(msg::onlineGiftGet); }
void GameApp::send_Gift_Firsttopup_View() { send(msg::firstTopUpView); }
void GameApp::send_RequestStorage() { send(msg::storageView); }
void GameApp::send_StorageStore(int32_t goodsId, int16_t slot) { send(msg::storageStore, goodsId, slot); }
void GameApp::send_StorageGet(int32_t goodsId, int16_t slot) { send(msg::storageTake, goodsId, slot); }
void GameApp::send_StorageSort() { send(msg::storageSort); }
void GameApp::send_StorageSplit(int32_t goodsId, int16_t slot, int8_t count) {
    send(msg::storageSplit, goodsId, slot, count);
}
void GameApp::send_StorageExpand(int8_t action) { send(msg::storageExpand, action); }
void GameApp::send_Equip_LvupData(int8_t kind, int32_t goodsId, int8_t option) {
    send(msg::equipLevelUpData, kind, goodsId, option);
}
void GameApp::send_Equip_Lvup(int32_t goodsId, int16_t slot) { send(msg::equipLevelUp, goodsId, slot); }
// The six fields are written for every view type, 13 bytes in total; none is left out when it does
// not apply.
void GameApp::send_Forgeware_View(int8_t viewType, int8_t flag, int32_t goodsId, int16_t slot, int32_t otherGoodsId,
                                  int8_t option) {
    send(msg::forgeView, viewType, flag, goodsId, slot, otherGoodsId, option);
}
void GameApp::send_Equip_RefineData(int8_t kind, int32_t goodsId) { send(msg::equipRefineData, kind, goodsId); }
void GameApp::send_Equip_Refine(int32_t goodsId, int16_t slot, int8_t option) {
    send(msg::equipRefine, goodsId, slot, option);
}
// The count is written as one signed byte, so the list may hold at most 127 materials. With 3
// materials the payload is 1 + 4 + 1 + 3 * 5 = 21 bytes; with none it ends after a count of 0.
void GameApp::send_Forgeware_Buy(int8_t kind, int32_t goodsId, const std::vector<ForgeMaterial>& materials) {
    send(msg::forgeBuy, kind, goodsId, static_cast<int8_t>(materials.size()), materials);
}
void GameApp::send_Equip_BaptizeData(int8_t kind, int32_t goodsId) { send(msg::equipBaptizeData, kind, goodsId); }
void GameApp::send_Equip_BaptizeActive(int32_t goodsId, int8_t option) {
    send(msg::equipBaptizeActivate, goodsId, option);
}
// The four locks are separate bytes in a fixed order, not a bit mask, and are sent even when they
// are zero.
void GameApp::send_Equip_Baptize(int32_t goodsId, int8_t mode, int8_t lock1, int8_t lock2, int8_t lock3, int8_t lock4) {
    send(msg::equipBaptize, goodsId, mode, lock1, lock2, lock3, lock4);
}
void GameApp::send_Equip_BaptizeSave(int32_t goodsId, int8_t choice) { send(msg::equipBaptizeSave, goodsId, choice); }
void GameApp::send_Equip_InheritData(int8_t kind, int32_t goodsId, int32_t otherGoodsId) {
    send(msg::equipInheritData, kind, goodsId, otherGoodsId);
}
void GameApp::send_Equip_Inherit(int32_t goodsId, int32_t otherGoodsId, int8_t option) {
    send(msg::equipInherit, goodsId, otherGoodsId, option);
}
void GameApp::send_Equip_SyntheticData(int8_t kind, int32_t goodsId, int8_t option) {
    send(msg::equipSynthesisData, kind, goodsId, option);
}
// The goods id comes before the kind here, the reverse of `send_Equip_SyntheticData`.
void GameApp::send_Equip_Synthetic(int32_t goodsId, int8_t kind, int8_t option) {
    send(msg::equipSynthesis, goodsId, kind, option);
}
void GameApp::send_Equip_QualityUp(int32_t goodsId) { send(msg::equipQualityUp, goodsId); }
void GameApp::send_Equip_StoneData(int8_t kind, int32_t goodsId) { send(msg::gemInlayData, kind, goodsId); }
void GameApp::send_Equip_StoneAdd(int32_t goodsId, int16_t slot, int8_t hole) {
    send(msg::gemInlay, goodsId, slot, hole);
}
void GameApp::send_Equip_StoneOut(int32_t goodsId, int8_t hole) { send(msg::gemRemove, goodsId, hole); }
void GameApp::send_Stone_SyntheticData(int8_t kind, int16_t slot, int8_t option) {
    send(msg::gemSynthesisData, kind, slot, option);
}
void GameApp::send_Stone_Synthetic(int16_t slot, int8_t option) { send(msg::gemSynthesis, slot, option); }
void GameApp::send_Stone_PureData(int8_t kind, int16_t slot) { send(msg::gemPurifyData, kind, slot); }
void GameApp::send_Stone_Pure(int16_t slot, int16_t otherSlot, int8_t option) {
    send(msg::gemPurify, slot, otherSlot, option);
}
void GameApp::send_PureStone_SyntheticData(int8_t kind, int16_t slot) { send(msg::pureGemSynthesisData, kind, slot); }
void GameApp::send_PureStone_Synthetic(int16_t slot, int8_t option) { send(msg::pureGemSynthesis, slot, option); }
// An unsigned 16-bit id, so values from 32768 to 65535 are passed without turning negative.
void GameApp::send_Collection_Pickup(uint16_t collectId) { send(msg::collectPickUp, collectId); }
void GameApp::send_WingsStr_Data() { send(msg::wingsStrengthenData); }
void GameApp::send_WingsStr_Opr() { send(msg::wingsStrengthen); }
void GameApp::send_WingsSunReal_Data() { send(msg::wingsSunRealData); }
void GameApp::send_WingsSunReal_Opr() { send(msg::wingsSunReal); }
void GameApp::send_Rank_List(int8_t kind) { send(msg::rankList, kind); }
void GameApp::send_Rank_ChallengeView() { send(msg::rankChallengeView); }
void GameApp::send_Rank_Challenge(int16_t rank) { send(msg::rankChallenge, rank); }
void GameApp::send_Rank_ChallengeAddTimes() { send(msg::rankChallengeAddTimes); }
void GameApp::send_Vip_View() { send(msg::vipView); }
void GameApp::send_Vip_Gift() { send(msg::vipGiftList); }
void GameApp::send_Vip_GiftGet() { send(msg::vipGiftGet); }
void GameApp::send_Update_Ins() { send(msg::announcement); }
void GameApp::send_Vip_GiftView() { send(msg::vipGiftView); }
void GameApp::send_Sign_View() { send(msg::signInView); }
void GameApp::send_Sign_Get(int8_t kind, int8_t index) { send(msg::signInGet, kind, index); }
void GameApp::send_PetView() { send(msg::petList); }
void GameApp::send_PetWar(int32_t petId, int32_t otherPetId) { send(msg::petFight, petId, otherPetId); }
void GameApp::send_PetRelease(int32_t petId) { send(msg::petRelease, petId); }
void GameApp::send_PetReset() { send(msg::petReset); }
void GameApp::send_PetTraining(int32_t petId, int8_t mode) { send(msg::petTraining, petId, mode); }
void GameApp::send_PetRename(int32_t petId, std::string_view name) { send(msg::petRename, petId, name); }
void GameApp::send_PetFeed(int32_t petId, int16_t slot) { send(msg::petFeed, petId, slot); }
void GameApp::send_PetXP() { send(msg::petExperience); }
void GameApp::send_PetCultivate(int32_t petId, int8_t mode) { send(msg::petCultivate, petId, mode); }
// The choice comes before the pet id, although `send_PetCultivate` puts the pet id first.
void GameApp::send_PetCultivate_Save(int8_t choice, int32_t petId) { send(msg::petCultivateSave, choice, petId); }
void GameApp::send_PetBook_View(int8_t page) { send(msg::petBookView, page); }
void GameApp::send_PetBook_Active(int32_t entryId) { send(msg::petBookActivate, entryId); }
void GameApp::send_PetBook_PackAdd() { send(msg::petSlotAdd); }
void GameApp::send_PetEvolution_View(int32_t petId) { send(msg::petEvolutionView, petId); }
void GameApp::send_PetEvolution_ModelChg(int32_t petId, int8_t model) { send(msg::petModelChange, petId, model); }
void GameApp::send_Pet_QualityData(int32_t petId) { send(msg::petQualityData, petId); }
void GameApp::send_Mission_List() { send(msg::questList); }
void GameApp::send_Achive_View() { send(msg::achievementView); }
void GameApp::send_Achive_Get(int16_t achievementId) { send(msg::achievementGet, achievementId); }
void GameApp::send_Map_Path(int8_t kind, int32_t targetId, int32_t extra) { send(msg::mapPath, kind, targetId, extra); }
void GameApp::send_Map_Mini_Info(int32_t mapId) { send(msg::villageInfo, mapId); }
void GameApp::send_RB_Post() { send(msg::merchantPost); }
void GameApp::send_RB_Cancel() { send(msg::merchantCancel); }
// The target id is written for every channel, so the text starts after the same five bytes each
// time.
void GameApp::send_Chat(int8_t channel, int32_t targetId, std::string_view text) {
    send(msg::chat, channel, targetId, text);
}
void GameApp::send_Chat_Insert() { send(msg::chatInsertList); }
void GameApp::send_Guide(int16_t step, int8_t subStep) { send(msg::guide, step, subStep); }
void GameApp::send_Ld_Step_View(int8_t kind) { send(msg::wheelView, kind); }
void GameApp::send_Ld_Step_Exe() { send(msg::wheelSpin); }
void GameApp::send_Ld_Step_End() { send(msg::wheelEnd); }
void GameApp::send_Tresure_Get() { send(msg::treasureGet); }
void GameApp::send_LuckyBox_View() { send(msg::luckyBoxView); }
void GameApp::send_LuckyBox_Option() { send(msg::luckyBoxOpen); }
void GameApp::send_SevenDayGiftView() { send(msg::sevenDayGiftView); }
void GameApp::send_GetSevenDayGift() { send(msg::sevenDayGiftGet); }
void GameApp::send_Ld_Sg_View() { send(msg::silverExchangeView); }
void GameApp::send_Ld_Sg_Get() { send(msg::silverExchangeGet); }
void GameApp::send_FundView() { send(msg::fundView); }
void GameApp::send_FundLevel() { send(msg::levelFundView); }
// The level has two bytes here; `send_GiftLevelGet` sends its level in one.
void GameApp::send_FundLevelGet(int16_t level, int8_t kind) { send(msg::levelFundGet, level, kind); }
void GameApp::send_Smash_Egg() { send(msg::smashEgg); }
void GameApp::send_OpenMultiGift(int8_t index) { send(msg::multiGiftOpen, index); }
void GameApp::send_Ld_Stone_Exe(int8_t chest) { send(msg::gemDraw, chest); }
void GameApp::send_Ld_Stone_View() { send(msg::gemDrawView); }
void GameApp::send_Active_View(int8_t kind) { send(msg::activityView, kind); }
void GameApp::send_Active_Gift_Get(int16_t giftId) { send(msg::activityGiftGet, giftId); }
void GameApp::send_Active_Path(int16_t activityId) { send(msg::activityPath, activityId); }
void GameApp::send_Active_Lastest() { send(msg::latestActivities); }
void GameApp::send_GiftLevel() { send(msg::levelGiftList); }
void GameApp::send_GiftLevelGet(int8_t level) { send(msg::levelGiftGet, level); }
void GameApp::send_Question_View() { send(msg::quizView); }
void GameApp::send_Question_Answer(int8_t question, int8_t answer) { send(msg::quizAnswer, question, answer); }
void GameApp::send_Duplicate_Statistics() { send(msg::dungeonStatistics); }
void GameApp::send_Duplicate_Ld() { send(msg::dungeonLottery); }
void GameApp::send_Instance_Colosseum(int8_t kind, int8_t stage) { send(msg::colosseumInfo, kind, stage); }
void GameApp::send_Duplicate_Clear() { send(msg::dungeonClear); }
void GameApp::send_Duplicate_Team(int8_t kind) { send(msg::teamDungeonList, kind); }
void GameApp::send_Duplicate_TeamView(int32_t dungeonId) { send(msg::teamDungeonView, dungeonId); }
void GameApp::send_Duplicate_TeamSignUp(int32_t dungeonId) { send(msg::teamDungeonSignUp, dungeonId); }
void GameApp::send_Duplicate_TeamQuit(int32_t dungeonId) { send(msg::teamDungeonQuit, dungeonId); }
void GameApp::send_Duplicate_TeamJoin(int32_t teamId) { send(msg::teamJoin, teamId); }
void GameApp::send_Duplicate_TeamAutoJoin(int32_t dungeonId) { send(msg::teamAutoJoin, dungeonId); }
void GameApp::send_Duplicate_TeamInfo() { send(msg::teamInfo); }
void GameApp::send_Duplicate_TeamInvite(int32_t targetId) { send(msg::teamInvite, targetId); }
void GameApp::send_Hang_Request() { send(msg::autoCombatRequest); }
// The options come first and the flag straight after them. Three options make 3 * 2 + 1 = 7 bytes,
// so the flag's place depends on how many were passed.
void GameApp::send_Hang_Option(const std::vector<int>& options, int8_t flag) {
    // Copied into 16-bit elements because the element type sets the width: the `int` values would
    // otherwise take four bytes each. An option must fit between -32768 and 32767 to arrive
    // unchanged.
    send(msg::autoCombatOptions, std::vector<int16_t>(options.begin(), options.end()), flag);
}
void GameApp::send_Hang_Over() { send(msg::autoCombatEnd); }
void GameApp::send_Hang_MonsterFind() { send(msg::autoCombatFindMonster); }
void GameApp::send_Hang_AutoQuick() { send(msg::autoCombatQuick); }
void GameApp::send_Guide_InstanceDialogue(int8_t kind) { send(msg::dungeonDialogue, kind); }
void GameApp::send_Guide_InstanceDialogue_End(int8_t kind) { send(msg::dungeonDialogueEnd, kind); }
void GameApp::send_Menu() { send(msg::featureMenu); }
void GameApp::send_GiftBubble_End(int32_t score) { send(msg::giftBubbleEnd, score); }
void GameApp::send_Instance_Chest() { send(msg::dungeonChest); }
void GameApp::send_Duplicate_TeamDetailInfo(int32_t dungeonId) { send(msg::teamDungeonDetail, dungeonId); }
void GameApp::send_Instance_GetTimes(int32_t dungeonId) { send(msg::goldDungeonTimes, dungeonId); }
void GameApp::send_Instance_Tower_Enter(int8_t kind, int8_t stage) { send(msg::towerEnter, kind, stage); }
void GameApp::send_Instance_Tower_Reset() { send(msg::towerReset); }
void GameApp::send_Instance_Tower_Point(int8_t point) { send(msg::towerPoint, point); }
void GameApp::send_Instance_Arena_List() { send(msg::arenaList); }
void GameApp::send_Instance_Arena_Join(int8_t kind, int16_t roomId) { send(msg::arenaJoin, kind, roomId); }
void GameApp::send_Instance_Arena_View(int8_t kind, int16_t roomId) { send(msg::arenaView, kind, roomId); }
// Carries the kind alone. The room id is part of the join and view requests only.
void GameApp::send_Instance_Arena_Enter(int8_t kind) { send(msg::arenaEnter, kind); }
void GameApp::send_Instance_Arena_Quit() { send(msg::arenaQuit); }
void GameApp::send_Instance_Arena_Invite() { send(msg::arenaInvite); }
void GameApp::send_Instance_War_View() { send(msg::arenaWarView); }
void GameApp::send_PIPE_SWITCH_LIST() { send(msg::lineList); }
void GameApp::send_PIPE_SWITCH(int8_t line) { send(msg::lineSwitch, line); }
void GameApp::send_Fitting_Room(int8_t kind, int32_t goodsId, int32_t secondId, int32_t thirdId, int16_t slot,
                                int16_t otherSlot) {
    send(msg::fittingRoom, kind, goodsId, secondId, thirdId, slot, otherSlot);
}
// The call `send_Conf_List(1, 2)` writes 2 and then 1. Both are single bytes, so the compiler
// would not notice if the order were put right by mistake.
void GameApp::send_Conf_List(int8_t first, int8_t second) { send(msg::guildList, second, first); }
void GameApp::send_Conf_Members(int8_t page) { send(msg::guildMembers, page); }
void GameApp::send_Conf_Request(int32_t guildId) { send(msg::guildApply, guildId); }
void GameApp::send_Conf_Apply_List(int8_t page) { send(msg::guildApplicants, page); }
void GameApp::send_Conf_Argee(int32_t firstId, int32_t secondId) { send(msg::guildAccept, firstId, secondId); }
void GameApp::send_Conf_Refuse(int32_t firstId, int32_t secondId) { send(msg::guildRefuse, firstId, secondId); }
void GameApp::send_Conf_Officer(int32_t playerId, int8_t office) { send(msg::guildOffice, playerId, office); }
void GameApp::send_Conf_Info(int32_t guildId) { send(msg::guildInfo, guildId); }
void GameApp::send_Conf_Modify(std::string_view notice) { send(msg::guildNotice, notice); }
void GameApp::send_Conf_Dissolute() { send(msg::guildDissolve); }
void GameApp::send_Conf_Contribute(int8_t kind, int32_t amount) { send(msg::guildContribute, kind, amount); }
void GameApp::send_Conf_AllInfo() { send(msg::guildAllInfo); }
void GameApp::send_Conf_Demise(int32_t playerId) { send(msg::guildHandOver, playerId); }
void GameApp::send_Conf_Mission() { send(msg::guildMissions); }
void GameApp::send_Conf_Impeach() { send(msg::guildImpeach); }
void GameApp::send_ConfInstance_Enter() { send(msg::guildStationEnter); }
// The platform name is added here and is not the caller's to pass.
void GameApp::send_Recharge_Common(int8_t kind, int8_t option) { send(msg::recharge, kind, option, platformName); }
void GameApp::send_Recharge_CommonView() { send(msg::rechargeView); }

}  // namespace nimbo
