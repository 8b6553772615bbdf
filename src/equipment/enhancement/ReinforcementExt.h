#pragma once

#include <cstdint>

#include "equipment/common/CharmGoods.h"
#include "windows/Window.h"

namespace nimbo {

class CountPicker;
class OptionColumn;
class Reinforcement;
class SkButton;
class SkLabelExtHTML;

/// The enhancement window's dialogs: the choice form of the inherit tab, which takes a piece as the old or the new
/// one or shows its details, and the dialog that buys refining stones. Either keeps copies of its records and closes
/// on a touch that none of its controls takes.
class ReinforcementExt : public Window {
public:
    /// The buy dialog's count is sent in one byte, and held to what its buttons reach.
    static constexpr int mostToBuy = 99;

    explicit ReinforcementExt(Reinforcement& window);

    void makeInheritChoiceForm(const CharmGoods& record);
    void buyDialog(const CharmGoods& equip, const CharmGoods& good, int8_t type);

    const CharmGoods& getGood() const { return good_; }
    const CharmGoods& getEquip() const { return equip_; }
    /// Null until its form is made.
    OptionColumn* column() const { return column_; }
    CountPicker* picker() const { return picker_; }
    SkButton* buyButton() const { return buy_; }
    SkLabelExtHTML* totalLabel() const { return total_; }

private:
    enum InheritButton { chooseTag, viewTag };

    void onInheritButtonCallBack(InheritButton which);
    Node* makeIconForm(const CharmGoods& record);
    void onBuyButtonCallBack();
    void showTotal();

    Reinforcement& window_;
    CharmGoods equip_;
    CharmGoods good_;
    int8_t type_ = 0;
    OptionColumn* column_ = nullptr;
    CountPicker* picker_ = nullptr;
    SkButton* buy_ = nullptr;
    SkLabelExtHTML* total_ = nullptr;
};

}  // namespace nimbo
