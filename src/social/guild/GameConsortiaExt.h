#pragma once

#include "social/guild/GuildRecords.h"
#include "windows/Window.h"

namespace nimbo {

class CountPicker;
class EditBox;
class GameConsortia;
class PlayerMenu;
class SkButton;

/// What the guild window opens over itself, one at a time: the create-guild dialog, the menu of what may be done to
/// a member, or the donation dialog. The member menu is a player menu of the guild's own look.
class GameConsortiaExt : public Window {
public:
    /// `ForGui`.
    enum class Form { create = 0, donation = 2 };

    GameConsortiaExt() = default;

    /// The create-guild dialog: a name to type, create and cancel.
    void createConsortiaInit();
    /// The menu for that member over the guild window, of what the own office may do to his. The menu keeps a copy of
    /// the member's id and name.
    static PlayerMenu* makeMemberList(GameConsortia& window, const MemberOfConstortia& member);
    /// The donation dialog for silver or gold: from 0 to as many units as the player can pay, at most 99.
    void showDevoteDialog(Donation currency);

    Form ForGui() const { return ForGui_; }
    Donation DevType() const { return DevType_; }
    /// Null unless that form is shown.
    EditBox* nameBox() const { return nameBox_; }
    CountPicker* picker() const { return picker_; }
    SkButton* confirmButton() const { return confirm_; }

private:
    void onCreateButtonCallback(bool create);
    void onConfirmDonation();

    Form ForGui_ = Form::create;
    Donation DevType_ = Donation::silver;
    EditBox* nameBox_ = nullptr;
    CountPicker* picker_ = nullptr;
    SkButton* confirm_ = nullptr;
};

}  // namespace nimbo
