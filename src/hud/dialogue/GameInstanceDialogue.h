#pragma once

#include <deque>
#include <string>

#include "hud/dialogue/DialogueRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkLabelExtHTML;

/// The story of a dungeon, told line by line at the foot of the screen: the speaker's half-length portrait, name and
/// words. Each touch shows the next line; the touch after the last tells the server and closes it.
class GameInstanceDialogue : public Window {
public:
    static constexpr int touchPriority = -130;
    enum Tag { panelTag = 1, portraitTag = 1, nameTag = 2, textTag = 3 };

    GameInstanceDialogue();

    void gameInit() override;
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    int8_t type() const { return type_; }
    const std::deque<DialogueInfo>& queue() const { return queue_; }
    Node* portrait() const;
    SkLabelExtHTML* nameLabel() const;
    SkLabelExtHTML* textLabel() const;

private:
    void onGetInstanceDialogueCallBack(const DungeonStory& story);
    void showLine(const DialogueInfo& line);
    void finish();

    int8_t type_ = 0;
    std::deque<DialogueInfo> queue_;
    Node* panel_ = nullptr;
    Node* frame_ = nullptr;
    bool shown_ = false;
};

/// "portrait/busto_3", or for the own player "portrait/busto_<sex>_<job>".
std::string portraitName(int16_t portrait);

}  // namespace nimbo
