/*
 * Gives the rest of the game one static call for each kind of request to the server. A call packs
 * its arguments and queues the message; it returns before any answer, and apart from `sendCommand`
 * it returns nothing. Interface actions take another path: `sendCommand` has `uiCommand` form a
 * text, which goes out through the text form of `send_PopUp`, while a pop-up's ready-made list
 * goes through the vector form. The class holds no data, so calls depend on each other only
 * through the order in which they are queued.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/requests/UiCommand.h"
#include "core/wire/MessageIds.h"

namespace nimbo {

// Used only as an element of the list given to `send_Forgeware_Buy`. The fields are written one by
// one, so padding in the struct never reaches the wire.
struct ForgeMaterial {
    int32_t goodsId = 0;
    // One signed byte on the wire, so 127 is the most a single entry can ask for.
    int8_t count = 0;
};

/// One builder a request. A parameter's type is its width on the wire. Builders only queue: a caller that wants the
/// wait overlay shows it first.
class GameApp {
public:
    // There is no state to construct: the members are static and are called on the class itself.
    GameApp() = delete;

    /// Sends `uiCommand(id, arguments...)`. False, with nothing sent, when a `TypedText` is refused.
    template <class... Args>
    static bool sendCommand(int id, const Args&... arguments) {
        // Empty when `uiCommand` refuses an argument. The result is kept so that the sending and
        // the return value rest on the same outcome.
        const std::optional<std::string> command = uiCommand(id, arguments...);
        // A `std::string` converts to a view but not to a vector of strings, so this picks the
        // text form, which does not show the wait overlay.
        if (command) send_PopUp(*command);
        // True means that the command was handed over for sending, not that the server received or
        // accepted it.
        return command.has_value();
    }

    /// A pop-up button's list command, split at "&": fields led by a digit for their type, then one character and the
    /// message id. This builder alone shows the wait overlay.
    static void send_PopUp(const std::vector<std::string>& listCommand);

    // Accounts and log-in
    static void send_Regist(std::string_view account, std::string_view password);
    // Account, password and server are neighbours of the same type, as are version and option, so
    // swapped arguments compile without a warning.
    static void send_Login(std::string_view account, std::string_view password, std::string_view server, int8_t version,
                           int8_t option, std::string_view extra);
    static void send_ServerList(std::string_view channel);
    static void send_User_Register_Quick();
    static void send_ComUI_Login(std::string_view command);
    // Takes a finished command as a single string and sends it unparsed. Splitting at "&" and
    // typed fields belong to the vector form alone.
    static void send_PopUp(std::string_view command);
    static void send_Res(std::string_view version);

    // The role, the map and combat
    static void send_Create_Role(std::string_view sessionId, int32_t userId, std::string_view name, int8_t career,
                                 int8_t sex);
    static void send_CheckIn(std::string_view sessionId, int32_t playerId, int8_t line);
    /// The screen's size in pixels.
    static void send_Player_Option(int16_t width, int16_t height);
    static void send_Regist_RanNickName(int8_t sex);
    static void send_Check_Player_Att();
    // Asks about the player named by the id. Passing 0 is not the same as leaving the argument
    // out: the id is still written, as four zero bytes.
    static void send_Check_Player_Att(int32_t playerId);
    static void send_Social_AddCharm(int32_t playerId);
    static void send_Player_Cultivate(int8_t mode);
    static void send_Player_Cultivate_Save(int8_t choice);
    static void send_Player_Cultivate_Open();
    static void send_Check_Player_Att_Knapsack();
    static void send_Request_Switch(int32_t mapId, int8_t portal);
    // Arguments convert between integer types silently, so calling this in the order of
    // `send_Request_Switch` would compile and cut the map id down to one byte.
    static void send_Request_Data(int8_t stage, int32_t mapId);
    static void send_Open_Knapsack(int8_t action, int16_t screenId);
    // Coordinates are whole 16-bit numbers, so a caller that works in fractions or a larger range
    // must convert them first.
    static void send_Request_Upload(int16_t x, int16_t y, int8_t direction, int8_t state);
    static void send_ControlPanel_Init_End();
    static void send_Key_Set(int8_t slot, int8_t action, int32_t skillId, int16_t value);
    static void send_Lable_List();
    static void send_Lable_Update(int8_t action, int16_t titleId);
    static void send_Buff_List();
    static void send_SystemTime();
    static void send_Get_ServerData();
    /// Skill 0 is the plain attack, which carries no position.
    static void send_Action_Attack(int16_t targetId, uint8_t targetKind, int16_t skillId, int8_t direction, int16_t x,
                                   int16_t y);
    static void send_Request_Npc(int32_t npcId, int16_t option);
    static void send_PKstatus(int8_t mode);

    // Friends, shops and mail
    static void send_Social_Friends(int8_t kind);
    static void send_Social_RelationOperate(int8_t kind, int8_t action, int32_t playerId);
    static void send_Social_RelationShield(int8_t action, int32_t playerId);
    static void send_Social_NearPlays(int8_t kind, int8_t page);
    static void send_ShopView(int32_t shopId);
    // The count is a signed byte, so one request covers at most 127 pieces; an `int` variable
    // holding 200 would be narrowed to -56 at the call.
    static void send_ShopBuy(int32_t shopId, int32_t goodsId, int8_t count);
    static void send_ShopSale(int32_t goodsId, int32_t slot, int8_t count);
    static void send_Mail_Query();
    static void send_Mail_Box();
    static void send_Mail_Oper(int8_t action, int32_t mailId);
    static void send_Mail_Del();

    // Items, gifts and the warehouse
    static void send_Item_Use(int32_t goodsId, int16_t slot);
    static void send_ItemSort();
    static void send_ItemSplit(int32_t goodsId, int16_t slot, int8_t count);
    static void send_Item_Equip(int32_t goodsId, int16_t slot);
    static void send_Item_UnEquip(int32_t goodsId);
    static void send_Item_View(int8_t location, int16_t slot, int32_t goodsId, int32_t ownerId);
    static void send_OnlineGift_View();
    static void send_OnlineGift_Get();
    static void send_Gift_Firsttopup_View();
    static void send_RequestStorage();
    static void send_StorageStore(int32_t goodsId, int16_t slot);
    static void send_StorageGet(int32_t goodsId, int16_t slot);
    static void send_StorageSort();
    static void send_StorageSplit(int32_t goodsId, int16_t slot, int8_t count);
    static void send_StorageExpand(int8_t action);

    // Equipment, gems and wings
    static void send_Equip_LvupData(int8_t kind, int32_t goodsId, int8_t option);
    static void send_Equip_Lvup(int32_t goodsId, int16_t slot);
    static void send_Forgeware_View(int8_t viewType, int8_t flag, int32_t goodsId, int16_t slot, int32_t otherGoodsId,
                                    int8_t option);
    static void send_Equip_RefineData(int8_t kind, int32_t goodsId);
    static void send_Equip_Refine(int32_t goodsId, int16_t slot, int8_t option);
    // Keep the list to 127 entries, the limit of its one-byte count. The materials are written
    // during the call, so the vector need not outlive it.
    static void send_Forgeware_Buy(int8_t kind, int32_t goodsId, const std::vector<ForgeMaterial>& materials);
    static void send_Equip_BaptizeData(int8_t kind, int32_t goodsId);
    static void send_Equip_BaptizeActive(int32_t goodsId, int8_t option);
    // Each lock has its own parameter; all four must be given, with 0 for one that is not set.
    static void send_Equip_Baptize(int32_t goodsId, int8_t mode, int8_t lock1, int8_t lock2, int8_t lock3,
                                   int8_t lock4);
    static void send_Equip_BaptizeSave(int32_t goodsId, int8_t choice);
    static void send_Equip_InheritData(int8_t kind, int32_t goodsId, int32_t otherGoodsId);
    static void send_Equip_Inherit(int32_t goodsId, int32_t otherGoodsId, int8_t option);
    static void send_Equip_SyntheticData(int8_t kind, int32_t goodsId, int8_t option);
    // Check the order against `send_Equip_SyntheticData`, which takes the kind first: a goods id
    // passed in the wrong place is narrowed to eight bits.
    static void send_Equip_Synthetic(int32_t goodsId, int8_t kind, int8_t option);
    static void send_Equip_QualityUp(int32_t goodsId);
    static void send_Equip_StoneData(int8_t kind, int32_t goodsId);
    static void send_Equip_StoneAdd(int32_t goodsId, int16_t slot, int8_t hole);
    static void send_Equip_StoneOut(int32_t goodsId, int8_t hole);
    static void send_Stone_SyntheticData(int8_t kind, int16_t slot, int8_t option);
    // The gem requests name a gem by its 16-bit slot and not by a goods id, unlike the equipment
    // requests above.
    static void send_Stone_Synthetic(int16_t slot, int8_t option);
    static void send_Stone_PureData(int8_t kind, int16_t slot);
    static void send_Stone_Pure(int16_t slot, int16_t otherSlot, int8_t option);
    static void send_PureStone_SyntheticData(int8_t kind, int16_t slot);
    static void send_PureStone_Synthetic(int16_t slot, int8_t option);
    static void send_Collection_Pickup(uint16_t collectId);
    static void send_WingsStr_Data();
    static void send_WingsStr_Opr();
    static void send_WingsSunReal_Data();
    static void send_WingsSunReal_Opr();

    // Rankings, VIP and sign-in
    static void send_Rank_List(int8_t kind);
    static void send_Rank_ChallengeView();
    static void send_Rank_Challenge(int16_t rank);
    static void send_Rank_ChallengeAddTimes();
    static void send_Vip_View();
    // Sends `msg::vipGiftList`, which is a different message from the `msg::vipGiftView` of
    // `send_Vip_GiftView`.
    static void send_Vip_Gift();
    static void send_Vip_GiftGet();
    static void send_Update_Ins();
    static void send_Vip_GiftView();
    static void send_Sign_View();
    static void send_Sign_Get(int8_t kind, int8_t index);

    // Pets
    static void send_PetView();
    // Both ids are always sent and have the same type, so only their order tells them apart.
    static void send_PetWar(int32_t petId, int32_t otherPetId);
    static void send_PetRelease(int32_t petId);
    static void send_PetReset();
    static void send_PetTraining(int32_t petId, int8_t mode);
    static void send_PetRename(int32_t petId, std::string_view name);
    static void send_PetFeed(int32_t petId, int16_t slot);
    static void send_PetXP();
    static void send_PetCultivate(int32_t petId, int8_t mode);
    // The choice is the first argument here, while the other requests that name a pet with a
    // second value put the pet id first.
    static void send_PetCultivate_Save(int8_t choice, int32_t petId);
    static void send_PetBook_View(int8_t page);
    static void send_PetBook_Active(int32_t entryId);
    static void send_PetBook_PackAdd();
    static void send_PetEvolution_View(int32_t petId);
    static void send_PetEvolution_ModelChg(int32_t petId, int8_t model);
    static void send_Pet_QualityData(int32_t petId);

    // Quests, trade, chat and the tutorial
    static void send_Mission_List();
    static void send_Achive_View();
    static void send_Achive_Get(int16_t achievementId);
    // The three values are sent for every kind, so a kind that needs fewer still has to be given
    // the rest.
    static void send_Map_Path(int8_t kind, int32_t targetId, int32_t extra);
    static void send_Map_Mini_Info(int32_t mapId);
    static void send_RB_Post();
    static void send_RB_Cancel();
    // The target id is required even for a channel that has no single target. The text is only
    // viewed, and is written before the call returns.
    static void send_Chat(int8_t channel, int32_t targetId, std::string_view text);
    static void send_Chat_Insert();
    static void send_Guide(int16_t step, int8_t subStep);

    // Rewards and activities
    static void send_Ld_Step_View(int8_t kind);
    static void send_Ld_Step_Exe();
    static void send_Ld_Step_End();
    static void send_Tresure_Get();
    static void send_LuckyBox_View();
    static void send_LuckyBox_Option();
    static void send_SevenDayGiftView();
    static void send_GetSevenDayGift();
    static void send_Ld_Sg_View();
    static void send_Ld_Sg_Get();
    static void send_FundView();
    static void send_FundLevel();
    // Takes a 16-bit level, whereas `send_GiftLevelGet` accepts no more than 127.
    static void send_FundLevelGet(int16_t level, int8_t kind);
    static void send_Smash_Egg();
    static void send_OpenMultiGift(int8_t index);
    static void send_Ld_Stone_Exe(int8_t chest);
    static void send_Ld_Stone_View();
    static void send_Active_View(int8_t kind);
    static void send_Active_Gift_Get(int16_t giftId);
    static void send_Active_Path(int16_t activityId);
    static void send_Active_Lastest();
    static void send_GiftLevel();
    static void send_GiftLevelGet(int8_t level);
    static void send_Question_View();
    static void send_Question_Answer(int8_t question, int8_t answer);

    // Dungeons, auto-combat and arenas
    static void send_Duplicate_Statistics();
    static void send_Duplicate_Ld();
    static void send_Instance_Colosseum(int8_t kind, int8_t stage);
    static void send_Duplicate_Clear();
    static void send_Duplicate_Team(int8_t kind);
    static void send_Duplicate_TeamView(int32_t dungeonId);
    static void send_Duplicate_TeamSignUp(int32_t dungeonId);
    static void send_Duplicate_TeamQuit(int32_t dungeonId);
    // Expects a team id, while the automatic join next to it expects a dungeon id. Both are
    // `int32_t`, so a mix-up compiles.
    static void send_Duplicate_TeamJoin(int32_t teamId);
    static void send_Duplicate_TeamAutoJoin(int32_t dungeonId);
    static void send_Duplicate_TeamInfo();
    static void send_Duplicate_TeamInvite(int32_t targetId);
    static void send_Hang_Request();
    /// The server knows how many options there are: no count is sent.
    static void send_Hang_Option(const std::vector<int>& options, int8_t flag);
    static void send_Hang_Over();
    static void send_Hang_MonsterFind();
    static void send_Hang_AutoQuick();
    static void send_Guide_InstanceDialogue(int8_t kind);
    static void send_Guide_InstanceDialogue_End(int8_t kind);
    static void send_Menu();
    static void send_GiftBubble_End(int32_t score);
    static void send_Instance_Chest();
    // A message of its own, `msg::teamDungeonDetail`, although it takes the same dungeon id as
    // `send_Duplicate_TeamView`.
    static void send_Duplicate_TeamDetailInfo(int32_t dungeonId);
    static void send_Instance_GetTimes(int32_t dungeonId);
    static void send_Instance_Tower_Enter(int8_t kind, int8_t stage);
    static void send_Instance_Tower_Reset();
    static void send_Instance_Tower_Point(int8_t point);
    static void send_Instance_Arena_List();
    static void send_Instance_Arena_Join(int8_t kind, int16_t roomId);
    static void send_Instance_Arena_View(int8_t kind, int16_t roomId);
    // Names no room, so it cannot stand in for `send_Instance_Arena_Join`, which does.
    static void send_Instance_Arena_Enter(int8_t kind);
    static void send_Instance_Arena_Quit();
    static void send_Instance_Arena_Invite();
    static void send_Instance_War_View();

    // Lines and the fitting room
    static void send_PIPE_SWITCH_LIST();
    static void send_PIPE_SWITCH(int8_t line);
    // Six positional numbers, all of them always sent. The three ids share one type and so do the
    // two slots, which leaves their order to the caller.
    static void send_Fitting_Room(int8_t kind, int32_t goodsId, int32_t secondId, int32_t thirdId, int16_t slot,
                                  int16_t otherSlot);

    // Guilds
    /// The second parameter travels first.
    static void send_Conf_List(int8_t first, int8_t second);
    static void send_Conf_Members(int8_t page);
    static void send_Conf_Request(int32_t guildId);
    static void send_Conf_Apply_List(int8_t page);
    // The two ids go out in the order given, the same order as in `send_Conf_Refuse`.
    static void send_Conf_Argee(int32_t firstId, int32_t secondId);
    static void send_Conf_Refuse(int32_t firstId, int32_t secondId);
    static void send_Conf_Officer(int32_t playerId, int8_t office);
    static void send_Conf_Info(int32_t guildId);
    static void send_Conf_Modify(std::string_view notice);
    static void send_Conf_Dissolute();
    // The amount is a signed 32-bit number and is sent unchecked, so limits on it have to be
    // applied before the call.
    static void send_Conf_Contribute(int8_t kind, int32_t amount);
    static void send_Conf_AllInfo();
    static void send_Conf_Demise(int32_t playerId);
    static void send_Conf_Mission();
    static void send_Conf_Impeach();
    static void send_ConfInstance_Enter();

    // Top-up
    static void send_Recharge_Common(int8_t kind, int8_t option);
    static void send_Recharge_CommonView();
};

}  // namespace nimbo
