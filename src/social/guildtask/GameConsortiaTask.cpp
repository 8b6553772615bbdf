/*
 * Shows the guild's daily task in three text boxes with one button that accepts it or hands it in.
 * The constructor registers the reply handlers and `gameInit` builds the frame. Each task list
 * that arrives is stored and the whole content is drawn again from it, so the button, its caption
 * and the day's count follow the task's state. Accepting asks for the list again, while a
 * successful hand-in closes the window.
 */
#include "social/guildtask/GameConsortiaTask.h"

#include <algorithm>

#include "core/texts/ArenaTexts.h"
#include "core/texts/Fill.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/quest/QuestForms.h"
#include "social/guild/GuildParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr float frameDrop = 10;
constexpr Size tallBox{160, 160};
constexpr Size shortBox{160, 78};
constexpr float boxInset = 4;
constexpr Rgb taskText{80, 29, 12};
/// No task of the guild's kind: the button stays disabled.
constexpr int noTask = 255;
/// The guild's task is given once a day; a task past its hand-in is the day's done.
constexpr int dailyTasks = 1;
constexpr int doneState = 4;

// States 2 and 3 both offer the hand-in: they choose its caption and enable the button.
bool handsIn(int state) {
    return state == 2 || state == 3;
}

}  // namespace

GameConsortiaTask::GameConsortiaTask() {
    makeModal(priority::dialog);
    onReply(msg::guildMissions, &GameConsortiaTask::onGetConfMissionCallBack);
    onReply(msg::questAccept, &GameConsortiaTask::onGetTaskAcceptCallBack);
    onReply(msg::questHandIn, &GameConsortiaTask::onGetTaskPostCallBack);
}

void GameConsortiaTask::gameInit() {
    removeChildren();
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(2020),
                                    .offset = {0, -frameDrop},
                                    .priority = priority::dialog,
                                    .onClose = [this] { close(); }});
    // The content node lies exactly over the frame's inner area, so the boxes can be placed from
    // its own corner without the frame's offsets.
    content_ = frame_->add(make<Node>(), {.z = 2, .tag = 2});
    content_->setSize(frame_->inner().size());
    placeCorner(content_, frame_->inner().bounds().origin);
    makeConsortiaTaskBasicPanel();
}

// The pointer leads into `ConsortiaTaskVtr_` and holds only until the next list replaces it.
const AdventureTaskInfo* GameConsortiaTask::getConsortiaTaskInfo() const {
    const auto found = std::ranges::find(ConsortiaTaskVtr_, guildTaskType, &AdventureTaskInfo::taskType);
    return found == ConsortiaTaskVtr_.end() ? nullptr : &*found;
}

Node* GameConsortiaTask::makeBox(Size size, Point corner, int heading, Size textSize, Point textAt,
                                 std::string_view markup) {
    // `corner` is the box's corner within the content, and `textAt` the scroller's within the box.
    // The text wraps at the scroller's width.
    Node* box = content_->add(getSkScale9Tile(npic(1053), size), {.at = corner});
    if (Sprite* title = getSprite(npic(heading))) {
        box->add(title, {.at = {5 + title->width() / 2, size.height - 3 - title->height() / 2}});
    }
    auto* text = box->add(make<TextScroller>(textSize, priority::dialog, false), {.at = textAt});
    text->setContent(getRichLabel(markup, {.size = 10, .color = taskText, .wrap = {textSize.width, 0}}));
    return box;
}

void GameConsortiaTask::makeConsortiaTaskBasicPanel() {
    // The handlers are registered before `gameInit`, so a list can come while there is no content.
    // It stays stored, and `gameInit` draws it.
    if (!content_) return;
    const AdventureTaskInfo* task = getConsortiaTaskInfo();
    const int state = task ? task->taskState : noTask;
    // Without a task the boxes are still drawn, from an empty record.
    const AdventureTaskInfo none;
    const AdventureTaskInfo& shown = task ? *task : none;

    content_->removeChildren();
    const Size inner = content_->size();
    makeBox(tallBox, {boxInset, inner.height - boxInset - tallBox.height}, 1191,
            {tallBox.width - 10, tallBox.height - 25}, {5, 5}, shown.text1);
    const float right = inner.width - boxInset - shortBox.width;
    // The two short boxes and the gap between them are as high as the tall box, 78 + 4 + 78 = 160,
    // so both columns end on the same line.
    const float secondBottom = inner.height - boxInset - shortBox.height;
    makeBox(shortBox, {right, secondBottom}, 1192, {shortBox.width - 10, 50}, {5, 5},
            shown.text2.empty() ? shown.text3 : shown.text2);
    const float thirdBottom = secondBottom - boxInset - shortBox.height;

    const bool handIn = handsIn(state);
    // A caption's three pictures are numbered in a row: 2024, 2025 and 2026 for the hand-in, 2021,
    // 2022 and 2023 for accepting.
    const int caption = handIn ? 2024 : 2021;
    action_ = makeCaptionedButton(
        ButtonLook::accept, {.normal = npic(caption), .pressed = npic(caption + 1), .disabled = npic(caption + 2)},
        [this] { onSelectBtnItemCallBack(); }, priority::dialog);
    // Only states 0, 2 and 3 can be pressed. State 1, the finished states and `noTask` leave the
    // button disabled.
    action_->setDisable(!(state == 0 || handIn));
    // The reward's lines sit above the button, which takes the box's lower right corner.
    const float textBottom = action_->height() + 7;
    // With a button 24 high, `textBottom` is 31: the button reaches from 5 to 29, and the text has
    // the 31 from there up to 62, below the heading.
    Node* third = makeBox(shortBox, {right, thirdBottom}, 1190,
                          {shortBox.width - 10, shortBox.height - 16 - textBottom}, {5, textBottom}, shown.text4);
    third->add(action_, {.at = {shortBox.width - 5 - action_->width() / 2, 5 + action_->height() / 2}, .tag = 2});

    // `noTask` is 255 and would pass the test for a finished state, so it is ruled out by name.
    // State 4 gives 1 of 1, state 3 gives 0 of 1.
    const int done = state >= doneState && state != noTask ? dailyTasks : 0;
    auto* line = content_->add(
        getRichLabel(text::fill(text::duelsToday, done, dailyTasks), {.size = 10, .color = color::red}), {.tag = 3});
    line->setPosition({inner.width - 120, thirdBottom - 2 - line->height()});
}

void GameConsortiaTask::onGetConfMissionCallBack(const AdventureTasks& missions) {
    // A list sent again replaces the one held.
    ConsortiaTaskVtr_ = missions.tasks;
    makeConsortiaTaskBasicPanel();
}

void GameConsortiaTask::onSelectBtnItemCallBack() {
    const AdventureTaskInfo* task = getConsortiaTaskInfo();
    if (!task) return;
    // State 0 accepts and any other state hands in, so this relies on the button being disabled
    // for the rest. The task's id is the second value of an acceptance but the first of a hand-in.
    if (task->taskState == 0) {
        askAndWait(msg::questAccept, 0, task->taskId, 1, 0);
    } else {
        askAndWait(msg::questHandIn, task->taskId, 0, 0, 0);
    }
}

void GameConsortiaTask::onGetTaskAcceptCallBack(const QuestAccepted& accepted) {
    playQuestCheer(QuestCheer::accepted, windowSize().center() + Point{0, 100}, 0);
    markAcceptedQuest(accepted.questId);
    // Taken, the task has a state of its own, which its button shows: the list is asked for again.
    askAndWait(msg::guildMissions, &GameApp::send_Conf_Mission);
}

void GameConsortiaTask::onGetTaskPostCallBack(const Outcome& handedIn) {
    // A refused hand-in leaves the window and its task as they are.
    if (!handedIn.success) return;
    unmarkAcceptedQuest(false);
    playQuestCheer(QuestCheer::finished, ownRoleInWorld(), 1);
    close();
}

}  // namespace nimbo
