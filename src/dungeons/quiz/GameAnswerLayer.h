#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dungeons/quiz/QuizRecords.h"
#include "windows/Window.h"

namespace nimbo {

class ScrollList;
class SkLabelExtHTML;
class TextLabel;
class WindowFrame;

/// The quiz: twenty questions of three answers, thirty seconds each. An answer is marked at once and sent; a second
/// after the server's word the next question is asked for, and after the twentieth the window closes by itself.
class GameAnswerLayer : public Window {
public:
    static constexpr int questionCount = 20;
    static constexpr int secondsToAnswer = 30;

    GameAnswerLayer();

    void gameInit() override;
    /// The question that opened the window, which the world heard.
    void receiveForwarded(BuffPacket& packet) override;

    const Question_View_Message& getQuestionViewData() const { return question_; }
    const Question_Answer_Message& getQuestionAnswerData() const { return answer_; }
    bool getClose() const { return close_; }
    int secondsLeft() const { return countdown_; }

    ScrollList* answerList() const { return answers_; }
    /// The mark on an answer's row: shown for the right one and for a wrong one chosen.
    Node* mark(int row) const;
    /// The verdict on the last answer, or null.
    Node* verdict() const;
    WindowFrame* frame() const { return frame_; }

private:
    void onQuestionView(const Question_View_Message& question);
    void onQuestionAnswer(const Question_Answer_Message& answer);
    void AnswerRostTime();
    void NextRostTime();
    void ModifyAnswerNums(int number, int count);
    void showCountdown();
    Node* CreateViewNode(const std::string& text, bool isRight);
    void notifyForIndex(int row);

    Question_View_Message question_;
    Question_Answer_Message answer_;
    bool close_ = false;
    int countdown_ = 0;

    WindowFrame* frame_ = nullptr;
    TextLabel* countdownLabel_ = nullptr;
    SkLabelExtHTML* counter_ = nullptr;
    Node* area_ = nullptr;
    TextLabel* questionText_ = nullptr;
    ScrollList* answers_ = nullptr;
};

}  // namespace nimbo
