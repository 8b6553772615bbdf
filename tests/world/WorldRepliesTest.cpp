/*
 * Checks how the world answers replies that speak to the player: floating notices, questions,
 * dialogues and quest news, along with music, clouds and the way out to the menu. Notices run on
 * simulated time over a layer that comes with a map, so the tests count bars frame by frame.
 * Questions end in the queue of `GamePopUp`, whose entries hold the commands their buttons would
 * send. Dialogues are built by a hook in `worldPlugins()`, which a test replaces and then clears
 * again.
 */
#include "core/GameManage.h"
#include "core/storage/GameDataBase.h"
#include "core/wire/MessageIds.h"
#include "engine/services/Audio.h"
#include "engine/services/Notifications.h"
#include "widgets/popup/GamePopUp.h"
#include "world/CloudLayer.h"
#include "world/QuestStore.h"
#include "world/SystemRecords.h"
#include "world/TextNotices.h"
#include "world/WorldAudio.h"
#include "world/WorldFixture.h"
#include "world/WorldLayers.h"
#include "world/WorldPlugins.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorldRepliesTest : public WorldTest {
protected:
    GameWorld& onTheTown() {
        GameWorld& world = enterWorld();
        push(1202, checkIn());
        loadMap(town);
        takeSent();
        return world;
    }

    /// The notices on their layer, and how many of them show.
    std::pair<int, int> notices() const {
        const Node* layer = worldChild(WorldChild::textNotices);
        // Before the first map there is no layer, which counts as no notices and not as a failure.
        if (!layer) return {0, 0};
        const auto& bars = layer->children();
        return {static_cast<int>(bars.size()),
                static_cast<int>(std::ranges::count_if(bars, [](const auto& bar) { return bar->visible(); }))};
    }

    // The newest question; one must be in the queue, or there is no last element to refer to.
    static const GamePopUpData& queued() { return GamePopUp::getInstance().getGameCueDate().back(); }
};

TEST_F(WorldRepliesTest, ErrorsArrivingTogetherFloatUpOneAfterAnother) {
    enterWorld();
    push(1102, Fields().i16(1300).str("太远了"));
    EXPECT_EQ(notices(), std::pair(0, 0)) << "there is no layer before the first map";

    onTheTown();
    pushAll({{1102, Fields().i16(1300).str("一").bytes()},
             {1102, Fields().i16(1300).str("二").bytes()},
             {1601, Fields().str("三").bytes()}});
    // One frame takes in all three and shows one; the others follow 0.2 s apart. Each lasts a
    // second, so they go at about 1.0, 1.2 and 1.4 s: two are left at 1.1 s, none at 1.5 s.
    step();
    EXPECT_EQ(notices(), std::pair(3, 1));
    wait(0.2F);
    EXPECT_EQ(notices(), std::pair(3, 2));
    wait(0.2F);
    EXPECT_EQ(notices(), std::pair(3, 3));
    screenshot("world-notices");
    wait(0.7F);
    EXPECT_EQ(notices(), std::pair(2, 2)) << "each floats for a second";
    wait(0.4F);
    EXPECT_EQ(notices(), std::pair(0, 0));
    EXPECT_THAT(gameWorld()->notices().getTextPopupVtr(), IsEmpty());
}

TEST_F(WorldRepliesTest, ATextQueuedBeforeTheFirstMapHoldsNoLaterNoticeBack) {
    GameWorld& world = enterWorld();
    // There is no layer to show this on, and the queue must be empty once the map is loaded; left
    // in it, the text would delay the notices that follow.
    world.notices().queue("太早了", TextNotices::text);
    push(1202, checkIn());
    loadMap(town);
    EXPECT_THAT(world.notices().getTextPopupVtr(), IsEmpty());
    push(1601, Fields().str("到了"));
    step();
    EXPECT_EQ(notices(), std::pair(1, 1)) << "shown at once";
}

TEST_F(WorldRepliesTest, TwoNoticesArrivingTogetherNeverRiseOverOneAnother) {
    GameWorld& world = onTheTown();
    const Node* layer = worldChild(WorldChild::textNotices);
    ASSERT_NE(layer, nullptr);
    // The two halves of a top-up's news, and two notices of the HUD that do not queue.
    const auto overlapping = [&] {
        std::vector<const Node*> shown;
        for (const auto& bar : layer->children())
            if (bar->visible()) shown.push_back(bar.get());
        // Looks at each pair once: two bars overlap when their heights differ by less than half
        // the sum of their sizes.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (std::abs(shown[i]->position().y - shown[j]->position().y) <
                    (shown[i]->height() + shown[j]->height()) / 2)
                    return true;
        return false;
    };
    for (const bool queued : {true, false}) {
        SCOPED_TRACE(queued ? "queued" : "not queued");
        if (queued) {
            pushAll({{1601, Fields().str("充值成功，获得600金币").bytes()},
                     {1601, Fields().str("首充礼包已发放，请查看背包").bytes()}});
        } else {
            world.notices().playTextPopupWithContent("第一条", TextNotices::text);
            world.notices().playTextPopupWithContent("第二条", TextNotices::text);
        }
        step();
        int seen = 0;
        // Thirty ticks of 0.05 s cover 1.5 s, longer than a notice lives. `seen` keeps the test
        // honest, as showing one bar at a time would avoid an overlap too.
        for (int tick = 0; tick < 30 && !layer->children().empty(); ++tick) {
            EXPECT_FALSE(overlapping()) << "at " << tick * 0.05F << " s";
            seen = std::max(seen, static_cast<int>(std::ranges::count_if(
                                      layer->children(), [](const auto& bar) { return bar->visible(); })));
            wait(0.05F);
        }
        EXPECT_EQ(seen, 2) << "both are read together";
        wait(1);
        EXPECT_THAT(layer->children(), IsEmpty());
    }
}

TEST_F(WorldRepliesTest, TheCashTreeShowsItsGainInFiveShares) {
    GameWorld& world = onTheTown();
    // 12 / 5 is 2 in whole numbers, hence five notices of 2.
    push(1640, Fields().i32(12));
    EXPECT_THAT(world.notices().getTextPopupVtr(), ElementsAre("2", "2", "2", "2", "2"));
    EXPECT_EQ(notices().first, 5);
}

TEST_F(WorldRepliesTest, QuestionsAskWithTheButtonsOfTheirMode) {
    onTheTown();
    push(1602, Fields().i8(0).i16(1713).str("9").i8(1).str("加入队伍？"));
    // An answer joins the command, the button's number and the argument 9: 1 on the left, 2 on the
    // right. In mode 2 the left command carries no number.
    EXPECT_EQ(queued().commandL, "S:11713&1&9");
    EXPECT_EQ(queued().commandM, "");
    EXPECT_EQ(queued().commandR, "S:11713&2&9");
    EXPECT_EQ(queued().waitId, 1713);

    push(1602, Fields().i8(0).i16(1713).str("9").i8(2).str("确定？"));
    EXPECT_EQ(queued().commandL, "S:11713&9");

    // With no window open the third mode asks, without the wait overlay; outside the team dungeon's window the
    // third answer goes without asking.
    push(1602, Fields().i8(0).i16(1713).str("9").i8(3).str("进入？"));
    EXPECT_EQ(queued().message, "进入？");
    EXPECT_EQ(queued().commandR, "S:11713&2&9");
    EXPECT_FALSE(queued().showWait);
    const size_t asked = GamePopUp::getInstance().getGameCueDate().size();
    WindowRegistry::getInstance().add(
        {.id = WindowId::mail, .make = [](const WindowArguments&) { return make<WorldWindow>(); }});
    // With the mail window open nothing may be queued, so the size stays as it was and answer 3
    // goes out by itself.
    gotoMail();
    push(1602, Fields().i8(0).i16(1713).str("9").i8(3).str("进入？"));
    EXPECT_EQ(GamePopUp::getInstance().getGameCueDate().size(), asked);
    EXPECT_THAT(sentCommands(), ElementsAre("S:11713&3&9"));
}

TEST_F(WorldRepliesTest, ATalkOrQuestionCutShortShowsNothing) {
    onTheTown();
    std::vector<GameDialogueData> talks;
    worldPlugins().makeNpcDialogue = [&](const GameDialogueData& talk) -> Node* {
        talks.push_back(talk);
        return make<Node>();
    };
    // Complete but for its last byte; the question below lacks its text and the lesson its echo.
    // Each must be dropped whole, or the player would be offered something half read.
    const Fields talk = Fields().i16(9).str("村长").i8(0).str("野狼又来了。").i8(1).str("好").str("S:11999").i16(1999);
    push(msg::npcTalk, talk);
    push(1602, Fields().i8(0).i16(1713).str("9").i8(1));
    push(1605, Fields().i16(1).str("").str(""));
    EXPECT_THAT(talks, IsEmpty()) << "an option cut short is not offered";
    EXPECT_THAT(GamePopUp::getInstance().getGameCueDate(), IsEmpty());

    push(msg::npcTalk, Fields(talk).i8(0));
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].options.size(), 1u);
    EXPECT_EQ(talks[0].options[0].command, "S:11999");
    // The hook writes to the local `talks`, so it must not outlive this test.
    worldPlugins().makeNpcDialogue = nullptr;
}

TEST_F(WorldRepliesTest, ADialogueOrAnotherMapLeavesNoNpcChosen) {
    GameWorld& world = onTheTown();
    GameData& data = GameData::getInstance();
    const auto choose = [&data](SelectKind kind, int32_t id) {
        data.select = kind;
        data.selectID = id;
        data.selectStatus = true;
    };
    worldPlugins().makeNpcDialogue = [](const GameDialogueData&) -> Node* { return make<Node>(); };
    const Fields talk =
        Fields().i16(9).str("村长").i8(0).str("野狼又来了。").i8(1).str("好").str("S:11999").i16(1999).i8(0);
    // Npc 9 speaks while 4 is chosen: the choice is dropped even though it names someone else.
    choose(SelectKind::npc, 4);
    push(msg::npcTalk, talk);
    EXPECT_EQ(data.select, SelectKind::none) << "the healer chosen before the chief's dialogue";
    EXPECT_EQ(data.selectID, GameData::noTarget);
    // A monster being fought stays the target through a dialogue.
    choose(SelectKind::monster, 3);
    push(msg::npcTalk, talk);
    EXPECT_EQ(data.select, SelectKind::monster);
    worldPlugins().makeNpcDialogue = nullptr;

    choose(SelectKind::npc, 9);
    loadMap(field, 12);
    EXPECT_EQ(data.select, SelectKind::none) << "the chief chosen in town, on the event map";
    EXPECT_FALSE(data.selectStatus);
    // A route across maps carries its aim to the map where it ends.
    choose(SelectKind::npc, 9);
    // With `crossMap` set, a map change like the one that cleared the choice above must keep it,
    // or the route would arrive without its aim.
    world.setCrossMap(true);
    loadMap(town);
    EXPECT_EQ(data.select, SelectKind::npc);
    EXPECT_EQ(data.selectID, 9);
    world.setCrossMap(false);
}

TEST_F(WorldRepliesTest, TheQuestMarkerIsClearedWhenNoOtherQuestHoldsIt) {
    GameWorld& world = onTheTown();
    // Three records of id, type, kind and text. The lists have the keys 0, 1 and 4 and exist even
    // when empty; a quest whose kind has no list is not kept.
    push(1560, Fields().i8(3).i32(5).i8(1).i8(0).str("a").i32(6).i8(2).i8(4).str("b").i32(7).i8(1).i8(9).str("c"));
    const MissionLists& lists = world.quests().lists();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists.at(0).size(), 1u);
    EXPECT_EQ(lists.at(4).front().text, "b");
    EXPECT_TRUE(lists.at(1).empty()) << "kind 9 is dropped";

    // The marker is on quest 6. News of quest 5 leaves it there, raises the flag and notes type 2,
    // which is that of 6; news of 6 itself sets the marker back to 0 and lowers the flag.
    world.quests().curAcceptMissionID = 6;
    push(1561, Fields().i32(5).i8(0).str("A"));
    EXPECT_EQ(lists.at(0).front().text, "A");
    EXPECT_TRUE(world.quests().isChangeAcceptMission);
    EXPECT_EQ(world.quests().curAcceptType, 2);

    push(1561, Fields().i32(6).i8(0).str("B"));
    EXPECT_EQ(world.quests().curAcceptMissionID, 0);
    EXPECT_FALSE(world.quests().isChangeAcceptMission);
}

TEST_F(WorldRepliesTest, TheTownHasItsOwnTrackAndAMutedTrackWaitsPaused) {
    onTheTown();
    EXPECT_EQ(audio().musicFile(), "music/maincity.mp3");
    EXPECT_TRUE(audio().musicPlaying());

    // The option is saved before the new world is entered, so that world starts with music off.
    // The map's track is still chosen, but it does not play.
    Option muted = GameDataBase::getInstance().getOption();
    muted[OptionKey::music] = false;
    GameDataBase::getInstance().saveOption(muted);
    GameWorld& world = enterWorld();
    EXPECT_FALSE(world.sound().music);
    push(1202, checkIn(field));
    loadMap(field, 1);
    EXPECT_EQ(audio().musicFile(), "music/common.mp3");
    EXPECT_FALSE(audio().musicPlaying());
}

TEST_F(WorldRepliesTest, CloudsDriftOverTheirMap) {
    enterWorld();
    push(1202, checkIn());
    loadMap(CloudLayer::cloudyMapFile, 6);
    Node* clouds = worldChild(WorldChild::clouds);
    ASSERT_NE(clouds, nullptr);
    ASSERT_EQ(clouds->children().size(), 2u);
    // The clouds move to the right with the frames, so a single step must already raise x.
    const float before = clouds->child(0)->position().x;
    step();
    EXPECT_GT(clouds->child(0)->position().x, before);
    screenshot("world-clouds");

    loadMap(town);
    EXPECT_EQ(worldChild(WorldChild::clouds), nullptr);
}

TEST_F(WorldRepliesTest, TheChannelsLogOutLeavesForTheMenu) {
    onTheTown();
    // This arrives as a notification and not as a server reply; two frames are run before the
    // scene is read.
    notifications().post("GAMEUSERLOGINOUT");
    step(2);
    EXPECT_EQ(GameManage::getInstance().getcurScene(), SceneType::menu);
}

}  // namespace
}  // namespace nimbo
