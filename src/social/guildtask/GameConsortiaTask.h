#pragma once

#include <vector>

#include "core/wire/Outcome.h"
#include "hud/quest/GameAdventureHelper.h"
#include "hud/quest/QuestRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
class WindowFrame;

/// The guild's task: what it asks, what it wants done and what it gives, with the button that accepts it or hands it
/// in. It opens over the guild window or, when the server names its screen, by itself.
class GameConsortiaTask : public Window {
public:
    static constexpr Size frameSize{350, 204};
    /// The quest kind of the guild's task.
    static constexpr int8_t guildTaskType = 9;

    GameConsortiaTask();

    void gameInit() override;

    const std::vector<AdventureTaskInfo>& ConsortiaTaskVtr() const { return ConsortiaTaskVtr_; }
    /// The first task of the guild's kind, or null.
    const AdventureTaskInfo* getConsortiaTaskInfo() const;
    /// Null before `gameInit`.
    SkButton* actionButton() const { return action_; }
    Node& content() const { return *content_; }

private:
    void makeConsortiaTaskBasicPanel();
    Node* makeBox(Size size, Point corner, int heading, Size textSize, Point textAt, std::string_view markup);
    void onGetConfMissionCallBack(const AdventureTasks& missions);
    void onGetTaskAcceptCallBack(const QuestAccepted& accepted);
    void onGetTaskPostCallBack(const Outcome& handedIn);
    void onSelectBtnItemCallBack();

    std::vector<AdventureTaskInfo> ConsortiaTaskVtr_;
    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    SkButton* action_ = nullptr;
};

}  // namespace nimbo
