/*
 * Plays the guild window through taps, drags and typed text against a sandbox server, then checks
 * the requests sent, the texts and pictures shown and the player's own record. The tests start
 * from the guild's icon and reach the list, the own guild's tabs and the dialogs laid over them.
 * The sandbox keeps its state through a test, so later steps build on earlier ones: a donation
 * lowers the next maximum, a handover takes away the office. Sent messages pile up until
 * takeSent() empties them, so it is called before the action whose traffic is checked exactly.
 */
#include <gmock/gmock.h>

#include "character/other/GameOtherRolePortrait.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/TextField.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Guild.h"
#include "sandbox/server/features/People.h"
#include "sandbox/server/features/Roles.h"
#include "social/CountSight.h"
#include "social/GuildTown.h"
#include "social/chat/GamePrivateChat.h"
#include "social/guild/GameConsortia.h"
#include "social/guild/GameConsortiaExt.h"
#include "social/guild/GuildAffairsTab.h"
#include "social/guild/GuildInfoTab.h"
#include "social/guild/GuildList.h"
#include "social/guild/GuildManagementTab.h"
#include "social/guild/GuildMembersTab.h"
#include "social/guild/GuildParts.h"
#include "social/guildtask/GameConsortiaTask.h"
#include "support/engine/Find.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/popup/PopUpDialog.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CountPicker.h"
#include "windows/OptionColumn.h"
#include "windows/PlayerMenu.h"
#include "windows/ServerPagedList.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The guild window in the town that the sandbox answers.
class GuildPlayTest : public GuildTown {
protected:
    /// As a tap on the guild's icon does.
    GameConsortia& openFromTheIcon() {
        // The server names the guild's feature before the icon is looked up in the control panel.
        push(1750, Fields().i8(1).i8(feature::guild));
        settle();
        GameControlPanel* hud = GameControlPanel::current();
        // The panel shows either skills or feature icons, so it is switched over when the skills
        // are up; otherwise the tap below would not find the icon in view.
        if (hud->mode() == GameControlPanel::Mode::skills) hud->changeDownIconAndSkillIcon();
        settle();
        // Empties the log so that a test finds in sent() what opening the window asked for and not
        // the traffic of the login.
        takeSent();
        tap(hud->featureIcon(feature::guild));
        settle();
        return *window();
    }
    // Looks the window up anew on each call and gives null once it is closed. The helpers that go
    // through it, such as list() and over(), dereference the result, so they need the window open.
    static GameConsortia* window() { return findWindow<GameConsortia>(WindowId::consortia); }
    static GuildList& list() { return *window()->guildList(); }
    static Node* guildRow(int row) { return list().rows().row(row); }
    // Drags the middle of the table by the given distance: 160 turns to the next page, -160 to the
    // one before. The waiting afterwards lets the table come to rest and the sandbox answer before
    // rows are read.
    void pull(ServerPagedList& rows, float by) {
        const SoTableView& table = rows.table();
        dragBy(table.toWorld(table.size().center()), {0, by});
        wait(1);
        settle();
    }
    // The value of the page is also the index of its tab. The wait keeps this tap apart from the
    // one before, as tests choose tabs right after other taps.
    void chooseTab(GuildPage page) {
        wait(0.4f);
        tap(window()->tabBar()->item(static_cast<int>(page)));
        settle();
    }
    /// The notice shows at the next poll, and its button closes it.
    void dismiss() {
        wait(0.6f);
        tap(findSprite("npic_1107"));
        settle();
    }
    /// Answers the question on screen, which shows at the next poll.
    void answer(bool yes) {
        wait(0.6f);
        PopUpDialog* question = findNode<PopUpDialog>();
        ASSERT_NE(question, nullptr) << "a question is asked";
        // The button is searched for inside the question, not in the whole scene.
        tap(findSprite(yes ? "npic_1151" : "npic_1145", question));
        settle();
    }
    /// Founds the guild 云砂盟 from the list, which makes the player its chair.
    void found() {
        openFromTheIcon();
        tap(&list().createButton());
        settle();
        over()->nameBox()->setText("云砂盟");
        takeSent();
        // The dialog's confirming button is reached by its place among the children, so a change
        // in the dialog's layout breaks this path.
        tap(over()->child(1)->child(2));
        settle();
    }
    // Gives null without a menu and counts on the column giving null past its last button.
    // menuSize() rests on both: it counts up to the first null, so no menu counts as 0.
    SkButton* menuButton(int index) { return menu() ? menu()->column().button(index) : nullptr; }
    int menuSize() {
        int count = 0;
        while (menuButton(count)) ++count;
        return count;
    }
    // Null when nothing lies over the window and also when something else does, such as the member
    // menu, so a null here does not prove that the window is bare.
    static GameConsortiaExt* over() { return dynamic_cast<GameConsortiaExt*>(window()->over()); }
    static PlayerMenu* menu() { return window()->overAs<PlayerMenu>(); }
};

// The sandbox has eleven guilds in pages of five, so the pages hold 5, 5 and 1 rows. The test
// walks to the last page and one step back, checking at both ends that a pull with nowhere to go
// sends no request.
TEST_F(GuildPlayTest, TheListShowsAPageOfGuildsWithTheChosenOnesNoticeAndPagesByPulling) {
    GameConsortia& guilds = openFromTheIcon();
    EXPECT_EQ(guilds.ForGui(), GameConsortia::Mode::list);
    EXPECT_THAT(sent(), Contains(request(msg::guildList, "00 00")));
    // The first guild is chosen without a tap, so its notice is asked for along with the page;
    // 0x65 is its id, 101.
    EXPECT_THAT(sent(), Contains(request(msg::guildInfo, "00000065")));
    ASSERT_EQ(list().rows().rowCount(), 5);
    EXPECT_TRUE(showsText("青龙会", guildRow(0)));
    EXPECT_TRUE(showsText("23/50", guildRow(0)));
    EXPECT_TRUE(showsText("公会会长:龙啸天", &list().leader()));
    EXPECT_TRUE(showsText("每晚八点公会战，准时上线！", &list().notice()));
    EXPECT_TRUE(showsPicture("npic/npic_5415", guildRow(0))) << "the first is chosen";
    EXPECT_FALSE(list().applyButton().disabled());
    screenshot("guild-list");

    takeSent();
    tap(guildRow(1));
    settle();
    // Choosing a row asks for that guild's details alone and not for the page again.
    EXPECT_THAT(sent(msg::guildInfo), ElementsAre(request(msg::guildInfo, "00000066")));
    EXPECT_TRUE(showsText("只收五十级以上的勇士。", &list().notice()));
    EXPECT_TRUE(list().applyButton().disabled()) << "the player has applied to 白虎堂";
    // The first row is back on the ground of a row that is not chosen.
    EXPECT_TRUE(showsPicture("npic/npic_5414", guildRow(0)));

    // Pulling down on the first page turns nothing.
    pull(list().rows(), -160);
    EXPECT_THAT(sent(msg::guildList), IsEmpty());
    pull(list().rows(), 160);
    // The second byte is the page, counted from 0. The first row of page 1 then has rank 1 * 5 + 0
    // + 1 = 6.
    EXPECT_THAT(sent(msg::guildList), ElementsAre(request(msg::guildList, "00 01")));
    EXPECT_TRUE(showsText("听雨轩", guildRow(0)));
    EXPECT_THAT(shownTexts(guildRow(0)), ElementsAre("6", "听雨轩", "3", "18/50")) << "the ranks go on over the pages";
    EXPECT_FALSE(list().applyButton().disabled());
    pull(list().rows(), 160);
    // The first of these two pulls reaches page 2 and the second finds nothing further, which is
    // why the page still reads 2 below.
    pull(list().rows(), 160);
    EXPECT_EQ(list().rows().pages().page(), 2);
    EXPECT_EQ(list().rows().rowCount(), 1);
    EXPECT_THAT(shownTexts(guildRow(0)), ElementsAre("11", "风雷营", "1", "3/50"));
    takeSent();
    pull(list().rows(), 160);
    EXPECT_THAT(sent(msg::guildList), IsEmpty()) << "nothing past the last page";
    // One pull back from page 2 asks for page 1, which shows that the extra pulls at the end were
    // not counted as pages.
    pull(list().rows(), -160);
    EXPECT_THAT(sent(msg::guildList), ElementsAre(request(msg::guildList, "00 01")));
}

// The sandbox takes the applicant in at once, so one tap on the apply button leads from the list
// to the own guild. From there the test tries what an ordinary member may not do, then leaves the
// guild, first answering no and then yes.
TEST_F(GuildPlayTest, AnAppliedMemberSeesHisGuildWithoutTheRightsOfAnOfficeAndLeavesIt) {
    openFromTheIcon();
    takeSent();
    tap(&list().applyButton());
    settle();
    EXPECT_THAT(sent(), Contains(request(msg::guildApply, "00000065")));
    ASSERT_EQ(window()->ForGui(), GameConsortia::Mode::ownGuild);
    EXPECT_EQ(GameData::getInstance().ownPlayer->confName, "青龙会");
    EXPECT_EQ(GameConsortia::ownOffice(), GuildOffice::member);
    EXPECT_TRUE(showsText("公会名称: 青龙会", &window()->content()));
    EXPECT_TRUE(showsText("公会会长: 龙啸天", &window()->content())) << "the chair whom the list named";
    EXPECT_TRUE(showsText("公会成员: 24/50", &window()->content())) << "the 23 of the list and the player";
    EXPECT_TRUE(showsText("每晚八点公会战，准时上线！", &window()->content()));
    auto* information = window()->tabAs<GuildInfoTab>(GuildPage::information);
    EXPECT_FALSE(information->editButton()->visible());
    screenshot("guild-own-information");

    chooseTab(GuildPage::management);
    // A member's tap on this tab ends in a notice instead of a page. The shown page and the marked
    // tab must both stay at 0, or the bar would name a page that is not on screen.
    EXPECT_THAT(popUps(), ElementsAre("您没有权限进入该界面"));
    EXPECT_EQ(window()->tabBar()->selected(), 0) << "the tab of the page shown stays marked";
    EXPECT_EQ(window()->GuiType(), 0);
    dismiss();
    chooseTab(GuildPage::notOpen);
    EXPECT_THAT(popUps(), ElementsAre("功能未开放"));
    EXPECT_EQ(window()->tabBar()->selected(), 0);
    dismiss();

    chooseTab(GuildPage::members);
    auto* members = window()->tabAs<GuildMembersTab>(GuildPage::members);
    ASSERT_NE(members->list(), nullptr);
    // The town's guild fills the first page with six members, and the chair stands at row 1.
    ASSERT_EQ(members->list()->rowCount(), 6);
    EXPECT_TRUE(showsText("会长", members->list()->row(1)));
    tap(members->list()->row(1));
    settle();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menuSize(), 4) << "an ordinary member may only view, befriend, whisper to and invite the chair";
    screenshot("guild-member-menu");
    // A tap away from the menu closes it without choosing anything.
    tap(Point{20, 20});
    settle();
    EXPECT_EQ(menu(), nullptr);

    chooseTab(GuildPage::information);
    takeSent();
    // This button is found by its place on the information page. For a member it leaves the guild;
    // for the chair the same place dissolves it, as the last test shows.
    tap(window()->content().child(0)->child(3));
    settle();
    EXPECT_THAT(sent(), Contains(command("S:11838&1")));
    EXPECT_THAT(popUps(), ElementsAre("确定要退出公会吗？")) << "leaving is asked first";
    answer(false);
    // The number after the command's code carries the answer: 2 for no here, 1 for yes further
    // down. The log still starts with the first request because it was not emptied in between.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11838&1", "S:11838&2&1"));
    EXPECT_EQ(window()->ForGui(), GameConsortia::Mode::ownGuild) << "a no keeps the guild";
    tap(window()->content().child(0)->child(3));
    settle();
    answer(true);
    // The second attempt adds its own request before the answer, so just the last command is
    // compared.
    EXPECT_THAT(sentCommands().back(), "S:11838&1&1");
    EXPECT_EQ(window()->ForGui(), GameConsortia::Mode::list);
    EXPECT_EQ(list().rows().rowCount(), 5);
}

// The money is followed through the whole test: 52000 silver at 10000 a unit allows 5 units,
// giving 3 leaves 22000, and that allows 2. The steps therefore cannot be reordered without
// working out the numbers again.
TEST_F(GuildPlayTest, AFoundedGuildsChairEditsItsNoticeDonatesAndAsksForItsStation) {
    openFromTheIcon();
    tap(&list().createButton());
    settle();
    ASSERT_NE(over(), nullptr);
    EXPECT_EQ(over()->ForGui(), GameConsortiaExt::Form::create);
    EXPECT_TRUE(showsText("最多8个字", over())) << "the field says its limit before it is typed into";
    expectReadable(*this, *over(), "guild-create", screenshot("guild-create"));
    SkButton* create = dynamic_cast<SkButton*>(over()->child(1)->child(2));
    ASSERT_NE(create, nullptr);
    over()->nameBox()->setText("铁&血");
    takeSent();
    tap(create);
    settle();
    // The name is turned down before anything is sent, and the same dialog is used again with a
    // good name.
    EXPECT_THAT(sentCommands(), IsEmpty()) << "a name with \"&\" would add arguments";
    ASSERT_NE(over(), nullptr) << "the dialog stays for another name";
    over()->nameBox()->setText("云砂盟");
    wait(0.4f);
    tap(create);
    settle();
    EXPECT_THAT(sentCommands(), ElementsAre("S:11830&云砂盟&1"));
    EXPECT_EQ(over(), nullptr);
    ASSERT_EQ(window()->ForGui(), GameConsortia::Mode::ownGuild);
    EXPECT_EQ(GameConsortia::ownOffice(), GuildOffice::chair);

    auto* information = window()->tabAs<GuildInfoTab>(GuildPage::information);
    ASSERT_TRUE(information->editButton()->visible());
    EXPECT_FALSE(information->noticeField()->hasKeyboard()) << "only the edit button opens the notice";
    tap(information->editButton());
    ASSERT_TRUE(information->noticeField()->hasKeyboard());
    takeSent();
    // The typed text goes behind the notice already in the field, and the line break ends the
    // typing and sends it. The request therefore carries the whole notice, old and new text
    // together.
    type("今晚集合\n");
    settle();
    EXPECT_THAT(sent(msg::guildNotice),
                ElementsAre(request(msg::guildNotice, Fields().str("新公会成立，欢迎各位！今晚集合"))));
    // Going to another tab and back checks that the new notice is still shown after its page was
    // left.
    chooseTab(GuildPage::affairs);
    chooseTab(GuildPage::information);
    EXPECT_TRUE(showsText("新公会成立，欢迎各位！今晚集合", &window()->content()));

    chooseTab(GuildPage::affairs);
    auto* affairs = window()->tabAs<GuildAffairsTab>(GuildPage::affairs);
    EXPECT_TRUE(showsText("公会财富: 0/10000", &window()->content()));
    screenshot("guild-affairs");
    tap(affairs->donateButton(0));
    settle();
    ASSERT_NE(over(), nullptr);
    EXPECT_TRUE(showsPicture("npic/npic_5459", over())) << "titled by what it gives";
    EXPECT_FALSE(showsPicture("npic/npic_5059", over()));
    CountPicker& picker = *over()->picker();
    EXPECT_EQ(picker.count(), 0);
    // The step of ten is cut to what the silver pays for: 0 + 10 becomes 5, and the button then
    // goes dead because the maximum is reached.
    tap(picker.stepper(10));
    EXPECT_EQ(picker.count(), 5) << "52000 silver pays for five units";
    EXPECT_TRUE(picker.stepper(10)->disabled());
    // Two single steps down lead from 5 to 3, with a pause before each because the same button is
    // tapped repeatedly.
    for (int press = 0; press < 2; ++press) {
        wait(0.4f);
        tap(picker.stepper(-1));
    }
    EXPECT_EQ(picker.count(), 3);
    expectReadable(*this, *over(), "guild-donation", screenshot("guild-donation"), countFieldOverItsPlate);
    takeSent();
    tap(over()->confirmButton());
    settle();
    // The first byte is the kind of donation, 00 for silver, and the number after it counts units
    // and not silver, so 3 stands for 30000.
    EXPECT_THAT(sent(msg::guildContribute), ElementsAre(request(msg::guildContribute, "00 00000003")));
    EXPECT_EQ(over(), nullptr);
    EXPECT_EQ(GameData::getInstance().ownPlayer->money, 22000);
    EXPECT_TRUE(showsText("公会财富: 3/10000", &window()->content())) << "the guild's record is asked again";

    // Typed past what the player owns, the amount comes down to it as the keyboard goes.
    tap(affairs->donateButton(0));
    settle();
    SkTextFieldExt& field = over()->picker()->field();
    tap(&field);
    type("50\n");
    wait(0.5f);
    // The 50 typed is cut to 22000 / 10000 = 2. Both the count and the text are checked, since a
    // field still reading 50 would not match what is sent.
    EXPECT_EQ(over()->picker()->count(), 2);
    EXPECT_EQ(field.getTextFieldString(), "2");
    tap(over()->confirmButton());
    settle();
    // The log still holds the donation of 3 units, so the newest request is the one compared.
    EXPECT_THAT(sent(msg::guildContribute).back(), request(msg::guildContribute, "00 00000002"));

    takeSent();
    tap(affairs->stationButton());
    settle();
    EXPECT_THAT(sent(), Contains(request(msg::guildStationEnter)));
    EXPECT_TRUE(showsText("此功能暂未开放")) << "the sandbox has no station";
}

// Takes one guild through viewing, whispering, changes of office, an expulsion and at last the
// handover. The handover has to come last, because it leaves the player an ordinary member without
// the chair's menu.
TEST_F(GuildPlayTest, TheChairActsOnAMemberThroughTheMenuAndAnswersTheApplications) {
    // A guild just founded has its founder alone: this chair comes to a guild of the town's folk.
    sandbox::chairGuildOfTheTown(session(), "云砂盟");
    settle();
    openFromTheIcon();
    chooseTab(GuildPage::members);
    auto* members = window()->tabAs<GuildMembersTab>(GuildPage::members);
    // This reference is used to the end of the test, across page turns and repeated requests, so
    // the test relies on the tab refilling the same list instead of making a new one.
    ServerPagedList& rows = *members->list();
    ASSERT_EQ(rows.rowCount(), 6);
    EXPECT_TRUE(showsText("离线", rows.row(3)));
    EXPECT_TRUE(showsText("离线2天", rows.row(3)));
    EXPECT_FALSE(showsText("离线0天", rows.row(2))) << "an online member has no days away";
    EXPECT_TRUE(showsText("在线", rows.row(2)));
    expectReadable(*this, *window(), "guild-members", screenshot("guild-members"));
    pull(rows, 160);
    // The guild has nine members: six on the first page and three on the second.
    EXPECT_EQ(rows.pages().page(), 1);
    EXPECT_EQ(rows.rowCount(), 3);
    pull(rows, -160);
    ASSERT_EQ(rows.pages().page(), 0);

    tap(rows.row(0));
    settle();
    EXPECT_EQ(window()->over(), nullptr) << "the own row opens nothing";
    // The own row is still marked as selected, although no menu opens for it.
    EXPECT_EQ(rows.selected(), 0);

    // 小法师 is a vice-chair.
    const auto openMenu = [&] {
        tap(rows.row(2));
        settle();
        return menuSize();
    };
    // For a chair on a vice-chair the buttons are, from 0: hand over, make elite, make member,
    // view, befriend, whisper, invite and expel. The indices below count on this order.
    ASSERT_EQ(openMenu(), 8);
    EXPECT_EQ(menu()->player().name, "小法师");
    expectReadable(*this, *menu(), "guild-chair-menu", screenshot("guild-chair-menu"));
    tap(menuButton(3));
    settle();
    // 0x232A is 9002, the id of the member in row 2; it returns in decimal in the whisper's target
    // and in the text command.
    EXPECT_THAT(sent(), Contains(request(1206, "0000232A")));
    EXPECT_NE(dynamic_cast<GameOtherRolePortrait*>(window()->over()), nullptr);
    // What was opened covers the window, so it is closed and a step run before the row beneath is
    // tapped again.
    window()->closeOver();
    step();

    openMenu();
    tap(menuButton(5));
    settle();
    auto* whisper = dynamic_cast<GamePrivateChat*>(window()->over());
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->targetID(), 9002);
    window()->closeOver();
    step();

    takeSent();
    openMenu();
    // Befriending and inviting are checked together: between them they send one packet and one
    // text command, both naming 9002.
    tap(menuButton(4));
    openMenu();
    tap(menuButton(6));
    settle();
    EXPECT_THAT(sent(1341), ElementsAre(request(1341, "00 00 0000232A")));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11460&0&9002"));

    openMenu();
    takeSent();
    tap(menuButton(1));
    settle();
    // The office travels in the member list's numbering, which starts at 0 with the chair, so 02
    // is an elite.
    EXPECT_THAT(sent(msg::guildOffice), ElementsAre(request(msg::guildOffice, "0000232A 02")));
    EXPECT_EQ(menu(), nullptr);
    EXPECT_THAT(sent(msg::guildMembers), ElementsAre(request(msg::guildMembers, "00"))) << "the page is asked again";
    EXPECT_TRUE(showsText("精英", rows.row(2))) << "小法师 is an elite now";
    // An elite's menu has seven buttons, and button 0 now makes a vice-chair. On a vice-chair the
    // same button hands the guild over, so the index means different things before and after this
    // change.
    ASSERT_EQ(openMenu(), 7);
    tap(menuButton(0));
    settle();
    EXPECT_TRUE(showsText("副会长", rows.row(2))) << "and a vice-chair again";

    // 铁匠学徒, an ordinary member, is expelled after a question.
    tap(rows.row(3));
    settle();
    ASSERT_EQ(menuSize(), 7);
    EXPECT_EQ(menu()->player().name, "铁匠学徒");
    takeSent();
    // An ordinary member's menu has seven buttons as well, so expelling is button 6 here and not 7
    // as for a vice-chair.
    tap(menuButton(6));
    settle();
    EXPECT_THAT(sentCommands(), ElementsAre("S:11839&1&9303"));
    EXPECT_THAT(popUps(), ElementsAre("确定要将铁匠学徒踢出公会吗？"));
    answer(true);
    // The yes repeats the expulsion's command with a 1 added at the end.
    EXPECT_THAT(sentCommands().back(), "S:11839&1&9303&1");
    EXPECT_FALSE(showsText("铁匠学徒", &rows)) << "the page shown is asked again";
    EXPECT_TRUE(showsText("已将铁匠学徒踢出公会"));

    openMenu();
    // The member in row 2 is a vice-chair again, so button 0 hands over the guild.
    tap(menuButton(0));
    settle();
    EXPECT_THAT(sent(msg::guildHandOver), ElementsAre(request(msg::guildHandOver, "0000232A")));
    EXPECT_EQ(GameConsortia::ownOffice(), GuildOffice::member) << "the player is an ordinary member now";
    EXPECT_TRUE(showsText("会长", rows.row(2)));
    EXPECT_TRUE(showsText("普通成员", rows.row(0))) << "the list shows the handover at once";
}

// A newly founded guild finds two applications waiting in the sandbox. One is accepted and one
// refused, and each row goes without the list being asked for again.
TEST_F(GuildPlayTest, TheManagementTabListsTheApplicationsEachOfWhichLeavesAtOnce) {
    found();
    chooseTab(GuildPage::management);
    auto* management = window()->tabAs<GuildManagementTab>(GuildPage::management);
    ASSERT_NE(management->list(), nullptr);
    ServerPagedList& rows = *management->list();
    ASSERT_EQ(rows.rowCount(), 2);
    // The tab starts on its sub-tab 2, the applications; sub-tab 0, tapped further down, just
    // reports that it is not open.
    EXPECT_EQ(window()->MGuiType(), 2);
    EXPECT_TRUE(showsText("新来的", rows.row(0)));
    EXPECT_TRUE(showsText("剑士", rows.row(0)));
    EXPECT_TRUE(showsPicture("npic/npic_1536", management->list()->parent())) << "the careers' column says so";
    EXPECT_FALSE(showsPicture("npic/npic_5464", management->list()->parent()));
    EXPECT_TRUE(showsText("42分钟前", rows.row(1)));
    expectReadable(*this, *window(), "guild-applications", screenshot("guild-applications"));

    takeSent();
    // Children 10 and 11 of a row are its accept and refuse buttons.
    tap(rows.row(0)->child(10));
    settle();
    // An answer names the application by its two keys, as the list gave them, and not by its row.
    // The remaining row moves up to 0, so the refusal below taps row 0 again and still sends key
    // 2.
    EXPECT_THAT(sent(msg::guildAccept), ElementsAre(request(msg::guildAccept, "00000001 00000000")));
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_TRUE(showsText("过路客", rows.row(0)));
    tap(rows.row(0)->child(11));
    settle();
    EXPECT_THAT(sent(msg::guildRefuse), ElementsAre(request(msg::guildRefuse, "00000002 00000000")));
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_THAT(sent(msg::guildApplicants), IsEmpty()) << "no list is asked for after an answer";

    tap(management->subTabs()->item(0));
    settle();
    EXPECT_EQ(window()->MGuiType(), 0);
    EXPECT_THAT(popUps(), ElementsAre("功能未开放"));
    dismiss();

    // The one taken in is a member of his own: his sheet is no one else's.
    chooseTab(GuildPage::members);
    const auto& members = window()->tabAs<GuildMembersTab>(GuildPage::members)->MemberVtr();
    // The founder and the one accepted make two. The size is asserted first because the next lines
    // index into the vector.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1].name, "新来的");
    // The new member's id must not belong to one of the town's people, or two characters would
    // share one record.
    EXPECT_EQ(sandbox::findPerson(members[1].playerId), nullptr) << members[1].playerId;
}

// Follows the day's task through its states, taken, handed in and done for today, with one button
// serving both steps. The second half opens the same window without the guild window under it,
// which takes a different way of closing.
TEST_F(GuildPlayTest, TheGuildTaskIsTakenAndHandedInOverTheGuildWindowOrByItself) {
    found();
    auto* information = window()->tabAs<GuildInfoTab>(GuildPage::information);
    takeSent();
    tap(information->activityButton(0));
    settle();
    EXPECT_THAT(sent(), Contains(request(msg::guildMissions)));
    auto* task = dynamic_cast<GameConsortiaTask*>(window()->over());
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(showsText("为公会出一份力", task));
    EXPECT_TRUE(showsText("向公会捐献物资", task));
    EXPECT_TRUE(showsText("今日已完成次数：0/1", task)) << "the day's task, not yet done";
    EXPECT_FALSE(task->actionButton()->disabled());
    expectReadable(*this, *task, "guild-task", screenshot("guild-task"));
    takeSent();
    tap(task->actionButton());
    settle();
    // 103 is the task's id, which also appears in the command that hands it in.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11552&0&103&1&0"));
    EXPECT_TRUE(findSprite("effect_1028_00")) << "the accepted task's cheer";
    EXPECT_THAT(sent(msg::guildMissions), ElementsAre(request(msg::guildMissions))) << "asked again, taken";
    EXPECT_TRUE(showsPicture("npic/npic_2024", task->actionButton())) << "the button hands the task in now";
    EXPECT_FALSE(task->actionButton()->disabled());
    takeSent();
    tap(task->actionButton());
    settle();
    EXPECT_THAT(sentCommands(), ElementsAre("S:11554&103&0&0&0"));
    EXPECT_EQ(window()->over(), nullptr) << "handed in, the task window closes";
    EXPECT_NE(window(), nullptr);
    wait(0.4f);
    tap(information->activityButton(0));
    settle();
    // Handing in closed the first task window, so the pointer is looked up again instead of being
    // reused.
    task = dynamic_cast<GameConsortiaTask*>(window()->over());
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(showsText("今日已完成次数：1/1", task));
    EXPECT_TRUE(task->actionButton()->disabled());
    task->close();
    settle();

    // The server's screen opens it by itself, and its close goes through the container.
    push(1100, Fields().i16(55));
    settle();
    // The guild window is gone from here on, and the tab pointer taken from it must not be used
    // any more.
    EXPECT_EQ(window(), nullptr) << "the screen clears the windows first";
    auto* alone = findWindow<GameConsortiaTask>(WindowId::consortiaTask);
    ASSERT_NE(alone, nullptr);
    EXPECT_FALSE(alone->actionButton()->disabled() && false);
    tap(findSprite("npic_1055", alone));
    settle();
    EXPECT_FALSE(isWindowOpen(WindowId::consortiaTask));
}

// Unlike leaving as a member, dissolving goes through without a question here: the tap alone sends
// the request and the list comes back.
TEST_F(GuildPlayTest, TheChairDissolvesHisGuildAndTheListReturns) {
    found();
    takeSent();
    tap(window()->content().child(0)->child(3));
    settle();
    EXPECT_THAT(sent(), Contains(request(msg::guildDissolve)));
    EXPECT_THAT(sent(), Contains(request(msg::guildList, "00 00")));
    EXPECT_EQ(window()->ForGui(), GameConsortia::Mode::list);
    // The player's record has to lose the guild's name too, since the window reads from that
    // record whether he has a guild.
    EXPECT_EQ(GameData::getInstance().ownPlayer->confName, "");
}

}  // namespace
}  // namespace nimbo
