#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "world/SystemRecords.h"

namespace nimbo {

class ScrollList;
class SkButton;
class SkLabelExtHTML;

/// What an NPC says, with the answers the server offers: the name, the words, and a list of options, each of which
/// sends its command and closes the box. It lies over the world, not in the window container, and goes with the world.
class GameDialogue : public Layer {
public:
    static constexpr Size panelSize{216, 252};
    static constexpr int touchPriority = -133;

    explicit GameDialogue(const GameDialogueData& data);

    const GameDialogueData& data() const { return data_; }
    /// The row of that option, or null when its picture is missing and the option is left out.
    Node* optionRow(int option) const;
    SkButton* closeButton() const { return closeButton_; }
    SkLabelExtHTML* nameLabel() const { return name_; }
    SkLabelExtHTML* textLabel() const { return text_; }

    /// Sends the option's command, waiting for its reply, and closes the box.
    void choose(int option);
    void disappear();

    bool touchBegan(const Touch&) override { return shown(); }

private:
    void build();
    void showOptions();

    GameDialogueData data_;
    ScrollList* options_ = nullptr;
    /// Which option each row of the list stands for.
    std::vector<int> rowOptions_;
    SkButton* closeButton_ = nullptr;
    SkLabelExtHTML* name_ = nullptr;
    SkLabelExtHTML* text_ = nullptr;
};

}  // namespace nimbo
