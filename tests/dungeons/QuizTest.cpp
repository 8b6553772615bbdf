/*
 * Tests the quiz window over its whole round: a question arrives, a row is tapped, the verdict
 * comes back and the next question is asked for. The first question is handed to the window
 * directly and later ones may come as pushed messages. Time is part of the behaviour, so the waits
 * are chosen to fall just before or just after a limit.
 */
#include <gmock/gmock.h>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "dungeons/quiz/GameAnswerLayer.h"
#include "engine/text/TextLabel.h"
#include "support/engine/Find.h"
#include "support/game/GameTest.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The index counts from 0 while the window shows it from 1; `right` is the row of the right
// answer, also from 0.
Fields question(int index, int right, std::string_view text = "一年有几个季节？") {
    return Fields().i8(index).str(text).str("两个").str("四个").str("六个").i8(right);
}

class QuizTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        quiz = openWindowAs<GameAnswerLayer>(WindowId::answerLayer);
        ASSERT_NE(quiz, nullptr);
    }

    /// The first question, as the world hands it on.
    void forward(const Fields& fields) {
        // This bypasses the message dispatch and gives the packet to the window itself. The step
        // lets a frame pass before the test looks at the result.
        BuffPacket packet(msg::quizView, bytesOf(fields.bytes()));
        quiz->receiveForwarded(packet);
        step();
    }

    void tapAnswer(int row) { tap(quiz->answerList()->row(row)); }

    // A row that has no mark node counts as unmarked.
    bool marked(int row) const { return quiz->mark(row) && quiz->mark(row)->visible(); }

    GameAnswerLayer* quiz = nullptr;
};

TEST_F(QuizTest, ARightAnswerIsMarkedAloneAndTheNextQuestionIsAskedASecondAfterTheVerdict) {
    EXPECT_TRUE(showsText("剩余时间: 00:00"));
    EXPECT_TRUE(showsText("答题数量: （ 0/ 0）"));
    tap(quiz->answerList());
    EXPECT_THAT(takeSent(), IsEmpty()) << "no question yet";

    forward(question(0, 1));
    EXPECT_TRUE(showsText("一年有几个季节？"));
    EXPECT_TRUE(showsText("答题数量: （ 1/20）"));
    wait(2.1f);
    EXPECT_TRUE(showsText("剩余时间: 00:28"));
    // Both stand on the frame's dark ground: their text is light.
    const auto* countdown = dynamic_cast<const TextLabel*>(findText("剩余时间: 00:28"));
    const auto* counter = enclosing<SkLabelExtHTML>(findText("答题数量: （ 1/20）"));
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(counter, nullptr);
    for (const Rgb colour : {countdown->style().color, counter->style().color}) {
        EXPECT_GT(int{colour.r} + colour.g + colour.b, 3 * 160) << "lost on the dark ground";
    }
    screenshot("quiz");

    tapAnswer(1);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::quizAnswer, "00 01")));
    EXPECT_EQ(awaitedReply(), msg::quizAnswer);
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));
    EXPECT_FALSE(marked(2));
    EXPECT_TRUE(showsPicture("npic/npic_10001", quiz->verdict()));
    tapAnswer(2);
    EXPECT_THAT(takeSent(), IsEmpty()) << "answered once";

    push(msg::quizAnswer, Fields().i8(1).i8(1).i8(1));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    // 0.8 s is still inside the second of waiting; the 0.3 s that follow bring it to 1.1 s, just
    // past it.
    wait(0.8f);
    EXPECT_THAT(takeSent(), IsEmpty());
    wait(0.3f);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::quizView)));
    EXPECT_EQ(quiz->verdict(), nullptr);
    EXPECT_EQ(awaitedReply(), msg::quizView);

    push(msg::quizView, question(1, 0, "太阳从哪边升起？"));
    EXPECT_TRUE(showsText("太阳从哪边升起？"));
    EXPECT_TRUE(showsText("剩余时间: 00:30"));
    EXPECT_FALSE(marked(1)) << "new rows";
}

TEST_F(QuizTest, AWrongAnswerShowsBothMarksAndARightBeyondTheRowsCountsAsTheFirst) {
    struct Case {
        int right;
        int tapped;
        int rightRow;
    };
    // The rows are 0 to 2. Right answers of -1 and 7 name none of them, so row 0 is marked as
    // right; the tapped row differs from it in each case, so two marks must show.
    for (const Case& each : {Case{2, 0, 2}, Case{-1, 1, 0}, Case{7, 2, 0}}) {
        forward(question(4, each.right));
        takeSent();
        tapAnswer(each.tapped);
        EXPECT_THAT(takeSent(), ElementsAre(request(msg::quizAnswer, Fields().i8(4).i8(each.tapped))));
        EXPECT_TRUE(marked(each.rightRow)) << each.right;
        EXPECT_TRUE(marked(each.tapped)) << each.right;
        EXPECT_TRUE(showsPicture("npic/npic_10002", quiz->verdict())) << each.right;
        if (each.right == 2) screenshot("quiz-wrong");
        push(msg::quizAnswer, Fields().i8(0).i8(0).i8(5));
    }
}

TEST_F(QuizTest, WhenTimeRunsOutTheQuestionIsGivenUpWithoutWaiting) {
    forward(question(5, 0));
    takeSent();
    // The clock reads 00:00 after 30 s, but the answer goes out later: nothing at 30.5 s, one
    // request by 31.5 s.
    wait(30.5f);
    EXPECT_TRUE(showsText("剩余时间: 00:00"));
    EXPECT_THAT(takeSent(), IsEmpty());
    wait(1);
    // The second byte is the answer, and 5 is none of the three rows. Unlike a tapped answer, this
    // one leaves no reply awaited.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::quizAnswer, "05 05")));
    EXPECT_EQ(awaitedReply(), std::nullopt);
    tapAnswer(0);
    EXPECT_THAT(takeSent(), IsEmpty()) << "too late";
    wait(3);
    EXPECT_THAT(takeSent(), IsEmpty()) << "given up once";
}

TEST_F(QuizTest, AfterTheTwentiethVerdictTheWindowAsksOnceMoreAndCloses) {
    forward(question(19, 0));
    EXPECT_TRUE(showsText("答题数量: （20/20）"));
    tapAnswer(0);
    push(msg::quizAnswer, Fields().i8(1).i8(20).i8(20));
    wait(1.1f);
    // Hexadecimal 13 is index 19, the twentieth question. The view request still goes out before
    // the window is gone.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::quizAnswer, "13 00"), request(msg::quizView)));
    EXPECT_EQ(findWindow(WindowId::answerLayer), nullptr);
}

}  // namespace
}  // namespace nimbo
