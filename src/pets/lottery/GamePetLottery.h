#pragma once

#include <cstdint>

#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class GamePetLotteryExt;
class GoodsCell;
class SkButton;
class WindowFrame;

/// One slot of the draw. The draw's own traffic is not the client's, so nothing fills one: each shows its frame.
struct PetLotteryInfo {
    int8_t kind = 1;      ///< 0 shows the pet's pictures; any other value leaves the frame empty.
    int16_t picture = 0;  ///< "props/%d"
    int8_t overlay = 0;   ///< A second "props" picture on the frame, from 1.
};

/// The frame of a slot, with the pet's pictures on it when the slot has them.
GoodsCell* makePetIconForm(const PetLotteryInfo& info);

/// The pet draw: players put points on pets during the day and the bought pets pay thirty times the stake by mail.
/// The window shows the own player's points, the draw's panels, the slots and the rules; its dialogs show their forms.
/// It asks the server for nothing and hears nothing.
class GamePetLottery : public Window {
public:
    static constexpr int slotCount = 36;
    /// How high its dialog lies, one at a time.
    static constexpr int dialogZ = 3;
    enum class Button { exchange = 0, history = 1 };

    GamePetLottery();

    void gameInit() override;

    CellGrid& slots() const { return *slots_; }
    SkButton* button(Button which) const;
    SkButton& closeButton() const;
    GamePetLotteryExt* dialog() const;

private:
    void onButtonCallback(Button which);
    void notifyForIndex(int slot);

    Node* makeRoleDetailsForm();
    Node* makeLotteryDetailsForm();
    Node* makeWinnerDetailsForm();
    Node* makeBuyAreaForm();
    Node* makeRulesForm();

    WindowFrame* frame_ = nullptr;
    CellGrid* slots_ = nullptr;
    SkButton* exchange_ = nullptr;
    SkButton* history_ = nullptr;
};

}  // namespace nimbo
