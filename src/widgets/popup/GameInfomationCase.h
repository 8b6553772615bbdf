#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

/// A modal box of a title, a text and a row of buttons. A button's instruction may queue a pop-up, as
/// "@kind&title&message@left@middle@right" (kind 0 counts down, 1 is a notice, any other a question; "Null" or nothing
/// is no command), before the box closes. Without any instruction the buttons do nothing.
class GameInfomationCase : public Layer {
public:
    static constexpr int backgroundTag = 0, contentTag = 1, buttonBarTag = 2;

    /// A frame without size stands for the whole window.
    explicit GameInfomationCase(Rect frame = {}, int touchPriority = priority::dialog, bool swallows = true);

    std::string SignStr = "sign";  ///< The title.
    std::string ContentStr = "content";
    /// A button each.
    std::vector<std::string> BtnStrVtr;
    /// By button.
    std::vector<std::string> InstructVtr;

    /// Builds the box into its content; nothing without its picture.
    bool gameInit();
    /// What button `index` does.
    void onButtonCallback(int index);

    bool touchBegan(const Touch&) override { return true; }

private:
    Node* content_;
};

}  // namespace nimbo
