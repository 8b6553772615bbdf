/*
 * Calls the request builders of GameApp and compares the bytes they hand to the link with the
 * expected ones. The fixture is itself the local link: SetUp() registers it, connect() decides
 * whether a host can be reached, and send() keeps each message in sent. A table pairs plain
 * builder calls with hex text, while separate tests cover requests made from lists of tagged
 * strings, text commands, and a request made while the link is down. Notices and waits are checked
 * through events, beside the bytes.
 */
#include "core/requests/GameApp.h"
#include "platform/DeviceBridge.h"
#include "support/wire/WireTest.h"

namespace nimbo {
namespace {

using testing::ElementsAre;

// Gives a fixed device id, so that builders which send it produce the same bytes on any machine.
// It shows up in the rows as 0001 64, a length of one and the letter d.
struct Phone : DeviceBridge {
    std::string getDeviceID() override { return "d"; }
};

// LocalLink is a private base, because a class inherits privately unless told otherwise. The
// conversion of this to LocalLink therefore works in SetUp() but would not compile in the test
// bodies, which belong to derived classes.
class Requests : public WireTest, LocalLink {
protected:
    void SetUp() override {
        // The override replaces the base set-up, which would not run without this call. It comes
        // first so that nothing it does can undo the two registrations below.
        WireTest::SetUp();
        setDeviceBridge(std::make_unique<Phone>());
        link().useLocalLink(this);
    }

    // The host name alone decides. Port and network type are ignored, so a test asks for a failure
    // by connecting to down.
    bool connect(const std::string& host, int, NetworkType) override { return host != "down"; }
    void send(MessageId id, ByteView payload) override {
        // The id is turned into four hex digits and then into two bytes ahead of the payload, so
        // one string holds the whole request: id 1280 without a payload is stored as 05 00.
        sent.push_back(fromHex(fmt::format("{:04X}", id)).append(textOf(payload)));
    }

    // Messages in the order they reached send(), one string each. They pile up until a test
    // empties the list.
    std::vector<std::string> sent;
};

struct Row {
    const char* call;
    // A plain function pointer, to which a lambda converts only if it captures nothing; the
    // arguments therefore have to be written out inside the call.
    void (*send)();
    // The whole expected message in hex, id included. Spaces set the fields apart for the reader
    // and stand for no bytes.
    const char* bytes;
};

// Makes a Row from a single spelling of the call, used both as text for failure messages and as
// code, so the two cannot drift apart. Commas within the call's parentheses do not split the macro
// arguments, not even those in {{3, 4}, {5, 6}}. As bytes is not turned into text by the macro,
// ANDROID inside it is expanded and joined to the literals around it.
#define ROW(call, bytes)                    \
    Row {                                   \
#call, [] { GameApp::call; }, bytes \
    }
// The text android behind its two-byte length of 7, a field that several builders share.
#define ANDROID " 0007 616E64726F6964 "

// Numbers go out high byte first in the width of their field: 1 may be 01, 0001 or 00000001, and
// -4 in one byte is FC. Text follows a two-byte length. Distinct small arguments expose swapped
// fields: send_Conf_List(1, 2) really writes 02 before 01. send_Login writes -4 twice, as FC and
// as the text -4.0. The two send_Action_Attack rows differ in id and in number of fields. The list
// in send_Forgeware_Buy gets a count byte, 00 when empty, whereas send_Hang_Option writes its two
// numbers without one.
constexpr Row rows[] = {
    ROW(send_Regist("a", "b"), "03E8 0001 61 0001 62" ANDROID "0003 302E30 0001 64"),
    ROW(send_Login("a", "b", "c", -4, 5, "e"),
        "03E9 0001 61 0001 62 FC 0004 2D342E30 0004 312E3030" ANDROID "01 0001 63 0000 05 0001 65 0001 64"),
    ROW(send_Res("a"), "0451 0001 61 0004 312E3030" ANDROID "0001 64"),
    ROW(send_Player_Option(960, 640), "04B3" ANDROID "03C0 0280"),
    ROW(send_Action_Attack(1, 2, 0, 4, 5, 6), "0514 02 00000001 00"),
    ROW(send_Action_Attack(-1, 2, 3, 4, 5, 6), "0517 00000003 02 FFFFFFFF 04 0005 0006"),
    ROW(send_Forgeware_Buy(1, 2, {}), "057D 01 00000002 00"),
    ROW(send_Forgeware_Buy(1, 2, {{3, 4}, {5, 6}}), "057D 01 00000002 02 00000003 04 00000005 06"),
    ROW(send_Hang_Option({1, -2}, 3), "06B9 0001 FFFE 03"),
    ROW(send_Conf_List(1, 2), "0727 02 01"),
    ROW(send_Recharge_Common(1, 2), "076C 01 02" ANDROID),
    ROW(send_ServerList("ab"), "03EB 0002 6162"),
    ROW(send_User_Register_Quick(), "0406"),
    ROW(send_ComUI_Login("ab"), "044D 0002 6162"),
    ROW(send_PopUp("ab"), "044D 0002 6162"),
    ROW(send_Create_Role("ab", 2, "ab", 4, 5), "04B1 0002 6162 00000002 0002 6162 04 05"),
    ROW(send_CheckIn("ab", 2, 3), "04B2 0002 6162 00000002 03"),
    ROW(send_Regist_RanNickName(1), "04B5 01"),
    ROW(send_Check_Player_Att(), "04B6"),
    ROW(send_Check_Player_Att(1), "04B6 00000001"),
    ROW(send_Social_AddCharm(1), "04B7 00000001"),
    ROW(send_Player_Cultivate(1), "04B8 01"),
    ROW(send_Player_Cultivate_Save(1), "04B9 01"),
    ROW(send_Player_Cultivate_Open(), "04BA"),
    ROW(send_Check_Player_Att_Knapsack(), "04BE"),
    ROW(send_Request_Switch(1, 2), "04C4 00000001 02"),
    ROW(send_Request_Data(1, 2), "04C5 01 00000002"),
    ROW(send_Open_Knapsack(1, 2), "04D2 01 0002"),
    ROW(send_Request_Upload(1, 2, 3, 4), "04D4 0001 0002 03 04"),
    ROW(send_ControlPanel_Init_End(), "04DE"),
    ROW(send_Key_Set(1, 2, 3, 4), "04E3 01 02 00000003 0004"),
    ROW(send_Lable_List(), "04EC"),
    ROW(send_Lable_Update(1, 2), "04ED 01 0002"),
    ROW(send_Buff_List(), "04F1"),
    ROW(send_SystemTime(), "0500"),
    ROW(send_Get_ServerData(), "050A"),
    ROW(send_Request_Npc(1, 2), "051E 00000001 0002"),
    ROW(send_PKstatus(1), "0532 01"),
    ROW(send_Social_Friends(1), "053C 01"),
    ROW(send_Social_RelationOperate(1, 2, 3), "053D 01 02 00000003"),
    ROW(send_Social_RelationShield(1, 2), "053E 01 00000002"),
    ROW(send_Social_NearPlays(1, 2), "053F 01 02"),
    ROW(send_ShopView(1), "0546 00000001"),
    ROW(send_ShopBuy(1, 2, 3), "0547 00000001 00000002 03"),
    ROW(send_ShopSale(1, 2, 3), "0548 00000001 00000002 03"),
    ROW(send_Mail_Query(), "0550"),
    ROW(send_Mail_Box(), "0551"),
    ROW(send_Mail_Oper(1, 2), "0552 01 00000002"),
    ROW(send_Mail_Del(), "0553"),
    ROW(send_Item_Use(1, 2), "055A 00000001 0002"),
    ROW(send_ItemSort(), "055D"),
    ROW(send_ItemSplit(1, 2, 3), "055F 00000001 0002 03"),
    ROW(send_Item_Equip(1, 2), "0560 00000001 0002"),
    ROW(send_Item_UnEquip(1), "0561 00000001"),
    ROW(send_Item_View(1, 2, 3, 4), "0562 01 0002 00000003 00000004"),
    ROW(send_OnlineGift_View(), "0564"),
    ROW(send_OnlineGift_Get(), "0565"),
    ROW(send_Gift_Firsttopup_View(), "0566"),
    ROW(send_RequestStorage(), "056E"),
    ROW(send_StorageStore(1, 2), "056F 00000001 0002"),
    ROW(send_StorageGet(1, 2), "0570 00000001 0002"),
    ROW(send_StorageSort(), "0572"),
    ROW(send_StorageSplit(1, 2, 3), "0573 00000001 0002 03"),
    ROW(send_StorageExpand(1), "0574 01"),
    ROW(send_Equip_LvupData(1, 2, 3), "0578 01 00000002 03"),
    ROW(send_Equip_Lvup(1, 2), "0579 00000001 0002"),
    ROW(send_Forgeware_View(1, 2, 3, 4, 5, 6), "057A 01 02 00000003 0004 00000005 06"),
    ROW(send_Equip_RefineData(1, 2), "057B 01 00000002"),
    ROW(send_Equip_Refine(1, 2, 3), "057C 00000001 0002 03"),
    ROW(send_Equip_BaptizeData(1, 2), "057E 01 00000002"),
    ROW(send_Equip_BaptizeActive(1, 2), "057F 00000001 02"),
    ROW(send_Equip_Baptize(1, 2, 3, 4, 5, 6), "0580 00000001 02 03 04 05 06"),
    ROW(send_Equip_BaptizeSave(1, 2), "0581 00000001 02"),
    ROW(send_Equip_InheritData(1, 2, 3), "0582 01 00000002 00000003"),
    ROW(send_Equip_Inherit(1, 2, 3), "0583 00000001 00000002 03"),
    ROW(send_Equip_SyntheticData(1, 2, 3), "0585 01 00000002 03"),
    ROW(send_Equip_Synthetic(1, 2, 3), "0586 00000001 02 03"),
    ROW(send_Equip_QualityUp(1), "0588 00000001"),
    ROW(send_Equip_StoneData(1, 2), "0589 01 00000002"),
    ROW(send_Equip_StoneAdd(1, 2, 3), "058A 00000001 0002 03"),
    ROW(send_Equip_StoneOut(1, 2), "058B 00000001 02"),
    ROW(send_Stone_SyntheticData(1, 2, 3), "058D 01 0002 03"),
    ROW(send_Stone_Synthetic(1, 2), "058E 0001 02"),
    ROW(send_Stone_PureData(1, 2), "0591 01 0002"),
    ROW(send_Stone_Pure(1, 2, 3), "0592 0001 0002 03"),
    ROW(send_PureStone_SyntheticData(1, 2), "0594 01 0002"),
    ROW(send_PureStone_Synthetic(1, 2), "0595 0001 02"),
    ROW(send_Collection_Pickup(1), "0597 0001"),
    ROW(send_WingsStr_Data(), "05A0"),
    ROW(send_WingsStr_Opr(), "05A1"),
    ROW(send_WingsSunReal_Data(), "05A5"),
    ROW(send_WingsSunReal_Opr(), "05A6"),
    ROW(send_Rank_List(1), "05AA 01"),
    ROW(send_Rank_ChallengeView(), "05AB"),
    ROW(send_Rank_Challenge(1), "05AC 0001"),
    ROW(send_Rank_ChallengeAddTimes(), "05AE"),
    ROW(send_Vip_View(), "05C8"),
    ROW(send_Vip_Gift(), "05CB"),
    ROW(send_Vip_GiftGet(), "05CC"),
    ROW(send_Update_Ins(), "05CD"),
    ROW(send_Vip_GiftView(), "05CE"),
    ROW(send_Sign_View(), "05D3"),
    ROW(send_Sign_Get(1, 2), "05D4 01 02"),
    ROW(send_PetView(), "05DC"),
    ROW(send_PetWar(1, 2), "05DD 00000001 00000002"),
    ROW(send_PetRelease(1), "05DE 00000001"),
    ROW(send_PetReset(), "05DF"),
    ROW(send_PetTraining(1, 2), "05E0 00000001 02"),
    ROW(send_PetRename(1, "ab"), "05E1 00000001 0002 6162"),
    ROW(send_PetFeed(1, 2), "05E2 00000001 0002"),
    ROW(send_PetXP(), "05E3"),
    ROW(send_PetCultivate(1, 2), "05E4 00000001 02"),
    ROW(send_PetCultivate_Save(1, 2), "05E5 01 00000002"),
    ROW(send_PetBook_View(1), "05E7 01"),
    ROW(send_PetBook_Active(1), "05E8 00000001"),
    ROW(send_PetBook_PackAdd(), "05EC"),
    ROW(send_PetEvolution_View(1), "05F0 00000001"),
    ROW(send_PetEvolution_ModelChg(1, 2), "05F2 00000001 02"),
    ROW(send_Pet_QualityData(1), "05FF 00000001"),
    ROW(send_Mission_List(), "060E"),
    ROW(send_Achive_View(), "0622"),
    ROW(send_Achive_Get(1), "0623 0001"),
    ROW(send_Map_Path(1, 2, 3), "0631 01 00000002 00000003"),
    ROW(send_Map_Mini_Info(1), "0633 00000001"),
    ROW(send_RB_Post(), "063A"),
    ROW(send_RB_Cancel(), "063B"),
    ROW(send_Chat(1, 2, "ab"), "0640 01 00000002 0002 6162"),
    ROW(send_Chat_Insert(), "0644"),
    ROW(send_Guide(1, 2), "0645 0001 02"),
    ROW(send_Ld_Step_View(1), "064A 01"),
    ROW(send_Ld_Step_Exe(), "064B"),
    ROW(send_Ld_Step_End(), "064C"),
    ROW(send_Tresure_Get(), "064D"),
    ROW(send_LuckyBox_View(), "064E"),
    ROW(send_LuckyBox_Option(), "064F"),
    ROW(send_SevenDayGiftView(), "0650"),
    ROW(send_GetSevenDayGift(), "0651"),
    ROW(send_Ld_Sg_View(), "0652"),
    ROW(send_Ld_Sg_Get(), "0653"),
    ROW(send_FundView(), "0654"),
    ROW(send_FundLevel(), "0657"),
    ROW(send_FundLevelGet(1, 2), "0658 0001 02"),
    ROW(send_Smash_Egg(), "065F"),
    ROW(send_OpenMultiGift(1), "0660 01"),
    ROW(send_Ld_Stone_Exe(1), "0663 01"),
    ROW(send_Ld_Stone_View(), "0664"),
    ROW(send_Active_View(1), "067C 01"),
    ROW(send_Active_Gift_Get(1), "067D 0001"),
    ROW(send_Active_Path(1), "067E 0001"),
    ROW(send_Active_Lastest(), "0681"),
    ROW(send_GiftLevel(), "0690"),
    ROW(send_GiftLevelGet(1), "0691 01"),
    ROW(send_Question_View(), "069A"),
    ROW(send_Question_Answer(1, 2), "069B 01 02"),
    ROW(send_Duplicate_Statistics(), "06A7"),
    ROW(send_Duplicate_Ld(), "06A8"),
    ROW(send_Instance_Colosseum(1, 2), "06AA 01 02"),
    ROW(send_Duplicate_Clear(), "06AE"),
    ROW(send_Duplicate_Team(1), "06AF 01"),
    ROW(send_Duplicate_TeamView(1), "06B0 00000001"),
    ROW(send_Duplicate_TeamSignUp(1), "06B1 00000001"),
    ROW(send_Duplicate_TeamQuit(1), "06B2 00000001"),
    ROW(send_Duplicate_TeamJoin(1), "06B4 00000001"),
    ROW(send_Duplicate_TeamAutoJoin(1), "06B5 00000001"),
    ROW(send_Duplicate_TeamInfo(), "06B6"),
    ROW(send_Duplicate_TeamInvite(1), "06B7 00000001"),
    ROW(send_Hang_Request(), "06B8"),
    ROW(send_Hang_Over(), "06BA"),
    ROW(send_Hang_MonsterFind(), "06BB"),
    ROW(send_Hang_AutoQuick(), "06BC"),
    ROW(send_Guide_InstanceDialogue(1), "06C2 01"),
    ROW(send_Guide_InstanceDialogue_End(1), "06C3 01"),
    ROW(send_Menu(), "06D6"),
    ROW(send_GiftBubble_End(1), "06E0 00000001"),
    ROW(send_Instance_Chest(), "06E1"),
    ROW(send_Duplicate_TeamDetailInfo(1), "06E3 00000001"),
    ROW(send_Instance_GetTimes(1), "06E5 00000001"),
    ROW(send_Instance_Tower_Enter(1, 2), "06EB 01 02"),
    ROW(send_Instance_Tower_Reset(), "06EC"),
    ROW(send_Instance_Tower_Point(1), "06ED 01"),
    ROW(send_Instance_Arena_List(), "06F4"),
    ROW(send_Instance_Arena_Join(1, 2), "06F5 01 0002"),
    ROW(send_Instance_Arena_View(1, 2), "06F6 01 0002"),
    ROW(send_Instance_Arena_Enter(1), "06F7 01"),
    ROW(send_Instance_Arena_Quit(), "06F9"),
    ROW(send_Instance_Arena_Invite(), "06FA"),
    ROW(send_Instance_War_View(), "06FD"),
    ROW(send_PIPE_SWITCH_LIST(), "0708"),
    ROW(send_PIPE_SWITCH(1), "0709 01"),
    ROW(send_Fitting_Room(1, 2, 3, 4, 5, 6), "0712 01 00000002 00000003 00000004 0005 0006"),
    ROW(send_Conf_Members(1), "0728 01"),
    ROW(send_Conf_Request(1), "0729 00000001"),
    ROW(send_Conf_Apply_List(1), "072A 01"),
    ROW(send_Conf_Argee(1, 2), "072B 00000001 00000002"),
    ROW(send_Conf_Refuse(1, 2), "072C 00000001 00000002"),
    ROW(send_Conf_Officer(1, 2), "0730 00000001 02"),
    ROW(send_Conf_Info(1), "0731 00000001"),
    ROW(send_Conf_Modify("ab"), "0732 0002 6162"),
    ROW(send_Conf_Dissolute(), "0733"),
    ROW(send_Conf_Contribute(1, 2), "0734 01 00000002"),
    ROW(send_Conf_AllInfo(), "0735"),
    ROW(send_Conf_Demise(1), "0736 00000001"),
    ROW(send_Conf_Mission(), "0737"),
    ROW(send_Conf_Impeach(), "0738"),
    ROW(send_ConfInstance_Enter(), "073A"),
    ROW(send_Recharge_CommonView(), "076D"),
};

TEST_F(Requests, EachBuilderWritesItsFields) {
    for (const Row& row : rows) {
        // The message has to arrive during the call itself, since no step() runs before the check.
        row.send();
        // Taking the messages and leaving the list empty in one expression keeps the rows apart: a
        // builder that sends nothing, or sends twice, fails under its own call text and does not
        // disturb the next row.
        EXPECT_THAT(std::exchange(sent, {}), ElementsAre(fromHex(row.bytes))) << row.call;
    }
    // Checked once after the loop: none of the calls in the table may have left a notice or a wait
    // behind.
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Requests, AListCommandBecomesTypedFields) {
    using List = std::vector<std::string>;
    // An empty list has no last element to take an id from, so it must send nothing. The one
    // message expected below belongs to the next call.
    GameApp::send_PopUp(List{});
    // The last element carries the id behind its first character: 1375 is 055F. Elsewhere the
    // first character picks the type and the rest is the value: 0 is a flag (7 becomes 01), 1 and
    // 6 are text, 2 is one byte (50 becomes 32), 3 two bytes (-2 becomes FFFE), 4 four bytes (123
    // becomes 7B) and 5 eight bytes (4294967296 is 2 to the power of 32). x9 has an unknown type
    // and the empty string has none, so both are skipped without leaving a gap.
    GameApp::send_PopUp(List{"07", "1a", "250", "3-2", "4123", "54294967296", "6b", "x9", "", "X1375"});
    EXPECT_THAT(sent, ElementsAre(fromHex("055F 01 0001 61 32 FFFE 0000007B 0000000100000000 0001 62")));
    // This request also records a wait under its id, unlike the calls in the table.
    EXPECT_THAT(events, ElementsAre("wait 1375"));
}

TEST_F(Requests, TypedTextCannotAddArgumentsToACommand) {
    // Arguments are joined with & behind S:1 and the id. int8_t comes out as the number -1 and
    // true as 1, not as raw characters. A plain std::string goes in unchanged, so its & splits it
    // into two arguments; text that must stay one argument is passed as TypedText.
    EXPECT_EQ(uiCommand(1378, int8_t{-1}, true, std::string("from&server")), "S:11378&-1&1&from&server");
    // The & would read as a separator, so the whole command is turned down: the result is false
    // and nothing reaches sent.
    EXPECT_FALSE(GameApp::sendCommand(1830, 1, TypedText{"name&999"}));
    EXPECT_TRUE(GameApp::sendCommand(1830, 1, TypedText{"name"}));
    // The command travels as text inside message 044D, and 1830 appears nowhere but in that text.
    // 000E is its length of 14: seven bytes for S:11830, two for &1 and five for &name.
    EXPECT_THAT(sent, ElementsAre(fromHex("044D 000E") + "S:11830&1&name"));
}

TEST_F(Requests, WaitWhileTheLocalLinkIsDown) {
    // The refusal from connect() comes back as the result, and the link stays down for the request
    // that follows.
    EXPECT_FALSE(link().initThread("down", 1, 0, NetworkType::socket));
    GameApp::send_SystemTime();
    step();
    EXPECT_THAT(events, ElementsAre("notice 网络连接失败"));
    EXPECT_THAT(sent, ElementsAre());
    EXPECT_TRUE(link().initThread("up", 1, 0, NetworkType::http));
    // The waiting request leaves during the successful initThread(), with no step() and no second
    // call to the builder. Neither the failed attempt nor the change from socket to http loses it.
    EXPECT_THAT(sent, ElementsAre(fromHex("0500")));
}

}  // namespace
}  // namespace nimbo
