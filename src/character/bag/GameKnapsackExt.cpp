/*
 * Turns one item of the bag into a pop-up, and the player's choice in it into a request to the
 * server. A form call stores a copy of the item in goods_, and what follows, from act() to the
 * count dialogs, reads that copy. The forms replace one another inside form_, so each first
 * empties it and drops the column_ pointer that led into it. An action either sends and ends the
 * pop-up, hands the item to another window, or swaps the column for a count dialog whose confirm
 * button sends. left() then puts the bag back at its usual z.
 */
#include "character/bag/GameKnapsackExt.h"

#include <algorithm>
#include <map>

#include "character/bag/GameKnapsack.h"
#include "core/requests/GameApp.h"
#include "core/texts/ItemTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/DialogFrame.h"
#include "windows/FeatureSeams.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr int chatChannel = 1;
constexpr int previewPriority = -134;

/// The bag's own z among the windows, and the one that lifts it over them while a dialog is up.
constexpr int bagZ = static_cast<int>(WindowId::knapsack);
constexpr int raisedBagZ = 1000;

struct ActionLook {
    int caption;
    int pressedCaption;
};

// makeListForm() reads this map with at(), which throws on a missing key, so a new BagAction needs
// its row here before a form may offer it. Batch use and try-on give the same number for both
// states.
const std::map<BagAction, ActionLook> actionLooks{
    {BagAction::use, {1163, 1164}},   {BagAction::batchUse, {1962, 1962}},   {BagAction::split, {1155, 1156}},
    {BagAction::view, {1153, 1154}},  {BagAction::showInChat, {1167, 1168}}, {BagAction::itemCommand, {1157, 1158}},
    {BagAction::equip, {1169, 1170}}, {BagAction::enhance, {1161, 1162}},    {BagAction::tryOn, {5395, 5395}},
    {BagAction::store, {1690, 1691}}, {BagAction::openFirst, {1238, 1239}},  {BagAction::openSecond, {1240, 1241}},
};

// Kind 23 falls in the middle of this range but is left out: it is wingsKind, which gets neither
// try-on nor enhance.
bool isFashion(int16_t kind) {
    return kind == 22 || (kind >= 24 && kind <= 27);
}
constexpr int16_t wingsKind = 23;

// Tags of the children of both count dialogs; cancelTag is set only in the split one.
enum DialogChild {
    cellTag = 23,
    nameTag = 24,
    titleTag = 25,
    pickerTag = 27,
    confirmTag = 31,
    cancelTag = 32,
};
enum SaleChild { salePanelTag = 222, saleCellTag = 223, saleLineTag = 224, saleTextTag = 225 };
enum SaleButton { sellTag = 227, keepTag = 228 };

}  // namespace

// The order of each list is the order of the buttons, and button() relies on it to find one again.
std::vector<BagAction> portraitActions(const GoodsInfo& item) {
    using enum BagAction;
    switch (item.category) {
        case GoodsCategory::consumable:
            // Batch use needs a stack as well as the item's own flag: a flagged consumable with a
            // count of 1 gets the plain list below.
            if (item.count >= 2 && item.batchUse) return {use, batchUse, split, view, showInChat, itemCommand};
            return {use, split, view, showInChat, itemCommand};
        case GoodsCategory::equipment:
            // Equipment differs in its second button only: kind 23 has none, kind 25 gets try-on
            // and kind 5 gets enhance.
            if (item.kind == wingsKind) return {equip, view, showInChat, itemCommand};
            if (isFashion(item.kind)) return {equip, tryOn, view, showInChat, itemCommand};
            return {equip, enhance, view, showInChat, itemCommand};
        case GoodsCategory::gem: return {split, view, showInChat, itemCommand};
        case GoodsCategory::pet: return {use, split, view, showInChat, itemCommand};
        case GoodsCategory::quest: return {split, view, itemCommand};
        // A category without a case yields no actions, and makeListForm() then leaves the form
        // empty.
        default: return {};
    }
}

std::string getGoodsNameWithGoodInfo(std::string_view name) {
    constexpr std::string_view open = "<t>", close = "<t/>", end = "<html/>";
    // A name without the tag is plain text already and goes back whole.
    if (name.find("<html>") == std::string_view::npos) return std::string(name);
    // Cuts from the back, then from the front. "<html><t>Sword<t/><t>+1<t/><html/>" loses its end
    // tag, then everything from the first "<t/>", which leaves "<html><t>Sword"; the text after
    // "<t>" is "Sword". A closing tag that is not there cuts nothing, as substr() takes npos for
    // the rest of the string.
    std::string_view first = name.substr(0, name.find(end));
    first = first.substr(0, first.find(close));
    const size_t text = first.find(open);
    return std::string(text == std::string_view::npos ? first : first.substr(text + open.size()));
}

GameKnapsackExt::GameKnapsackExt(GameKnapsack& bag) : bag_(&bag) {
    makeModal(priority::dialog, StrayTap::closes);
    add(make<ColorLayer>(), {.tag = 0});
    add(make<ColorLayer>(), {.tag = 1});
    // Only this node is emptied when the form changes; the two layers beside it stay for the life
    // of the window.
    form_ = add(make<Node>(), {.z = 1});
}

SkButton* GameKnapsackExt::button(BagAction action) const {
    const auto found = std::ranges::find(actions_, action);
    // The place of the action in actions_ is also the index of its button, because makeListForm()
    // builds one option per action in the same order. After a change to a sale or count dialog
    // column_ is null, and so is the answer.
    return column_ && found != actions_.end() ? column_->button(static_cast<int>(found - actions_.begin())) : nullptr;
}

void GameKnapsackExt::makePortraitForm(const GoodsInfo& item) {
    makeListForm(item, portraitActions(item));
}

void GameKnapsackExt::makePortraitSpecificForm(const GoodsInfo& item) {
    makeListForm(item, {BagAction::openFirst, BagAction::openSecond, BagAction::itemCommand});
}

void GameKnapsackExt::makeStorageForm(const GoodsInfo& item) {
    makeListForm(item, {BagAction::store, BagAction::split, BagAction::itemCommand, BagAction::view});
}

void GameKnapsackExt::makeListForm(const GoodsInfo& item, const std::vector<BagAction>& actions) {
    goods_ = item;
    actions_ = actions;
    form_->removeChildren();
    column_ = nullptr;
    // The old form is gone by now, so an item without actions leaves nothing but the layers on
    // show.
    if (actions.empty()) return;

    std::vector<ColumnOption> options;
    for (BagAction action : actions) {
        const ActionLook& look = actionLooks.at(action);
        // The action is captured by value, as the loop variable is gone by the time a button is
        // tapped.
        options.push_back({look.caption, look.pressedCaption, [this, action] { act(action); }});
    }
    column_ = form_->add(make<OptionColumn>(options), {.z = 111, .tag = 111});
    const float left = 60;
    column_->setPosition({left, (height() - column_->height()) / 2});
    Node* name = form_->add(makeNameTag(goods_.name), {.z = 112, .tag = 112});
    // Lines the top edge of the name up with that of the column: a column at y 100, 200 high, puts
    // a name 30 high at 270.
    name->setPosition({left + column_->width(), column_->position().y + column_->height() - name->height()});
}

void GameKnapsackExt::act(BagAction action) {
    // Cases that break out of the switch go on to close(); those that return either keep the
    // window for a count dialog or close it themselves at the right moment.
    const GoodsInfo item = goods_;
    switch (action) {
        case BagAction::use: GameApp::send_Item_Use(item.goodsId, item.slot); break;
        case BagAction::equip: GameApp::send_Item_Equip(item.goodsId, item.slot); break;
        case BagAction::store: GameApp::send_StorageStore(item.goodsId, item.slot); break;
        case BagAction::view: askItemDetails(ItemSource::bag, item.slot, item.goodsId); break;
        case BagAction::showInChat: {
            // The link carries the player's id beside the slot and the goods id, as a slot number
            // alone does not say whose bag it counts in.
            const std::string link =
                uiCommand(msg::itemView, ItemSource::bag, item.slot, item.goodsId, GameData::getInstance().playerID);
            GameApp::send_Chat(chatChannel, 0,
                               fmt::format("[-<html><p>{}<p/><i>{}<i/><v>{}<v/><html/>-]", propsPicture(item.icon),
                                           msg::itemView, link));
            break;
        }
        case BagAction::itemCommand: GameApp::sendCommand(msg::itemCommand, 0, item.goodsId, item.slot, 1); break;
        case BagAction::openFirst:
        case BagAction::openSecond:
            // Both buttons send the same command and differ only in its first argument, 1 or 2.
            GameApp::sendCommand(msg::chestOpen, action == BagAction::openFirst ? 1 : 2, item.goodsId);
            break;
        // No close() here: the dialog takes the column's place in this same window and still needs
        // goods_.
        case BagAction::split: onSplitButtonCallBack(); return;
        case BagAction::batchUse: onBatchUseButtonCallBack(); return;
        case BagAction::enhance: enhance(); return;
        case BagAction::tryOn: tryOn(); return;
    }
    close();
}

void GameKnapsackExt::enhance() {
    // Copied before close(), so that nothing after it has to read a member of the closed window.
    const GoodsInfo item = goods_;
    close();
    // The cast gives null both when no window comes back and when it takes no goods; the item is
    // then not handed over.
    if (auto* window = dynamic_cast<TakesGoods*>(gotoReinforcement(0))) window->sendGoodsToReinforcement(item, 0);
}

void GameKnapsackExt::tryOn() {
    gotoEquipPreview(toWorld({}) + Point{10, 20}, previewPriority);
    // The preview is opened before the request goes out, and goods_ is read before the window
    // closes.
    askAndWait(msg::fittingRoom, &GameApp::send_Fitting_Room, 0, goods_.goodsId, 0, 0, goods_.slot, 0);
    close();
}

int GameKnapsackExt::saleCount() const {
    // Equipment sells as one piece whatever its count says. Other goods are held between 1 and
    // 127, so a stack of 300 sells 127 of them.
    const int count = goods_.category == GoodsCategory::equipment ? 1 : goods_.count;
    return std::clamp(count, 1, mostOnWire);
}

int64_t GameKnapsackExt::saleAmount() const {
    // Uses the count that sell() sends, so the quoted sum and the sale agree. The product is taken
    // in 64 bits: 127 pieces at 20,000,000 make 2,540,000,000, more than 32 signed bits hold.
    return int64_t{goods_.salePrice} * saleCount();
}

void GameKnapsackExt::makeShopForm(const GoodsInfo& item) {
    goods_ = item;
    actions_.clear();
    column_ = nullptr;
    form_->removeChildren();
    raiseBag(true);

    // Over the bag's frame, wherever the bag stands.
    const Point bagMiddle = bag_ ? bag_->toWorld({118, 136}) : windowSize().center();
    auto* dialog = form_->add(make<DialogFrame>(DialogOptions{.onStrayTap = [this] { close(); }, .middle = bagMiddle}));
    const Size size = dialog->size();

    Node* panel = dialog->add(getSkScale9Tile(npic(1223), {size.width - 24, 70}), {.tag = salePanelTag});
    placeCorner(panel, {12, size.height - 82});
    auto* cell = dialog->add(make<GoodsCell>(GoodsLook::of(goods_, 2)), {.tag = saleCellTag});
    placeCorner(cell, {20, size.height - 20 - GoodsCell::side});
    // The name is reduced to plain text first, because the whole sentence is itself read as
    // mark-up and the name's own tags would land in the middle of it.
    const std::string line = fmt::format("{}{}{}{}", text::askSellPrefix, getGoodsNameWithGoodInfo(goods_.name),
                                         text::askSellGain, saleAmount());
    auto* label = dialog->add(
        make<SkLabelExtHTML>(line, RichTextStyle{.size = 10, .wrap = {140, 0}, .priority = priority::dialog}),
        {.tag = saleTextTag});
    // Puts the middle of the text level with the middle of the cell, however many lines it wraps
    // to.
    placeCorner(label, {85, size.height - 20 - GoodsCell::side / 2 - label->height() / 2});
    dialog->add(getSprite(npic(1062)), {.at = {size.width / 2, 62}, .tag = saleLineTag});

    dialog->add(makeDialogButton(1447, ButtonLook::accept, [this] { sell(); }),
                {.at = {size.width / 4, 32}, .tag = sellTag});
    dialog->add(makeDialogButton(1105, ButtonLook::refuse, [this] { close(); }),
                {.at = {size.width * 3 / 4, 32}, .tag = keepTag});
}

void GameKnapsackExt::sell() {
    // The shop is looked up at the moment of the sale, not when the form was made. If it has gone
    // since, nothing is sent and the pop-up just closes.
    auto* shop = dynamic_cast<OpenShop*>(findWindow(WindowId::shop));
    if (shop) {
        askAndWait(msg::shopSell, &GameApp::send_ShopSale, shop->getShopID(), goods_.slot,
                   static_cast<int8_t>(saleCount()));
    }
    close();
}

void GameKnapsackExt::onSplitButtonCallBack() {
    makeCountDialog(CountKind::split);
}

void GameKnapsackExt::onBatchUseButtonCallBack() {
    makeCountDialog(CountKind::batchUse);
}

// Works on the goods_ that an earlier form call stored, so one of those must come first.
void GameKnapsackExt::makeCountDialog(CountKind kind) {
    raiseBag(true);
    form_->removeChildren();
    column_ = nullptr;
    actions_.clear();

    const auto shut = [this] { close(); };
    DialogOptions frame{.onStrayTap = shut};
    // The two kinds are left in different ways: batch use through the frame's close handler, split
    // through a cancel button made below. A stray tap closes either.
    if (kind == CountKind::batchUse) frame.onClose = shut;
    auto* dialog = form_->add(make<DialogFrame>(std::move(frame)));
    const Size size = dialog->size();

    auto* cell = dialog->add(make<GoodsCell>(GoodsLook::of(goods_, 2)), {.tag = cellTag});
    placeCorner(cell, {15, size.height - 22 - GoodsCell::side});
    auto* name = dialog->add(
        make<SkLabelExtHTML>(getGoodsNameWithGoodInfo(goods_.name), RichTextStyle{.size = 14, .wrap = {112, 0}}),
        {.tag = nameTag});
    placeCorner(name, {80, size.height - 22 - GoodsCell::side / 2 - name->height() / 2});
    dialog->add(getCaptionedSprite(npic(1218), npic(1096)), {.at = {size.width / 2, size.height}, .tag = titleTag});

    // The maximum is the smaller of the stack and 127: a stack of 40 allows 40, a stack of 500
    // allows 127.
    picker_ = dialog->add(make<CountPicker>(CountPickerOptions{.maximum = std::min<int>(goods_.count, mostOnWire),
                                                               .plate = false,
                                                               .width = size.width,
                                                               .lifted = Weak<Node>(this)}),
                          {.tag = pickerTag});
    placeCorner(picker_, {0, 64 - picker_->height() / 2});

    SkButton* confirm = nullptr;
    if (kind == CountKind::split) {
        confirm = makeDialogButton(1107, ButtonLook::plain, [this] { confirmSplit(); });
        SkButton* cancel = makeDialogButton(1105, ButtonLook::refuse, shut);
        dialog->add(cancel, {.at = {size.width - 70, cancel->height() / 2 + 10}, .tag = cancelTag});
    } else {
        confirm = makeDialogButton(1163, ButtonLook::plain, [this] { confirmBatchUse(); });
        auto* count = dialog->add(make<SkLabelExtHTML>(text::fill(text::itemCount, goods_.count)));
        placeCorner(count, {80, size.height - 30 - GoodsCell::side});
    }
    dialog->add(confirm, {.at = {70, confirm->height() / 2 + 10}, .tag = confirmTag});
}

void GameKnapsackExt::confirmSplit() {
    const int64_t count = picker_->settledCount();
    // The byte can hold the count because the picker was given a maximum of at most 127.
    GameApp::send_ItemSplit(goods_.goodsId, goods_.slot, static_cast<int8_t>(count));
    close();
}

void GameKnapsackExt::confirmBatchUse() {
    const int64_t count = picker_->settledCount();
    askAndWait(msg::itemBatchUse, goods_.goodsId, goods_.slot, count);
    close();
}

void GameKnapsackExt::raiseBag(bool raised) {
    // bag_ is weak, so a bag that has been destroyed or taken out of the scene is left alone.
    if (GameKnapsack* bag = bag_.get(); bag && bag->parent()) bag->setZ(raised ? raisedBagZ : bagZ);
}

void GameKnapsackExt::left() {
    // Done here and not in the button handlers, so that no way of closing can leave the bag
    // raised. The list forms never raise it; for them this only sets bagZ again.
    raiseBag(false);
    Window::left();
}

}  // namespace nimbo
