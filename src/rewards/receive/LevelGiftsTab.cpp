/*
 * Lists the level gifts, each row with a strip of goods and a button that asks for the gift.
 * Opening the tab draws placeholders and asks for the list; the reply replaces GiftLevelVtr_ and
 * builds the rows from it, and the reply for a taken gift erases that entry and builds them again.
 * After each build rows_ matches GiftLevelVtr_ index by index, and a tap on goods finds its gift
 * by that index, so the two must change together. The receive button carries the gift's id
 * instead.
 */
#include "rewards/receive/LevelGiftsTab.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/MessageIds.h"
#include "rewards/RewardParts.h"
#include "rewards/receive/GameRewardRecieve.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SoTableView.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr Size listSize{300, 236};
constexpr Size rowSize{300, 92};
constexpr Size stripSize{160, 70};
/// Before the gifts come, rows of two empty goods stand for them.
constexpr int placeholderGifts = 6;
constexpr int placeholderGoods = 2;

/// A currency comes without a name of its own; it is called by the currency's.
std::string goodsName(const CommonGoodsInfo& goods) {
    if (goods.isItem()) return goods.name;
    // Whatever is neither an item nor of goldKind is called silver, so a further currency kind
    // would get that name too.
    return std::string(goods.kind == CommonGoodsInfo::goldKind ? text::gold : text::silver);
}

// An unknown player counts as level 0, which leaves all the receive buttons disabled.
int ownLevel() {
    const GameData& data = GameData::getInstance();
    return data.ownPlayer ? data.ownPlayer->level : 0;
}

}  // namespace

LevelGiftsTab::LevelGiftsTab(GameRewardRecieve& window) : RewardTab(window, RewardsTab::levelGifts) {
    onReply(msg::levelGiftList, &LevelGiftsTab::onGetGiftLevelCallBack);
    onReply(msg::levelGiftGet, &LevelGiftsTab::onGetGiftLevelGetCallBack);
}

void LevelGiftsTab::request() {
    makeLevelUpGiftPanel();
    askAndWait(msg::levelGiftList, &GameApp::send_GiftLevel);
}

void LevelGiftsTab::makeLevelUpGiftPanel() {
    Node& panel = content();
    addSheet(panel);
    list_ = panel.add(make<SoTableView>(listSize, ScrollDirection::vertical, priority::window),
                      {.at = {(tabPanelSize.width - listSize.width) / 2, (tabPanelSize.height - listSize.height) / 2}});
    // The placeholders go into the list but not into rows_, so levelRow, levelButton and
    // levelGoods return null until a reply has built the real rows, even when gifts are kept from
    // an earlier opening.
    rows_.clear();
    for (int row = placeholderGifts - 1; row >= 0; --row) list_->addItem(getLevelUpTableCellNode(nullptr, row).row);
    list_->reload();
}

// Makes one row without adding it to the list; the caller does that. A null gift gives a
// placeholder with level 0, two empty goods and a disabled button. The index goes into the row's
// tag and the strip's handler, so a row is right only as long as its gift keeps its place.
LevelGiftsTab::GiftRow LevelGiftsTab::getLevelUpTableCellNode(const GiftLevelInfo* gift, int index) {
    GiftRow made{.row = make<Node>()};
    Node& row = *made.row;
    row.setSize(rowSize);
    row.setTag(index);
    auto* level = row.add(make<SkLabelExtHTML>(text::fill(text::reachLevel, gift ? gift->Level : 0), rewardText(12)));
    placeCorner(level, {20, 90 - level->height()});

    // The label's top stands at 90 whatever its height, and the strip starts 2 below the label. A
    // label 14 high puts the strip's top at 74 and its lower edge at 74 - 70 = 4.
    const float stripTop = 90 - level->height() - 2;
    made.goods =
        row.add(make<GameTableView>(TableOptions{.frame = {{}, stripSize}}), {.at = {35, stripTop - stripSize.height}});
    // The goods are looked up at the time of the tap, and both numbers are checked against the
    // vectors as they are then. On a placeholder with no gifts loaded, the first check ends the
    // call.
    made.goods->notifyForIndex = [this, index](int, int goods) {
        if (index >= static_cast<int>(GiftLevelVtr_.size())) return;
        const std::vector<CommonGoodsInfo>& all = GiftLevelVtr_[static_cast<size_t>(index)].Goods;
        if (goods >= 0 && goods < static_cast<int>(all.size())) askItemDetails(all[static_cast<size_t>(goods)]);
    };
    const size_t shownGoods = gift ? gift->Goods.size() : placeholderGoods;
    for (size_t goods = 0; goods < shownGoods; ++goods) {
        auto* holder = make<Node>();
        // The holder is as high as the strip, which leaves room for the goods form at its top and
        // the name at its bottom.
        holder->setSize({GoodsCell::side, stripSize.height});
        const CommonGoodsInfo* record = gift ? &gift->Goods[goods] : nullptr;
        holder->add(makeGoodsForm(record),
                    {.at = {GoodsCell::side / 2, stripSize.height - GoodsCell::side / 2}, .anchor = anchor::center});
        auto* name = holder->add(make<SkLabelExtHTML>(record ? goodsName(*record) : "name", rewardText(10)));
        placeCorner(name, {(GoodsCell::side - name->width()) / 2, 0});
        // Centres stand 60 apart: half a cell's side for the first goods, that plus 60 for the
        // second, plus 120 for the third.
        made.goods->add(holder, {.at = {GoodsCell::side / 2 + static_cast<float>(goods) * 60, 35},
                                 .anchor = anchor::center,
                                 .tag = static_cast<int>(goods)});
    }

    // The id is copied because gift points into GiftLevelVtr_, which a reply may replace or shrink
    // while the button is still there. A placeholder carries 0, but its button is disabled.
    const uint8_t giftId = gift ? gift->GiftID : 0;
    made.receive = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1563, 1654), [giftId] {
        // The id is unsigned and the request takes a signed byte: 200 is passed as -56, the same
        // eight bits.
        askAndWait(msg::levelGiftGet, &GameApp::send_GiftLevelGet, static_cast<int8_t>(giftId));
    });
    // A player of level 30 can take gifts of levels 1 to 30; a gift of level 0 stays disabled. The
    // player's level is read while the row is being built.
    made.receive->setDisable(!gift || gift->Level == 0 || ownLevel() < gift->Level);
    row.add(made.receive, {.at = {rowSize.width - 40 - made.receive->width() / 2, rowSize.height / 2}});
    if (Sprite* divider = getSprite(npic(1062))) {
        divider->setScale(1.3f, 1);
        row.add(divider, {.at = {rowSize.width / 2, 0}, .anchor = anchor::bottom});
    }
    return made;
}

void LevelGiftsTab::updateLevelUpGiftTablePanel() {
    if (!shown()) return;
    // rows_ points at nodes held by the list, so both are emptied together before new rows are
    // made.
    list_->clearItems();
    rows_.clear();
    for (int gift = 0; gift < static_cast<int>(GiftLevelVtr_.size()); ++gift) {
        rows_.push_back(getLevelUpTableCellNode(&GiftLevelVtr_[static_cast<size_t>(gift)], gift));
    }
    // The list keeps its first row at the bottom: the last gift goes in first, so the first stands at the top.
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) list_->addItem(row->row);
    list_->reload();
}

// The one range check behind the three lookups below. The pointer leads into rows_ and is good
// only until the rows are next built.
const LevelGiftsTab::GiftRow* LevelGiftsTab::rowOf(int gift) const {
    if (!shown() || gift < 0 || gift >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<size_t>(gift)];
}

Node* LevelGiftsTab::levelRow(int gift) const {
    const GiftRow* row = rowOf(gift);
    return row ? row->row : nullptr;
}

SkButton* LevelGiftsTab::levelButton(int gift) const {
    const GiftRow* row = rowOf(gift);
    return row ? row->receive : nullptr;
}

GameTableView* LevelGiftsTab::levelGoods(int gift) const {
    const GiftRow* row = rowOf(gift);
    return row ? row->goods : nullptr;
}

void LevelGiftsTab::onGetGiftLevelCallBack(const LevelGifts& gifts) {
    // Kept in the order received, which is the order of the rows from the top. This happens even
    // while the tab is hidden, when the update below does nothing.
    GiftLevelVtr_ = gifts.gifts;
    updateLevelUpGiftTablePanel();
}

void LevelGiftsTab::onGetGiftLevelGetCallBack(const TakenGift& taken) {
    const auto found = std::ranges::find(GiftLevelVtr_, taken.GiftID, &GiftLevelInfo::GiftID);
    // An id that is not in the list, as when the same reply comes twice, changes nothing. With ids
    // 3, 5 and 8, taking 5 moves 8 from place 2 to place 1.
    if (found == GiftLevelVtr_.end()) return;
    GiftLevelVtr_.erase(found);
    // Every row knows its gift by its place, so all of them are made anew.
    updateLevelUpGiftTablePanel();
}

}  // namespace nimbo
