#pragma once

#include <cstdint>
#include <vector>

#include "core/data/GoodsInfo.h"
#include "windows/OptionColumn.h"
#include "windows/Window.h"

namespace nimbo {

class CountPicker;
class GameKnapsack;

/// What can be done to an item of the bag, from its pop-up.
enum class BagAction {
    use,
    batchUse,
    split,
    view,
    showInChat,
    itemCommand,
    equip,
    enhance,
    tryOn,
    store,
    openFirst,
    openSecond,
};

/// The buttons that an item offers beside the character sheet or on its own.
std::vector<BagAction> portraitActions(const GoodsInfo& item);

/// The pop-up over the bag for one item: a column of actions beside its name, a sell confirmation beside the shop, or
/// one of the two count dialogs. It works on a copy of the item, so that no later reply changes what it acts on. A
/// touch outside its controls closes it, and whichever way it closes the bag goes back under the other windows.
class GameKnapsackExt : public Window {
public:
    /// Chests that open in two ways.
    static constexpr int16_t specificKind = 401;
    /// The wire carries a count in one signed byte.
    static constexpr int mostOnWire = 127;

    explicit GameKnapsackExt(GameKnapsack& bag);

    void makePortraitForm(const GoodsInfo& item);
    void makePortraitSpecificForm(const GoodsInfo& item);
    void makeStorageForm(const GoodsInfo& item);
    void makeShopForm(const GoodsInfo& item);
    void onSplitButtonCallBack();
    void onBatchUseButtonCallBack();

    const GoodsInfo& goods() const { return goods_; }
    /// The current form or dialog.
    Node& form() const { return *form_; }
    /// Null without that button.
    SkButton* button(BagAction action) const;
    /// What a sale would pay, for the count it would send.
    int64_t saleAmount() const;
    /// The count dialog's, while one is up.
    CountPicker* picker() const { return picker_; }

protected:
    void left() override;

private:
    enum class CountKind { split, batchUse };

    void makeCountDialog(CountKind kind);
    void confirmSplit();
    void confirmBatchUse();
    void makeListForm(const GoodsInfo& item, const std::vector<BagAction>& actions);
    void act(BagAction action);
    void sell();
    void enhance();
    void tryOn();
    void raiseBag(bool raised);
    int saleCount() const;

    Weak<GameKnapsack> bag_;
    GoodsInfo goods_;
    Node* form_ = nullptr;
    OptionColumn* column_ = nullptr;
    CountPicker* picker_ = nullptr;
    std::vector<BagAction> actions_;
};

/// The plain text of a name that may be mark-up: that of its first run.
std::string getGoodsNameWithGoodInfo(std::string_view name);

}  // namespace nimbo
