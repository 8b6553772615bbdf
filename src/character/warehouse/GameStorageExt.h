#pragma once

#include "core/data/GoodsInfo.h"
#include "windows/Window.h"

namespace nimbo {

class CountPicker;
class GameStorage;
class OptionColumn;
class SkButton;

/// What can be done to a stored item, in the order of the pop-up's column.
enum class StorageAction { takeOut, split, view };

/// The pop-up over the warehouse for one item: a column of actions beside its name, then perhaps the split dialog. It
/// works on a copy of the item, so that no later reply changes what it acts on. A touch outside its controls closes
/// it, and whichever way it closes the warehouse goes back under the other windows.
class GameStorageExt : public Window {
public:
    /// The wire carries a count in one signed byte.
    static constexpr int mostOnWire = 127;

    explicit GameStorageExt(GameStorage& storage);

    void showChoice(const GoodsInfo& item);
    void onSplitButtonCallBack();

    const GoodsInfo& goods() const { return goods_; }
    /// Null without the column, as while the split dialog is up.
    SkButton* button(StorageAction action) const;
    /// The split dialog's, while it is up.
    CountPicker* picker() const { return picker_; }
    SkButton* confirmButton() const { return confirm_; }
    SkButton* cancelButton() const { return cancel_; }

protected:
    void left() override;

private:
    void onButtonNodeCallBack(StorageAction action);
    void onSureButtonCallBack();
    void raiseStorage(bool raised);

    Weak<GameStorage> storage_;
    GoodsInfo goods_;
    Node* form_ = nullptr;
    OptionColumn* column_ = nullptr;
    CountPicker* picker_ = nullptr;
    SkButton* confirm_ = nullptr;
    SkButton* cancel_ = nullptr;
};

}  // namespace nimbo
