/*
 * Keeps the records in a queue and takes them one by one through a dialog. Adding only appends;
 * the poll calls `show` once the top slot is free, and the dialog's callbacks answer the front
 * record and move on. That record stays in the queue while it is shown, so the callbacks read it
 * from there and `nextInfo` drops it.
 */
#include "widgets/popup/GamePopUp.h"

#include <ranges>
#include <string>
#include <vector>

#include "core/GameManage.h"
#include "core/requests/GameApp.h"
#include "core/util/Strings.h"
#include "engine/scene/Stage.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/PopUpDialog.h"

namespace nimbo {
namespace {

// Three routes: a list command such as "a&b&c" goes out as three fields, whatever `showWait` says;
// a command without a wait goes out directly; the rest go through `askAndWait` with the record's
// `waitId`.
void sendCommand(const GamePopUpData& record, std::string_view text) {
    const std::string command(trimmed(text));
    if (command.empty()) return;
    if (record.listCommand) {
        std::vector<std::string> fields;
        for (const auto field : std::views::split(command, '&')) fields.emplace_back(field.begin(), field.end());
        return GameApp::send_PopUp(fields);
    }
    if (!record.showWait) return GameApp::send_PopUp(command);
    askAndWait<std::string_view>(record.waitId, &GameApp::send_PopUp, command);
}

}  // namespace

void GamePopUp::notice(std::string_view message) {
    add({.type = CueType::notice, .message = std::string(message)});
}

void GamePopUp::toast(std::string_view message) {
    add({.type = CueType::toast, .message = std::string(message)});
}

void GamePopUp::ask(std::string_view message, GamePopUpData::Answer yes, GamePopUpData::Answer no) {
    add({.type = CueType::question,
         .message = std::string(message),
         .answerL = std::move(yes),
         .answerR = std::move(no)});
}

bool GamePopUp::isShow() {
    const Scene* scene = stage().scene();
    return scene && scene->child(topSlot);
}

void GamePopUp::isHavePopu() {
    if (!isShow()) getInstance().show();
}

void GamePopUp::pollFrom(Node& node, float seconds) {
    node.every("isHavePopu", seconds, isHavePopu);
}

void GamePopUp::addGameCueDate(GamePopUpData record) {
    gameCueDate_.push_back(std::move(record));
}

int GamePopUp::panelPriority() const {
    // A notice leaves the priority behind that of the windows, over which its buttons could never be reached.
    const bool inWorld = GameManage::getInstance().getcurScene() == SceneType::world;
    // The smaller number is in front, so `min` can only move the panel forward.
    return inWorld ? std::min(priority_, priority::question) : priority_;
}

void GamePopUp::show() {
    // Done ahead of the checks, so that a call with an empty queue still takes the old dialog
    // down.
    discard(dialog_);
    Scene* scene = stage().scene();
    if (gameCueDate_.empty() || !scene) return;
    PopUpDialog::Answers answers{.left = [this] { popupLCallback(); },
                                 .middle = [this] { popupMCallback(); },
                                 .right = [this] { popupRCallback(); },
                                 .timeUp = [this] { timeUp(); }};
    dialog_ = scene->add(make<PopUpDialog>(gameCueDate_.front(), panelPriority(), std::move(answers)),
                         {.z = topSlot, .tag = topSlot});
}

void GamePopUp::disappear() {
    // With no dialog on stage nothing is cleared, so records that still wait for their turn
    // survive the call.
    if (!dialog_ || !dialog_->onStage()) return;
    discard(dialog_);
    gameCueDate_.clear();
    priority_ = priority::question;
}

void GamePopUp::nextInfo() {
    // The queue must not be empty here; `answer` and `timeUp` check that before they call.
    gameCueDate_.pop_front();
    if (gameCueDate_.empty()) {
        disappear();
    } else {
        show();
    }
}

void GamePopUp::answer(std::string GamePopUpData::*command, GamePopUpData::Answer GamePopUpData::*code) {
    if (gameCueDate_.empty()) return disappear();
    const GamePopUpData& record = gameCueDate_.front();
    // A copy, as the code may queue another record, or empty the queue.
    if (const GamePopUpData::Answer run = code ? record.*code : nullptr) {
        run();
        // The code may have called `disappear`, and popping an empty deque is undefined.
        if (gameCueDate_.empty()) return disappear();
    } else if (command) {
        sendCommand(record, record.*command);
    }
    nextInfo();
}

void GamePopUp::popupLCallback() {
    answer(&GamePopUpData::commandL, &GamePopUpData::answerL);
}

void GamePopUp::popupRCallback() {
    answer(&GamePopUpData::commandR, &GamePopUpData::answerR);
}

void GamePopUp::popupMCallback() {
    if (gameCueDate_.empty()) return disappear();
    const GamePopUpData& record = gameCueDate_.front();
    // Returns without moving on, so the offer stays at the front with its countdown running, and
    // each further press sends the command again.
    if (record.type == CueType::timedOffer) return sendCommand(record, record.commandM);
    answer(record.type == CueType::notice ? &GamePopUpData::commandM : nullptr);
}

void GamePopUp::timeUp() {
    if (gameCueDate_.empty()) return disappear();
    switch (gameCueDate_.front().type) {
        case CueType::timedQuestion: return popupLCallback();
        case CueType::timedOffer: return popupRCallback();
        // Toasts and plain countdowns end here and send nothing.
        default: return nextInfo();
    }
}

}  // namespace nimbo
