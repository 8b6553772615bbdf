#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "widgets/popup/GamePopUpData.h"

namespace nimbo {

class Label;

/// The notices' panel, 216 x 152 points: the frame of every pop-up, for whatever else speaks as one.
Node* makeNoticeFrame();

/// Shows one record of the pop-up queue: a panel that swallows every touch, or a toast that takes none.
class PopUpDialog : public Layer {
public:
    struct Answers {
        std::function<void()> left, middle, right, timeUp;
    };

    PopUpDialog(const GamePopUpData& record, int touchPriority, Answers answers);

    bool touchBegan(const Touch&) override { return true; }

private:
    void buildToast(const GamePopUpData& record);
    void buildPanel(const GamePopUpData& record);
    void addFrame();
    void addTexts(const GamePopUpData& record);
    void addButtons(const GamePopUpData& record);
    void addCountdown(bool large);
    void startCountdown();
    void tick();

    Answers answers_;
    Layer* content_;
    Label* countdown_ = nullptr;
    int delayTime_;  ///< Seconds left.
};

}  // namespace nimbo
