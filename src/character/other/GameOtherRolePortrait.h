#pragma once

#include <optional>

#include "character/sheet/SheetRecords.h"
#include "windows/Window.h"

namespace nimbo {

class AttributePanel;
class PortraitLeftPanel;
class SkButton;
class WindowFrame;

/// Another player's character sheet, read-only: his figure and worn equipment on two pages of cases, his gauges and
/// attributes, and buttons to ask him to be a friend or to whisper to him. A window that lists players adds it as
/// its own child and it asks for the player at once; a touched case shows that item's details above it.
class GameOtherRolePortrait : public Window {
public:
    static constexpr Size frameSize{480, 276};
    enum Button { addFriend = 0, whisper = 1 };

    GameOtherRolePortrait(int32_t playerId, int priority = priority::dialog);

    const std::optional<CharacterSheet>& sheet() const { return sheet_; }
    WindowFrame& frame() const { return *frame_; }
    /// Null before the player's attributes have come.
    PortraitLeftPanel* leftPanel() const { return left_; }
    AttributePanel* rightPanel() const { return right_; }
    SkButton* button(Button which) const;

private:
    void onGetPlayerAttCallBack(const CharacterSheet& sheet);
    void makePortraitBWH();
    bool chooseCase(const GoodsInfo& record);

    int priority_;
    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    PortraitLeftPanel* left_ = nullptr;
    AttributePanel* right_ = nullptr;
    Node* buttons_ = nullptr;
    std::optional<CharacterSheet> sheet_;
};

}  // namespace nimbo
