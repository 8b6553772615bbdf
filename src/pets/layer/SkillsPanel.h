#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "pets/PetRecords.h"

namespace nimbo {

class ScrollList;

/// What the skills tab draws in the pet window's content: the list of the five slots, and the description of the skill
/// touched last beside it. It is built anew each time the tab is shown, and its nodes go with it.
class SkillsPanel : public Node {
public:
    SkillsPanel(Size size, std::function<void(int slot)> touch);

    void showSkills(const PetSkillSlots& skills);
    /// In place of the description shown.
    void describe(std::string_view text);

    ScrollList& list() const { return *list_; }
    Node* description() const { return description_; }

private:
    ScrollList* list_ = nullptr;
    Node* description_ = nullptr;
};

}  // namespace nimbo
