/*
 * Drives the wait overlay and the pop-up queue from both ends: server messages are pushed in,
 * buttons are found by their picture and tapped, time is moved on, and the requests that went out
 * are read back. A plain screen with a button of its own lies beneath, and whether that button
 * still gets a tap tells whether something above holds the touches. A record added to the queue
 * opens when the screen next polls, so tests wait for it before they look or tap. The overlay and
 * the queue are shared state: a waiting overlay keeps a record from opening, and several tests
 * clear one or the other between steps.
 */
#include "core/GameManage.h"
#include "core/wire/MessageIds.h"
#include "support/game/GameTest.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/SkLayerExt.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/popup/ServerNotices.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view accept = "npic_1107", refuse = "npic_1105";

/// A screen that polls the queue, with a button of its own in a corner.
class PopUpTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        showScreen(makeScreen(priority::scene));
    }

    // The button's interval is cleared because a button ignores a press that comes too soon after
    // an accepted one, and the tests probe this one several times in quick succession. The
    // priority is a parameter so that a test can set the button against a pop-up from a stronger
    // place.
    Node* makeScreen(int buttonPriority) {
        auto* screen = make<Layer>();
        showServerNotices(*screen);
        screen
            ->add(getButton({.normal = npic(1149), .priority = buttonPriority, .onClick = [this] { reached_ = true; }}),
                  {.at = {40, 40}})
            ->intervalTime = {};
        return screen;
    }

    // Reads the flag and resets it in one step, so that a call reports its own tap and not one
    // left over from an earlier probe.
    bool screenTakesTaps() {
        tap({40, 40});
        return std::exchange(reached_, false);
    }

    // A failed assertion leaves just this helper, not the test that called it, so the test's later
    // lines still run and may fail in turn.
    void awaitPopUp() {
        ASSERT_TRUE(waitUntil([] { return GamePopUp::isShow(); }, 1));
        wait(0.2f);
    }

    // The three commands differ in their last letter, which shows in the sent list which answer
    // was given. The left one is padded with a space and a tab, yet the tests expect a bare
    // "S:1L", so the padding has to be gone by the time it is sent.
    void open(CueType type, int8_t delay = 3) {
        GamePopUp::add({.type = type,
                        .delay = delay,
                        .message = "确定要花费50金币购买一次挑战机会吗？",
                        .commandL = " S:1L\t",
                        .commandM = "S:1M",
                        .commandR = "S:1R",
                        .showWait = false});
        awaitPopUp();
    }

private:
    // Set by the screen's button and cleared by screenTakesTaps().
    bool reached_ = false;
};

TEST_F(PopUpTest, TheOverlayBlocksTouchesUntilItsOwnReply) {
    GameGc::show(1205);
    GameGc::show(1234);
    EXPECT_EQ(findAll<GameGc>().size(), 1u);
    screenshot("wait-overlay");

    // The second show took over the one overlay, so a reply to the earlier id must not lift it.
    GameGc::disappear(1205);
    EXPECT_FALSE(screenTakesTaps());
    GameGc::disappear(1234);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(PopUpTest, AnAskSendsItsRequestThenHoldsTheScreenForTheReplyItNames) {
    // The builder writes its two fields the other way round, the page last.
    askAndWait(msg::guildList, &GameApp::send_Conf_List, 2, 0);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::guildList, "00 02")));
    EXPECT_EQ(awaitedReply(), msg::guildList);
    EXPECT_FALSE(screenTakesTaps());

    // Of a builder with two forms, each.
    askAndWait<int32_t>(msg::playerAttributes, &GameApp::send_Check_Player_Att, 0x65);
    askAndWait(msg::playerAttributes, &GameApp::send_Check_Player_Att);
    // The first form writes its number as four bytes, high byte first, so 0x65 becomes 00000065;
    // the form without arguments sends an empty body.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::playerAttributes, "00000065"), request(msg::playerAttributes)));

    // A UI command waits under its own id, and one refused for what was typed neither goes nor waits.
    GameGc::disappear();
    askAndWait(msg::teamJoin, TypedText{"阿福&1"});
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_TRUE(screenTakesTaps());
    // The same command with a plain number goes out, which shows that the typed text, with its "&"
    // between fields, was what held the first one back.
    askAndWait(msg::teamJoin, 101);
    EXPECT_THAT(sentCommands(), ElementsAre("S:11716&101"));
    EXPECT_EQ(awaitedReply(), msg::teamJoin);
}

TEST_F(PopUpTest, TheOverlayGivesUpTenSecondsAfterItWasLastShownAndAPopUpWaitsForIt) {
    GameGc::show(1);
    GamePopUp::notice("稍候");
    wait(5);
    // The second show starts the ten seconds again. The check after 9.8 more comes 14.8 seconds
    // after the first show, when a clock that had not been restarted would have run out.
    GameGc::show(2);
    wait(9.8f);
    EXPECT_EQ(awaitedReply(), 2);
    EXPECT_FALSE(showsText("稍候"));
    wait(1);
    EXPECT_FALSE(GameGc::isShow());
    EXPECT_TRUE(showsText("稍候"));
}

TEST_F(PopUpTest, TheLinkReachesTheOverlayAndTheQueue) {
    GameGc::show(1234);
    // The failure names 1300 while 1234 is awaited, and the overlay goes all the same.
    pushFailure(1300);
    EXPECT_FALSE(GameGc::isShow());

    GameGc::show(1234);
    // 04D2 is 1234, the id awaited, so an error for the request lifts the overlay and also queues
    // its text.
    push(1102, "04D2 '背包已满'");
    EXPECT_FALSE(GameGc::isShow());
    push(1011, "'你已被踢下线'");
    EXPECT_THAT(popUps(), ElementsAre("背包已满", "你已被踢下线"));
}

TEST_F(PopUpTest, ANoticeAnErrorOrAQuestionCutShortQueuesNothing) {
    const std::vector<std::pair<int16_t, Fields>> cases{
        {msg::notice, hex("'背包已满'")},
        {msg::requestError, hex("04D2 '背包已满'")},
        {msg::question, hex("00 0514 '7' 01 '确定吗'")},
    };
    // Pushes each body cut after its first byte, its second and so on, up to one byte short. The
    // whole body then has to add exactly one record, which proves that the cuts and not the body
    // itself were the reason for the silence.
    for (const auto& [id, whole] : cases) {
        // Taken anew for each message, since the whole bodies of the earlier ones stay in the
        // queue.
        const std::vector<std::string> queued = popUps();
        const std::string& bytes = whole.bytes();
        for (size_t cut = 1; cut < bytes.size(); ++cut) {
            push(id, Fields().raw(bytes.substr(0, cut)));
            EXPECT_EQ(popUps(), queued) << id << " cut at " << cut;
        }
        push(id, whole);
        EXPECT_EQ(popUps().size(), queued.size() + 1) << id;
    }
}

TEST_F(PopUpTest, RecordsFollowOneAnotherAtOnceAndBlankCommandsSendNothing) {
    push(1601, "'第一'");
    push(1602, "00 0001 'x' 00 '第二'");
    awaitPopUp();
    EXPECT_FALSE(screenTakesTaps());

    // The next text is checked with no wait in between: a record behind another does not need a
    // fresh poll to open.
    tap(findSprite(accept));
    EXPECT_THAT(shownTexts(), ElementsAre("第二"));
    wait(0.2f);
    tap(findSprite(accept));
    EXPECT_TRUE(screenTakesTaps());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PopUpTest, AQuestionRunsTheAskersCodeForEitherAnswer) {
    std::vector<std::string> answers;
    // The first pass takes the accepting function and the second the refusing one, which queues a
    // notice from inside the answer.
    for (const std::string_view button : {accept, refuse}) {
        GamePopUp::ask(
            "保存吗？", [&] { answers.push_back("yes"); },
            [&] {
                answers.push_back("no");
                GamePopUp::notice("已放弃");
            });
        awaitPopUp();
        tap(findSprite(button));
    }
    EXPECT_THAT(answers, ElementsAre("yes", "no"));
    EXPECT_THAT(sent(), IsEmpty());
    // What the answer queues follows at once.
    EXPECT_THAT(shownTexts(), ElementsAre("已放弃"));
}

TEST_F(PopUpTest, AServersQuestionIsAnsweredAtAnyLength) {
    // Three hundred characters are more than a length held in one byte could count.
    const std::string argument(300, '7');
    // Kind 1 sends the choice, 1 or 2, ahead of the argument; kind 2 sends the argument alone.
    const std::tuple<int, std::string_view, std::string> cases[] = {
        {1, accept, "S:11650&1&"}, {1, refuse, "S:11650&2&"}, {2, accept, "S:11650&"}};
    for (const auto& [kind, button, head] : cases) {
        push(1602, fmt::format("00 0672 '{}' 0{} '组队吗'", argument, kind));
        awaitPopUp();
        tap(findSprite(button));
        EXPECT_THAT(takeSent(), ElementsAre(command(head + argument)));
        // 0672 in the pushed body is 1650, which returns both in the command and as the reply to
        // wait for.
        EXPECT_EQ(awaitedReply(), 1650);
        // The answer has put up the overlay, and the next question would not open while it waits.
        GameGc::disappear();
    }
}

TEST_F(PopUpTest, ATimedQuestionCountsToZeroThenAnswersLeft) {
    open(CueType::timedQuestion);
    // Zero is shown for a second of its own, so a delay of 3 gives four readings and the answer
    // goes out after the fourth.
    for (const char* reading : {"00:03", "00:02", "00:01", "00:00"}) {
        EXPECT_TRUE(showsText(reading));
        EXPECT_THAT(sent(), IsEmpty());
        wait(1);
    }
    EXPECT_THAT(sentCommands(), ElementsAre("S:1L"));
    EXPECT_FALSE(GamePopUp::isShow());
}

TEST_F(PopUpTest, ATimedOfferStaysOpenAndACountdownSendsNothing) {
    open(CueType::timedOffer);
    tap(findSprite(accept));
    wait(0.5f);
    tap(findSprite(accept));
    // With the 0.2 seconds in open() and the 0.5 between the taps this makes 4.2, past the four
    // that a delay of 3 lasts. The offer then sends its right command and closes, so the "S:1R" in
    // the list is the offer's.
    wait(3.5f);
    open(CueType::countdown, 1);
    EXPECT_FALSE(showsPicture(accept));
    wait(2);
    EXPECT_THAT(sentCommands(), ElementsAre("S:1M", "S:1M", "S:1R"));
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(PopUpTest, AToastTakesNoTouchAndGoesByItself) {
    GamePopUp::toast("金币不足");
    awaitPopUp();
    EXPECT_TRUE(screenTakesTaps());
    wait(1.5f);
    EXPECT_FLOAT_EQ(worldBoundsOf(findText("金币不足")).center().y, windowSize().height * 0.75f);
    wait(0.5f);
    EXPECT_FALSE(GamePopUp::isShow());
}

TEST_F(PopUpTest, TheQueueOutlivesASceneButNotDisappear) {
    GamePopUp::notice("一");
    GamePopUp::notice("二");
    // Nothing is open yet, and the call leaves "一" in the queue to be shown later.
    GamePopUp::getInstance().disappear();
    awaitPopUp();
    // The pop-up goes with its scene while its record stays, so the new screen opens "一" again.
    showScreen(makeScreen(priority::scene));
    awaitPopUp();
    EXPECT_TRUE(showsText("一"));

    // This time a record is open, and neither it nor one behind it is left.
    GamePopUp::getInstance().disappear();
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_FALSE(GamePopUp::isShow());
}

TEST_F(PopUpTest, InTheWorldANoticeComesBeforeAnyWindow) {
    // The screen's button now has a dialog's priority, stronger than a plain scene's, and the
    // notice must still come before it.
    GameManage::getInstance().replaceScene(makeScene(makeScreen(priority::dialog)), SceneType::world);
    step();
    push(1601, "'公告'");
    awaitPopUp();
    EXPECT_FALSE(screenTakesTaps());
}

TEST_F(PopUpTest, EachTypeShowsItsOwnButtons) {
    // Indexed by the number of the CueType, so the order must match the enum's. The loop ends with
    // this list: a new type goes untested until it has an entry here.
    const size_t buttons[] = {0, 2, 1, 2, 1, 0, 3};
    for (int type = 0; type < std::ssize(buttons); ++type) {
        open(static_cast<CueType>(type), 75);
        EXPECT_EQ(findAll<SkButton>(scene().child(topSlot)).size(), buttons[type]) << type;
        screenshot(fmt::format("pop-up-{}", type));
        GamePopUp::getInstance().disappear();
    }
}

}  // namespace
}  // namespace nimbo
