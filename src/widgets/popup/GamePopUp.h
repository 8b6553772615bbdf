#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/Node.h"
#include "platform/Singleton.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/GamePopUpData.h"

namespace nimbo {

/// The queue of notices, questions and toasts, shown one at a time over the running scene. Queuing shows nothing: each
/// scene polls (`pollFrom`), so a record waits for the wait overlay and outlives a change of scene.
class GamePopUp : public Singleton<GamePopUp> {
public:
    /// `GamePopUp::add({.type = CueType::question, .message = text, .commandL = command, .waitId = id})`.
    static void add(GamePopUpData record) { getInstance().addGameCueDate(std::move(record)); }
    /// A message with one button that only closes it.
    static void notice(std::string_view message);
    static void toast(std::string_view message);
    /// A question whose two buttons run the asker's own code: confirm on the left, cancel on the right.
    static void ask(std::string_view message, GamePopUpData::Answer yes, GamePopUpData::Answer no);

    /// Whether a pop-up or the wait overlay is up.
    static bool isShow();
    /// Shows the front record unless something is up.
    static void isHavePopu();
    /// Has the node call `isHavePopu` while it is on stage.
    static void pollFrom(Node& node, float seconds);

    void addGameCueDate(GamePopUpData record);
    /// Front first; the record on show is still in it.
    const std::deque<GamePopUpData>& getGameCueDate() const { return gameCueDate_; }
    /// For the panels built from now until the queue runs out. In the world a panel is never behind `question`.
    void setKSkMenuHandlerPriorityAsButton(int touchPriority) { priority_ = touchPriority; }

    /// Shows the front record in place of whatever record is up.
    void show();
    /// When a record is up, takes it down and empties the queue; otherwise does nothing.
    void disappear();

    void popupLCallback();
    void popupMCallback();
    void popupRCallback();

private:
    /// Runs or sends that button's answer of the front record, or none for null, and moves on.
    void answer(std::string GamePopUpData::*command, GamePopUpData::Answer GamePopUpData::*code = nullptr);
    void timeUp();
    /// Drops the front record and shows the next.
    void nextInfo();
    int panelPriority() const;

    std::deque<GamePopUpData> gameCueDate_;
    Weak<Node> dialog_;
    int priority_ = priority::question;
};

}  // namespace nimbo
