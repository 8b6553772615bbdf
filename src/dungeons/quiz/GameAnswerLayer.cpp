/*
 * Runs the quiz as a loop between the player and the server. A question fills the text and the
 * three rows and sets the countdown going; a tap shows the marks and sends the answer; the
 * server's reply leads, a second later, to the request for the next question. question_.index ties
 * the steps together: taps count only while it is below 128, and both answering and running out of
 * time overwrite it with `answered`. The last question sets close_, which takes effect only when
 * the loop comes round to NextRostTime.
 */
#include "dungeons/quiz/GameAnswerLayer.h"

#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/DungeonTexts.h"
#include "core/texts/Fill.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{240, 260};
constexpr float cornerInset = 17;
constexpr float areaHeight = 90;
constexpr float rowHeight = 35;
constexpr int rowCount = 3;
// Tags are looked up within one parent: markTag in an answer's row, verdictTag in area_. The same
// numbers on children of the frame don't clash with them.
constexpr int markTag = 2, verdictTag = 0;
// Sent in place of a row number. Rows run from 0 to 2, so it can't be mistaken for a choice.
constexpr int8_t timedOut = 5;
constexpr int lastQuestion = 19;
constexpr int rightPicture = 10001, wrongPicture = 10002;
constexpr float rowScale = 0.7f;
constexpr std::string_view answerTimer = "answer time";

TextStyle blackText(Size box = {}, Align align = Align::left) {
    return {.size = 10, .color = color::black, .box = box, .align = align};
}
/// The countdown and the counter stand on the frame's dark ground, where black would not be read.
constexpr Rgb headerColour{246, 226, 198};

}  // namespace

GameAnswerLayer::GameAnswerLayer() {
    makeModal(priority::window);
    onReply(msg::quizView, &GameAnswerLayer::onQuestionView);
    onReply(msg::quizAnswer, &GameAnswerLayer::onQuestionAnswer);
}

// The opening question takes the same path as later ones, so the widgets from gameInit must
// already exist. The disappear call runs whether or not the packet could be read.
void GameAnswerLayer::receiveForwarded(BuffPacket& packet) {
    if (const auto question = readWhole<Question_View_Message>(packet)) onQuestionView(*question);
    GameGc::disappear(msg::quizView);
}

void GameAnswerLayer::gameInit() {
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .inner = {frameSize.width - 12, frameSize.height - 22},
                                    .innerBottom = 6,
                                    .onClose = [this] { close(); }});
    countdownLabel_ = frame_->add(
        make<TextLabel>("", TextStyle{.size = 10, .color = headerColour}),
        {.at = {frameSize.width - cornerInset, frameSize.height - cornerInset}, .anchor = {1, 1}, .z = 1, .tag = 2});
    // The order matters from here on: ModifyAnswerNums hangs the counter below the countdown
    // label, and the question area takes its top from the counter.
    showCountdown();
    counter_ =
        frame_->add(make<SkLabelExtHTML>("", RichTextStyle{.size = 10, .color = headerColour}), {.z = 1, .tag = 3});
    ModifyAnswerNums(0, 0);

    const Size area{frameSize.width - 30, areaHeight};
    const float areaTop = counter_->position().y - 4;
    area_ = frame_->add(makePanel(Panel::content, area),
                        {.at = {frameSize.width / 2, areaTop - area.height / 2}, .z = 1, .tag = 4});
    questionText_ = area_->add(make<TextLabel>("", blackText({area.width - 20, area.height - 10})),
                               {.at = {area.width / 2, area.height - 5}, .anchor = {0.5f, 1}, .z = 1, .tag = 5});

    const Size list{frameSize.width - 30, rowCount * rowHeight};
    answers_ = frame_->add(make<ScrollList>(ScrollListOptions{.size = list,
                                                              .indicator = false,
                                                              .onTap = [this](int row) { notifyForIndex(row); },
                                                              .mark = [](Node&, bool) {}}),
                           {.at = {15, areaTop - area.height - 5 - list.height}, .z = 1, .tag = 6});
}

// Null is passed on at each step, so callers must expect it when the list isn't built yet, the row
// isn't there or its picture is missing.
Node* GameAnswerLayer::mark(int row) const {
    Node* cell = answers_ ? answers_->row(row) : nullptr;
    return cell ? cell->child(markTag) : nullptr;
}

Node* GameAnswerLayer::verdict() const {
    return area_ ? area_->child(verdictTag) : nullptr;
}

void GameAnswerLayer::showCountdown() {
    countdownLabel_->setText(text::fill(text::timeLeft, 0, countdown_));
}

void GameAnswerLayer::ModifyAnswerNums(int number, int count) {
    counter_->setString(text::fill(text::questionsAnswered, number, count));
    // The width changes with the text, so the counter is centred again after each change. The
    // position is its lower left corner, hence its own height is taken off too.
    counter_->setPosition({(frameSize.width - counter_->width()) / 2,
                           countdownLabel_->position().y - countdownLabel_->height() - 2 - counter_->height()});
}

void GameAnswerLayer::onQuestionView(const Question_View_Message& question) {
    question_ = question;
    countdown_ = secondsToAnswer;
    every(answerTimer, 1, [this] { AnswerRostTime(); });
    showCountdown();
    questionText_->setText(question_.question);
    // The index counts from 0, so index 0 is shown as question 1 and index 19 as question 20.
    ModifyAnswerNums(question_.index + 1, questionCount);
    std::vector<Node*> rows;
    for (int row = 0; row < rowCount; ++row) {
        rows.push_back(CreateViewNode(question_.answers[static_cast<size_t>(row)], row == question_.rightRow()));
    }
    answers_->setRows(rows);
    // This only notes that the last question is up; the window stays open so that it can still be
    // answered.
    if (question_.index == lastQuestion) close_ = true;
}

Node* GameAnswerLayer::CreateViewNode(const std::string& text, bool isRight) {
    auto* row = make<Node>();
    row->setSize({answers_->width(), rowHeight});
    const Point middle = row->size().center();
    Sprite* background = row->add(getSprite(npic(10000)), {.at = middle});
    if (background) background->setScale(rowScale, 1);
    // The background is drawn at 0.7 of its width, so the text and the mark are fitted to the
    // scaled width, or to the whole row if there is no picture. Both keep 14 from its edges.
    const float width = background ? background->width() * rowScale : row->width();
    row->add(make<TextLabel>(text, blackText({width - 28, 10}, Align::center)), {.at = middle, .z = 1, .tag = 1});
    if (Sprite* mark = row->add(getSprite(npic(isRight ? rightPicture : wrongPicture)), {.z = 2, .tag = markTag})) {
        mark->setPosition({middle.x + width / 2 - 14 - mark->width() / 2, middle.y});
        // The picture already tells whether this row is right, so it stays hidden until
        // notifyForIndex shows it.
        mark->setVisible(false);
    }
    return row;
}

void GameAnswerLayer::AnswerRostTime() {
    // From 30, the thirtieth tick brings the display to 0, and the tick after that gives the
    // question up.
    if (countdown_ > 0) {
        --countdown_;
        return showCountdown();
    }
    // Out of time: the question is given up, and no answer is waited for.
    GameApp::send_Question_Answer(static_cast<int8_t>(question_.index), timedOut);
    // This must follow the send, which still needs the question's number.
    question_.index = Question_View_Message::answered;
    stopTimer(answerTimer);
}

void GameAnswerLayer::notifyForIndex(int row) {
    if (question_.index >= 128 || row < 0 || row >= rowCount) return;
    const int rightRow = question_.rightRow();
    // The right row is marked whichever row was tapped. If row 0 is right and row 2 is tapped,
    // both show their marks and the verdict is the wrong picture.
    showIf(mark(rightRow), true);
    const bool right = row == rightRow;
    if (!right) showIf(mark(row), true);
    // Taking the earlier verdict away first leaves one child under this tag, the one that
    // verdict() finds.
    area_->removeTagged(verdictTag);
    area_->add(getSprite(npic(right ? rightPicture : wrongPicture)),
               {.at = {area_->width() - 20, 13}, .z = 2, .tag = verdictTag});
    askAndWait(msg::quizAnswer, &GameApp::send_Question_Answer, static_cast<int8_t>(question_.index),
               static_cast<int8_t>(row));
    question_.index = Question_View_Message::answered;
}

void GameAnswerLayer::onQuestionAnswer(const Question_Answer_Message& answer) {
    answer_ = answer;
    // The marks and the verdict stay in view for this second before the next question is asked
    // for.
    after(
        1, [this] { NextRostTime(); }, "next question");
}

void GameAnswerLayer::NextRostTime() {
    // Only the verdict is removed here; the marked rows stay until onQuestionView sets new ones.
    // Closing comes last, after the request has gone out.
    area_->removeTagged(verdictTag);
    askAndWait(msg::quizView, &GameApp::send_Question_View);
    if (close_) close();
}

}  // namespace nimbo
