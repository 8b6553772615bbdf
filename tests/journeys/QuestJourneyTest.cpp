#include <algorithm>

#include "core/data/GameData.h"
#include "hud/GameControlPanel.h"
#include "hud/GameShortcut.h"
#include "hud/ShortcutPanels.h"
#include "hud/SmallMap.h"
#include "hud/dialogue/GameDialogue.h"
#include "hud/dialogue/GameInstanceDialogue.h"
#include "hud/quest/GameTask.h"
#include "hud/quest/GameTaskDialogue.h"
#include "hud/worldmap/GameWorldMap.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/World.h"
#include "support/game/JourneyTest.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/Window.h"
#include "world/GameWorld.h"
#include "world/WorldLayers.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/registry/WindowRegistry.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

class QuestJourney : public JourneyTest {
protected:
    static GameControlPanel* hud() { return dynamic_cast<GameControlPanel*>(worldChild(WorldChild::hud)); }
    static GameDialogue* npcBox() { return dynamic_cast<GameDialogue*>(worldChild(WorldChild::npcDialogue)); }
    static GameTaskDialogue* questDialogue() { return findWindow<GameTaskDialogue>(WindowId::taskDialogue); }
    static std::string trackerText() {
        QuestTracker* tracker = hud() ? hud()->tracker() : nullptr;
        return tracker && tracker->text() ? tracker->text()->getUrlString() : "";
    }
    /// The tracker's word that the quest's prey has all fallen.
    static bool questDone() { return trackerText().find("可提交") != std::string::npos; }
    static bool roleAtRest() {
        const GameRole* role = GameData::getInstance().getPlayer<GameRole>();
        return role && !role->isAuto && role->isStand();
    }

    /// Closes the quest's dialogue by its cross, once what it asked has come: the wait overlay takes the tap before.
    void closeQuestDialogue() {
        ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }));
        tap(questDialogue()->closeButton());
        ASSERT_TRUE(waitForWindowGone(WindowId::taskDialogue));
    }

    /// Talks to the chief and picks his quest, whatever he says first.
    void askChief() {
        ASSERT_TRUE(waitInRealTime([] { return npcBox() != nullptr; }, 40)) << "the chief speaks";
        wait(0.3f);
        tap(npcBox()->optionRow(0));
        ASSERT_TRUE(waitInRealTime([] { return questDialogue() && questDialogue()->detail(); }));
        wait(0.3f);
    }
};

/// The whole road of quests, by the tracker's taps alone: each leads to the one who offers the quest, to its prey, and
/// to the one who takes it in, nothing waits for an answer that has come, and each quest handed in offers the next,
/// from the town's slimes to the cave's ghosts and home to the chief.
TEST_F(QuestJourney, FollowsTheTrackerFromTheFirstQuestToTheLast) {
    withServer([](sandbox::Server& server) { server.state<sandbox::FirstLevel>().level = 1; });
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    ASSERT_TRUE(waitInRealTime([] { return trackerText().find("清剿史莱姆") != std::string::npos; }));

    // Follows the tracker to whoever it leads to, reads what he says, and takes the first of his answers.
    const auto followTrackerToNpc = [this](int16_t npcId, std::string_view says = {}) {
        wait(1);
        tap(hud()->tracker()->text());
        // The route is the answer: the screen is not held dark while the role walks.
        ASSERT_TRUE(waitInRealTime([] { return !GameGc::isShow(); }, 2)) << "the wait overlay stays up";
        ASSERT_TRUE(waitInRealTime([] { return npcBox() != nullptr; }, 90)) << "the tracker leads to an NPC";
        EXPECT_EQ(npcBox()->data().npcId, npcId);
        if (!says.empty()) {
            EXPECT_TRUE(showsText(says, npcBox()));
        }
        askChief();
    };
    const auto hunt = [this](std::string_view prey, int32_t mapId) {
        wait(1);
        tap(hud()->tracker()->text());
        ASSERT_TRUE(standsOn(mapId, 90)) << "the tracker leads to the " << prey;
        // The cave's guard tells his story to the role that comes in: the player reads it to its end.
        ASSERT_TRUE(waitInRealTime(
            [this] {
                if (worldChild(WorldChild::storyDialogue) == nullptr) return roleAtRest();
                tap(Point{240, 160});
                return false;
            },
            40));
        screenshot(fmt::format("quest-road-field-{}", prey));
        ASSERT_TRUE(fightByTaps(questDone, 150, Seek::walkOn)) << trackerText();
        screenshot(fmt::format("quest-road-hunt-{}", prey));
    };
    const auto accept = [this](std::string_view objective) {
        ASSERT_NE(questDialogue()->acceptButton(), nullptr);
        tap(questDialogue()->acceptButton());
        ASSERT_TRUE(waitInRealTime([&] { return trackerText().find(objective) != std::string::npos; }))
            << trackerText();
        ASSERT_NO_FATAL_FAILURE(closeQuestDialogue());
    };
    const auto handIn = [this](std::string_view next) {
        ASSERT_TRUE(questDialogue()->showsQuestPanel());
        tap(questDialogue()->actionButton(GameTaskDialogue::secondActionTag));
        ASSERT_TRUE(waitInRealTime([] { return questDialogue() == nullptr; }));
        ASSERT_TRUE(waitInRealTime([&] { return trackerText().find(next) != std::string::npos; })) << trackerText();
        EXPECT_NE(trackerText().find("(可接受)"), std::string::npos) << trackerText();
    };

    // The chief's slimes.
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(1));
    ASSERT_NO_FATAL_FAILURE(accept("0/3"));
    ASSERT_NO_FATAL_FAILURE(hunt("slimes", sandbox::fieldMap));
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(1));
    screenshot("quest-road-1-chief-hand-in");

    // A hand-in without a chosen reward says why it is refused; the raised reward reads raised at once; the reward's
    // tip names it, and a role that has just set out may use it.
    tap(questDialogue()->actionButton(GameTaskDialogue::secondActionTag));
    ASSERT_TRUE(appears("请先选择一件奖励"));
    ASSERT_NE(questDialogue(), nullptr);
    ASSERT_NE(questDialogue()->levelUpButton(), nullptr);
    tap(questDialogue()->levelUpButton());
    ASSERT_TRUE(appears("经验 1000，银两 200"));
    EXPECT_EQ(questDialogue()->levelUpButton(), nullptr);
    tap(questDialogue()->goodsList()->child(0));
    ASSERT_TRUE(waitForWindow(WindowId::articleInfo));
    ASSERT_TRUE(appears("铁剑"));
    EXPECT_FALSE(appears("神秘物品", 0.5f));
    EXPECT_FALSE(appears("使用等级 10", 0.5f));
    screenshot("quest-road-2-reward-tip");
    closeByItsCross(WindowId::articleInfo);
    ASSERT_NO_FATAL_FAILURE(handIn("拜访铁匠"));

    // The chief sends the role to the smith, who takes the visit in.
    // He speaks of the slimes as gone.
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(1, "多亏了你，野外的史莱姆已经不再泛滥了。"));
    screenshot("quest-road-3-visit-offered");
    ASSERT_NO_FATAL_FAILURE(accept("可提交"));
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(2));
    ASSERT_NO_FATAL_FAILURE(handIn("灰狼之患"));

    // The smith's wolves, taken in by the smith.
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(2));
    ASSERT_NO_FATAL_FAILURE(accept("0/2"));
    ASSERT_NO_FATAL_FAILURE(hunt("wolves", sandbox::fieldMap));
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(2));
    screenshot("quest-road-4-wolves-hand-in");
    ASSERT_NO_FATAL_FAILURE(handIn("守卫的消息"));

    // The smith sends the role to the field's guard, who sends it after the mushrooms and into the cave.
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(2));
    ASSERT_NO_FATAL_FAILURE(accept("可提交"));
    // The guard speaks of the errand that brings the role, then of each of his quests as it stands.
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(4, "你来了！铁匠的信我收到了，正有要事相告。"));
    screenshot("quest-road-5-guard");
    ASSERT_NO_FATAL_FAILURE(handIn("蘑菇怪作乱"));
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(4, "高台上的蘑菇怪挡住了商队的路，我正要找人帮忙。"));
    ASSERT_NO_FATAL_FAILURE(accept("0/2"));
    ASSERT_NO_FATAL_FAILURE(hunt("mushrooms", sandbox::fieldMap));
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(4, "商队的路通了！快来领取你的报酬吧。"));
    ASSERT_NO_FATAL_FAILURE(handIn("幽影洞的幽灵"));
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(4, "幽影洞里近来不太平，我正要找人帮忙。"));
    ASSERT_NO_FATAL_FAILURE(accept("0/2"));
    ASSERT_NO_FATAL_FAILURE(hunt("ghosts", sandbox::dungeonMap));
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(4, "幽灵退去了！快来领取你的报酬吧。"));
    ASSERT_NO_FATAL_FAILURE(handIn("回报村长"));

    // Home to the chief, who takes the last quest in: the road has taken the role past level 20.
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(4));
    ASSERT_NO_FATAL_FAILURE(accept("可提交"));
    ASSERT_NO_FATAL_FAILURE(followTrackerToNpc(1));
    screenshot("quest-road-6-chief-home");
    tap(questDialogue()->actionButton(GameTaskDialogue::secondActionTag));
    ASSERT_TRUE(waitInRealTime([] { return questDialogue() == nullptr; }));
    ASSERT_TRUE(waitInRealTime([] { return trackerText().find("回报村长") == std::string::npos; })) << trackerText();
    EXPECT_GE(GameData::getInstance().ownPlayer->level, 20);
    screenshot("quest-road-7-done");
}

TEST_F(QuestJourney, TakesTheChiefsQuestHuntsAcrossTheMapsAndHandsItInThenTravelsByTheMapAndReadsTheDungeonsStory) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    wait(0.5f);

    // The chief, in the town, offers his quest.
    GameNpc* chief = nullptr;
    ASSERT_TRUE(waitInRealTime([&] {
        for (GameNpc* npc : findAll<GameNpc>()) {
            if (npc->npcID == 1) chief = npc;
        }
        return chief != nullptr;
    }));
    tap(Spot(chief->toWorld(chief->size().center())));
    ASSERT_TRUE(waitInRealTime([] { return npcBox() != nullptr; }, 40));
    wait(0.3f);
    screenshot("quest-journey-1-npc");
    askChief();
    ASSERT_FALSE(questDialogue()->showsQuestPanel());
    screenshot("quest-journey-2-offer");
    tap(questDialogue()->acceptButton());
    ASSERT_TRUE(waitInRealTime([] { return trackerText().find("0/3") != std::string::npos && !GameGc::isShow(); }));
    screenshot("quest-journey-3-accepted");
    ASSERT_NO_FATAL_FAILURE(closeQuestDialogue());

    // The tracker walks the role out of the town to the slimes of the field.
    tap(hud()->tracker()->text());
    // On its way the role shows the automatic walk's banner, clear of the icons above it.
    wait(1);
    screenshot("quest-journey-4-route");
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 60)) << "the route crosses into the field";
    ASSERT_TRUE(waitInRealTime(roleAtRest, 40));
    screenshot("quest-journey-4-field");

    // Three slimes fall to the attack button.
    ASSERT_TRUE(fightByTaps(questDone, 120, Seek::walkOn)) << trackerText();
    screenshot("quest-journey-5-done");

    // The tracker brings the role back to the chief, who takes the quest in for the reward chosen.
    wait(1);
    tap(hud()->tracker()->text());
    ASSERT_TRUE(standsOn(sandbox::townMap, 60));
    askChief();
    GameTaskDialogue* dialogue = questDialogue();
    ASSERT_TRUE(dialogue->showsQuestPanel());
    tap(dialogue->goodsList()->child(1));
    ASSERT_TRUE(waitForWindow(WindowId::articleInfo)) << "its details";
    // The leather armour guards: it lists no weapon's figures.
    EXPECT_TRUE(appears("物防+"));
    EXPECT_FALSE(appears("攻击+", 0.3f));
    wait(0.3f);
    screenshot("quest-journey-6-reward-details");
    if (auto* details = findWindow<Window>(WindowId::articleInfo)) details->close();
    wait(0.5f);
    screenshot("quest-journey-6-reward-chosen");
    tap(questDialogue()->actionButton(4));
    ASSERT_TRUE(waitInRealTime([] { return questDialogue() == nullptr; }));
    ASSERT_TRUE(waitInRealTime([] { return trackerText().find("拜访铁匠") != std::string::npos; }));
    screenshot("quest-journey-7-handed-in");

    // The quest log, from the scroll beside the tracked quest.
    wait(0.5f);
    Sprite* scroll = findSprite("task", hud()->tracker());
    ASSERT_NE(scroll, nullptr);
    tap(scroll);
    auto* questLog = waitForWindow<GameTask>(WindowId::task, Shown::answered);
    ASSERT_NE(questLog, nullptr);
    ASSERT_TRUE(appears("拜访铁匠"));
    screenshot("quest-journey-8-log");
    tap(questLog->tabs()->item(GameTask::acceptable));
    ASSERT_TRUE(
        waitInRealTime([&] { return questLog->descriptionText() == "铁匠有话要对你说，去镇上的铁匠铺找他吧。"; }));
    screenshot("quest-journey-9-log-acceptable");
    ASSERT_NO_FATAL_FAILURE(closeByItsCross(WindowId::task));

    // The map: another line, then a walk to the field and a transfer back.
    tap(hud()->smallMap());
    auto* map = waitForWindowWith<GameWorldMap>(WindowId::worldMap, [](GameWorldMap& map) { return map.lineButton(); });
    ASSERT_NE(map, nullptr);
    screenshot("quest-journey-10-map");
    tap(map->lineButton());
    ASSERT_NE(map->popup(), nullptr);
    screenshot("quest-journey-11-lines");
    tap(map->popup()->lineList()->row(2));
    ASSERT_TRUE(waitForWindowGone(WindowId::worldMap));
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    wait(1);

    // The world's page of the map, the village of that map on it, and that button of the village once it answers.
    const auto chooseVillage = [&](int32_t mapId, int button) {
        tap(hud()->smallMap());
        ASSERT_TRUE((map = waitForWindow<GameWorldMap>(WindowId::worldMap)));
        wait(0.5f);
        tap(map->tabs()->item(GameWorldMap::world));
        tap(map->picture()->child(mapId));
        ASSERT_TRUE(waitInRealTime([&] {
            SkButton* shown = map->popup() ? map->popup()->villageButton(button) : nullptr;
            return shown && !shown->disabled();
        }));
    };
    ASSERT_NO_FATAL_FAILURE(chooseVillage(sandbox::fieldMap, GameWorldMapExt::walkTag));
    screenshot("quest-journey-12-village");
    tap(map->popup()->villageButton(GameWorldMapExt::walkTag));
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 60)) << "the walk crosses into the field";
    ASSERT_TRUE(waitInRealTime(roleAtRest, 40));
    screenshot("quest-journey-13-walked");

    ASSERT_NO_FATAL_FAILURE(chooseVillage(sandbox::townMap, GameWorldMapExt::transferTag));
    tap(map->popup()->villageButton(GameWorldMapExt::transferTag));
    ASSERT_TRUE(standsOn(sandbox::townMap, 40));
    wait(0.5f);
    screenshot("quest-journey-14-transferred");

    // The map shows the cave closed: the role walks to the field and into the cave by the field's exit, and the cave's
    // guard tells its story to the role that comes in.
    ASSERT_NO_FATAL_FAILURE(chooseVillage(sandbox::fieldMap, GameWorldMapExt::walkTag));
    tap(map->popup()->villageButton(GameWorldMapExt::walkTag));
    ASSERT_TRUE(standsOn(sandbox::fieldMap, 60));
    ASSERT_TRUE(waitInRealTime(roleAtRest, 40));
    const sandbox::MapLayout field = layoutOf(sandbox::fieldMap);
    const auto cave = std::ranges::find(field.exits, sandbox::dungeonMap, &sandbox::Exit::to);
    ASSERT_NE(cave, field.exits.end());
    ASSERT_NO_FATAL_FAILURE(takeExit(*cave, field.cols));
    ASSERT_TRUE(standsOn(sandbox::dungeonMap, 40));
    GameInstanceDialogue* story = nullptr;
    ASSERT_TRUE(waitInRealTime([&] {
        story = dynamic_cast<GameInstanceDialogue*>(worldChild(WorldChild::storyDialogue));
        return story && story->textLabel();
    }));
    wait(0.5f);
    screenshot("quest-journey-15-story");
    tap(Point{240, 160});
    wait(0.3f);
    screenshot("quest-journey-16-story-own");
    tap(Point{240, 160});
    tap(Point{240, 160});
    ASSERT_TRUE(waitInRealTime([] { return worldChild(WorldChild::storyDialogue) == nullptr; }));
}

}  // namespace
}  // namespace nimbo
