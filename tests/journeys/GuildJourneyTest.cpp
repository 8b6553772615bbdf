/*
 * Takes one role through a guild's whole life over the sandbox server: joining from the list,
 * leaving, founding a guild, running it as its chair and dissolving it. The fixture's helpers look
 * the guild window up anew on each call, so they hold across the restart in the middle and the
 * window's changes between the list and the own guild. A tap goes through a helper that first lets
 * the last request finish, and most steps then wait for a text or a state that only the server's
 * answer brings. The order matters: member counts, wealth and rows are checked against what
 * earlier steps left.
 */
#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "engine/controls/EditBox.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "sandbox/server/features/Character.h"
#include "social/guild/GameConsortia.h"
#include "social/guild/GameConsortiaExt.h"
#include "social/guild/GuildAffairsTab.h"
#include "social/guild/GuildInfoTab.h"
#include "social/guild/GuildList.h"
#include "social/guild/GuildManagementTab.h"
#include "social/guild/GuildMembersTab.h"
#include "social/guildtask/GameConsortiaTask.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/PopUpDialog.h"
#include "windows/CountPicker.h"
#include "windows/OptionColumn.h"
#include "windows/PlayerMenu.h"
#include "windows/ServerPagedList.h"
#include "windows/TabBar.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

// Holds no state of its own: the static helpers find the window, its list and the panel over it
// from the running game each time. A pointer kept by a test is good only as long as the window or
// tab that it came from.
class GuildJourney : public JourneyTest {
protected:
    // A role old enough for a guild.
    GuildJourney() {
        // Set in the constructor, which runs before the test's body, so the level is in place
        // before the first log-in.
        withServer([](sandbox::Server& server) { server.state<sandbox::FirstLevel>().level = 20; });
    }

    /// From the log-in through the icon to the list of guilds.
    void openFromTheIcon() {
        logIn();
        settleInTheWorld();
        tapFeatureIcon(feature::guild);
        // The window and its list are checked before the rows are counted, since the list is
        // reached without a null check. A failure here is only noted, and the assertion below then
        // ends the helper.
        if (!waitInRealTime([] { return window() && window()->guildList() && guilds().rows().rowCount() == 5; })) {
            ADD_FAILURE() << "the guilds did not come";
        }
        ASSERT_TRUE(appears("公会会长:龙啸天"));
        wait(0.5f);
    }
    static GameConsortia* window() { return findWindow<GameConsortia>(WindowId::consortia); }
    // Needs the window open with its list present; polls that may run earlier check both first.
    static GuildList& guilds() { return *window()->guildList(); }
    // False while no window is open, so it can be polled from the moment the icon is tapped.
    static bool ownGuildShown() { return window() && window()->ForGui() == GameConsortia::Mode::ownGuild; }
    // Null also when a panel of another type lies over the window, such as the player menu or the
    // guild's task, which the test fetches by their own types.
    static GameConsortiaExt* over() { return dynamic_cast<GameConsortiaExt*>(window()->over()); }
    /// Another player of the town, drawn with his name and his guild's.
    static GameRole* townsman(int16_t id) {
        // Null until the sprites exist and the player is among them, which lets a test wait for
        // him to appear.
        GameSpriteManage* sprites = GameData::getInstance().getManage();
        return sprites ? sprites->inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, id) : nullptr;
    }
    /// Once the wait for the last request is over, which holds every touch.
    void press(Node* button) {
        // The pause comes before the poll, so that a wait which shows a moment late is still seen.
        // If it does not end in time the failure is noted and the tap is made all the same.
        wait(0.4f);
        if (!waitInRealTime([] { return !GameGc::isShow(); })) ADD_FAILURE() << "the wait did not end";
        tap(button);
    }
    void chooseTab(GuildPage page) {
        // The page's value is also its tab's index in the bar.
        press(window()->tabBar()->item(static_cast<int>(page)));
        wait(0.5f);
    }
    /// Answers the server's question, once it shows.
    void answerYes() {
        PopUpDialog* question = nullptr;
        // The poll keeps the dialog that it finds, so the tap below searches that dialog alone for
        // the button's picture.
        if (!waitInRealTime([&] { return (question = findNode<PopUpDialog>()) != nullptr; })) {
            return ADD_FAILURE() << "no question came";
        }
        wait(0.5f);
        tap(findSprite("npic_1151", question));
    }
};

TEST_F(GuildJourney, AGuildIsJoinedFromTheListLeftAgainAndAnotherFoundedRunAndDissolved) {
    openFromTheIcon();
    screenshot("guild-journey-1-list");
    press(guilds().rows().row(1));
    ASSERT_TRUE(appears("只收五十级以上的勇士。"));
    EXPECT_TRUE(guilds().applyButton().disabled()) << "applied to already";

    // Joined at once as an ordinary member, whose guild's name shows under his role.
    press(guilds().rows().row(0));
    // The row chosen before left the button disabled, so its being enabled shows that the panel
    // has turned to this guild.
    ASSERT_TRUE(waitInRealTime([] { return !guilds().applyButton().disabled(); }));
    EXPECT_TRUE(showsText("23/50", guilds().rows().row(0)));
    press(&guilds().applyButton());
    ASSERT_TRUE(waitInRealTime(ownGuildShown));
    EXPECT_TRUE(appears("申请已通过，你加入了青龙会")) << "the application is answered";
    ASSERT_TRUE(appears("公会名称: 青龙会"));
    // The list showed 23 of 50 before the player joined, and he makes it 24.
    EXPECT_TRUE(appears("公会成员: 24/50")) << "the list's members and the player";

    // Logged in again, the role is still of the guild.
    restart();
    logIn();
    settleInTheWorld();
    tapFeatureIcon(feature::guild);
    ASSERT_TRUE(waitInRealTime(ownGuildShown)) << "the guild is kept with the role";
    ASSERT_TRUE(appears("公会名称: 青龙会"));
    EXPECT_TRUE(showsText("青龙会", GameData::getInstance().getPlayer())) << "the guild's name stands under the role";
    // The town's swordsman, whom the members list among its elite, wears the same name, whether or not he walks in
    // sight now.
    constexpr int16_t swordsman = 9001;
    ASSERT_TRUE(waitInRealTime([] { return townsman(swordsman) != nullptr; }));
    EXPECT_EQ(townsman(swordsman)->confName(), "青龙会") << "under the swordsman";
    wait(0.5f);
    screenshot("guild-journey-2-member");
    chooseTab(GuildPage::members);
    ASSERT_TRUE(appears("龙啸天")) << "the chair whom the list named";
    screenshot("guild-journey-3-members");
    chooseTab(GuildPage::information);
    // The same button serves a member to leave and, at the journey's end, the chair to dissolve
    // the guild.
    press(window()->content().child(0)->child(3));
    ASSERT_TRUE(appears("确定要退出公会吗？")) << "leaving is asked first";
    wait(0.5f);
    screenshot("guild-journey-3b-leave-question");
    answerYes();
    ASSERT_TRUE(waitInRealTime([] { return window()->ForGui() == GameConsortia::Mode::list; }));
    ASSERT_TRUE(waitInRealTime([] { return guilds().rows().rowCount() == 5; }));
    // His name under the role depends on the player's own guild, so it must go when the player
    // leaves, though the swordsman himself stays.
    EXPECT_TRUE(waitInRealTime([] { return townsman(swordsman)->confName().empty(); }))
        << "the guild left is no longer the swordsman's: " << townsman(swordsman)->confName();

    // Founded anew, as its chair.
    press(&guilds().createButton());
    ASSERT_NE(over(), nullptr);
    over()->nameBox()->setText("云砂盟");
    press(over()->child(1)->child(2));
    ASSERT_TRUE(waitInRealTime(ownGuildShown));
    ASSERT_TRUE(appears("公会会长: "));
    ASSERT_TRUE(appears("新公会成立，欢迎各位！"));
    // Offered to the chair, which the founder now is.
    EXPECT_TRUE(window()->tabAs<GuildInfoTab>(GuildPage::information)->editButton()->visible());

    chooseTab(GuildPage::affairs);
    ASSERT_TRUE(appears("公会财富: 0/10000"));
    press(window()->tabAs<GuildAffairsTab>(GuildPage::affairs)->donateButton(0));
    ASSERT_NE(over(), nullptr);
    // Three steps of one from an empty picker give 3, the wealth expected below.
    for (int unit = 0; unit < 3; ++unit) press(over()->picker()->stepper(1));
    wait(0.5f);
    screenshot("guild-journey-4-donation");
    press(over()->confirmButton());
    ASSERT_TRUE(waitInRealTime([] { return GameData::getInstance().ownPlayer->money == 22000; }));
    ASSERT_TRUE(appears("公会财富: 3/10000")) << "the wealth grows where it is shown";

    // An applicant taken in, then expelled after a question.
    chooseTab(GuildPage::management);
    ASSERT_TRUE(appears("新来的"));
    auto* management = window()->tabAs<GuildManagementTab>(GuildPage::management);
    // The only applicant stands in row 0, and this child of the row takes him in.
    press(management->list()->row(0)->child(10));
    chooseTab(GuildPage::members);
    ASSERT_TRUE(appears("新来的"));
    auto* members = window()->tabAs<GuildMembersTab>(GuildPage::members);
    // The chair holds row 0, so the newcomer is in row 1; once he is expelled a single row is
    // left.
    press(members->list()->row(1));
    ASSERT_TRUE(waitInRealTime([] { return window()->overAs<PlayerMenu>() != nullptr; }));
    wait(0.5f);
    screenshot("guild-journey-4a-chair-menu");
    press(window()->overAs<PlayerMenu>()->column().button(6));
    ASSERT_TRUE(appears("确定要将新来的踢出公会吗？"));
    wait(0.5f);
    screenshot("guild-journey-4aa-expel-question");
    answerYes();
    ASSERT_TRUE(appears("已将新来的踢出公会"));
    ASSERT_TRUE(waitInRealTime([&] { return members->list()->rowCount() == 1; })) << "the list shows him gone";
    wait(0.5f);
    screenshot("guild-journey-4b-expelled");

    // The guild's task, over the guild window: taken, then handed in.
    chooseTab(GuildPage::information);
    press(window()->tabAs<GuildInfoTab>(GuildPage::information)->activityButton(0));
    ASSERT_TRUE(appears("今日已完成次数：0/1"));
    auto* task = dynamic_cast<GameConsortiaTask*>(window()->over());
    ASSERT_NE(task, nullptr);
    // The panel can be there before its task is, so the button is pressed only after the task's
    // data has come.
    ASSERT_TRUE(waitInRealTime([&] { return task->getConsortiaTaskInfo() != nullptr; }));
    wait(0.5f);
    screenshot("guild-journey-5-task");
    press(task->actionButton());
    // The task can be handed in as soon as it is taken.
    ASSERT_TRUE(appears("公会任务 向公会捐献物资(可提交)"));
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture("npic/npic_2024", task->actionButton()); }))
        << "the taken task is handed in by the same button";
    wait(0.5f);
    screenshot("guild-journey-6-accepted");
    press(task->actionButton());
    // Handing the task in closes the panel, which leaves the guild window free for the next press.
    ASSERT_TRUE(waitInRealTime([] { return window()->over() == nullptr; }));

    press(window()->content().child(0)->child(3));
    // No question is answered here, unlike when a member leaves: the window goes straight back to
    // the list.
    ASSERT_TRUE(waitInRealTime([] { return window()->ForGui() == GameConsortia::Mode::list; }));
    ASSERT_TRUE(waitInRealTime([] { return guilds().rows().rowCount() == 5; }));
    // With the guild gone, the role's own data must carry no guild name either, not just the
    // window.
    EXPECT_EQ(GameData::getInstance().ownPlayer->confName, "");
    wait(0.5f);
    screenshot("guild-journey-7-dissolved");
}

}  // namespace
}  // namespace nimbo
