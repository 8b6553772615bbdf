#pragma once

#include <array>

#include "pets/lottery/GamePetLottery.h"

namespace nimbo {

class CountPicker;
class ScrollList;
class TabBar;

/// A dialog of the pet draw over its window: the stake on a slot, the exchange of points and gold, or the history of
/// purchases and winnings. The draw's results are not the client's to know, so the confirm buttons do nothing and the
/// history shows sample rows. A dialog shows one form for its life: another form is another dialog.
class GamePetLotteryExt : public Window {
public:
    enum class Form { bet, convert, history };
    enum class HistoryTab { purchases = 0, winnings = 1 };
    /// The exchange dialog's two fields.
    enum class Field { points = 0, gold = 1 };
    static constexpr int sampleRows = 8;

    /// The stake dialog is for that slot's pet.
    explicit GamePetLotteryExt(Form form, const PetLotteryInfo& info = {});

    Form form() const { return form_; }
    /// The stake dialog's field is the first.
    CountPicker* picker(Field which = Field::points) const { return pickers_[static_cast<int>(which)]; }
    /// The confirm button of the stake dialog, or the exchange dialog's exchange button.
    SkButton* confirmButton() const { return confirm_; }
    /// The exchange dialog's second button.
    SkButton* resetButton() const { return reset_; }
    TabBar* tabs() const { return tabs_; }
    ScrollList* history() const { return history_; }
    SkButton* closeButton() const { return close_; }

private:
    void showBetDialog(const PetLotteryInfo& info);
    void showConvertDialog();
    void showHistoryDialog();
    /// The stake's and the exchange's panel, in the middle of the screen.
    Node* openDialogFrame();
    CountPicker* addPicker(Node& dialog, float left, float middle);
    void onSelectSignButtonCallBack(int tab);
    void loadBuyHistory();
    void loadWinningHistory();

    Form form_ = Form::bet;
    std::array<CountPicker*, 2> pickers_{};
    SkButton* confirm_ = nullptr;
    SkButton* reset_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* heads_ = nullptr;
    ScrollList* history_ = nullptr;
    SkButton* close_ = nullptr;
};

}  // namespace nimbo
