/*
 * Reads the reward replies into records, builds the window's frame and tab column, and draws the
 * check-in and level-gift tabs. Choosing a tab empties the shared panel, clears the pointers into
 * it, draws the new contents and then, except for the gift code, sends that tab's request. A reply
 * handler stores its record first and then redraws, where a null pointer tells it that its tab is
 * not drawn. The records therefore outlive the panels, while the pointers are good for one visit
 * to a tab. Rows and cells find their record by place, so list and record must change together.
 */
#include "rewards/recieve/GameRewardRecieve.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "rewards/RewardParts.h"
#include "rewards/recieve/RewardLayout.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SoTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"

namespace nimbo {
namespace {

constexpr int16_t offlineView = 1481;
constexpr Size frameSize{420, 300};
constexpr Size contentSize{406, 276};
constexpr Size dayGridView{300, 220};
constexpr Size levelListSize{300, 236};
constexpr Size levelRowSize{300, 92};
constexpr Size stripSize{160, 70};
constexpr int placeholderDays = 20;
constexpr int placeholderGifts = 6;

enum ContentChild { tabMenuTag = 0, rightPanelTag = 1, sheetTag = 2, tabPanelTag = 3 };
// A row's receive button is tagged 1000 plus its gift's id, well clear of these tags.
enum LevelRowChild { levelTextTag = 0, stripTag = 1, dividerTag = 3 };

/// The sign-in the world last heard of is still to be made today.
bool checkInWaiting() {
    const GameWorld* world = gameWorld();
    return world && world->features().haveCheckInOk != 0;
}

RichTextStyle whiteText(int size) {
    return {.size = size, .color = color::white, .priority = priority::window + 2};
}

}  // namespace

// Reads in wire order: month, signed days, count, then the days. A braced initializer runs from
// left to right, so the two bytes in it cannot swap.
RewardCheckinInfo RewardCheckinInfo::read(BuffPacket& packet) {
    RewardCheckinInfo info{.Month = packet.ReadInt8(), .SignedDays = packet.ReadInt8()};
    struct Day {
        int8_t value;
        CommonGoodsInfo goods;
    };
    for (Day& day : readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
             Day read{.value = in.ReadInt8()};
             // This byte is read and dropped; without the read, the goods after it would start one
             // byte early.
             in.ReadInt8();
             read.goods = CommonGoodsInfo::readKindedWithCount(in);
             return read;
         })) {
        info.DayValues.push_back(day.value);
        info.DayGoods.push_back(std::move(day.goods));
    }
    return info;
}

GiftLevelInfo GiftLevelInfo::read(BuffPacket& packet) {
    // The id comes before the level in the packet but after it in the struct, and designated
    // initializers must follow the struct's order; so the level is assigned in a statement of its
    // own.
    GiftLevelInfo gift{.GiftID = packet.ReadUInt8()};
    gift.Level = packet.ReadUInt8();
    gift.Goods = readList(packet, packet.ReadInt8(), &CommonGoodsInfo::readKindedWithCount);
    return gift;
}

GrowupFundInfo GrowupFundInfo::read(BuffPacket& packet) {
    GrowupFundInfo fund{.FundID = packet.ReadInt16()};
    fund.Price = packet.ReadInt16();
    // Gold is shown as goods whose id field holds the amount: a price of 500 becomes id 500 of the
    // gold kind.
    fund.PriceGoods = {.id = fund.Price, .kind = CommonGoodsInfo::goldKind};
    fund.Levels = readList(packet, packet.ReadInt8(), [](BuffPacket& in) {
        FundLevelInfo level{.Level = in.ReadUInt8()};
        level.Amount = in.ReadInt16();
        level.State = in.ReadInt8();
        level.Goods = {.id = level.Amount, .kind = CommonGoodsInfo::goldKind};
        return level;
    });
    return fund;
}

// Binds the replies of five tabs at once, whichever is shown, so a late reply still reaches its
// record after the player has moved on. The tab asked for is kept as given until gameInit checks
// it.
GameRewardRecieve::GameRewardRecieve(const WindowArguments& arguments) : CurSelType_(arguments.tab) {
    onReply(msg::signInView, &GameRewardRecieve::onGetSignViewCallBack);
    onReply(offlineView, &GameRewardRecieve::onGetVipExpGiftCallBack);
    onReply(offlineClaim, &GameRewardRecieve::onGetVipExpGetCallBack);
    onReply(msg::vipGiftView, &GameRewardRecieve::onGetVipGiftViewCallBack);
    onReply(msg::vipGiftList, &GameRewardRecieve::onGetVipGiftCallBack);
    onReply(msg::levelGiftList, &GameRewardRecieve::onGetGiftLevelCallBack);
    onReply(msg::levelGiftGet, &GameRewardRecieve::onGetGiftLevelGetCallBack);
    onReply(msg::signInGet, &GameRewardRecieve::onGetSignGetCallBack);
    onReply(msg::levelFundView, &GameRewardRecieve::onGetFundLevelCallBack);
    onReply(msg::levelFundGet, &GameRewardRecieve::onGetFundLevelGetCallBack);
}

void GameRewardRecieve::gameInit() {
    frame_ = addWindowFrame(*this, {.size = frameSize,
                                    .title = npic(1933),
                                    .inner = contentSize,
                                    .innerBottom = 7,
                                    .offset = {0, -10},
                                    .onClose = [this] { close(); }});
    auto* content = frame_->add(make<Node>(), {.at = {frameSize.width / 2, 145}, .anchor = anchor::center, .tag = 2});
    content->setSize(contentSize);
    // The tab panel, 330 wide and centred at 237, spans 72 to 402 of the 406 points, which leaves
    // the left edge to the tab column.
    const Point panelCentre{237, 138};
    content->add(makePanel(Panel::content, tabPanelSize), {.at = panelCentre, .tag = rightPanelTag});
    content->add(getSkScale9Tile(npic(1623), {326, 256}),
                 {.at = panelCentre, .anchor = anchor::center, .tag = sheetTag});
    tabPanel_ = content->add(make<Node>(), {.at = panelCentre, .anchor = anchor::center, .tag = tabPanelTag});
    tabPanel_->setSize(tabPanelSize);

    std::vector<nimbo::Tab> captions;
    for (int tab = 0; tab < tabCount; ++tab) captions.emplace_back(1920 + 2 * tab, 1921 + 2 * tab);
    // A tab that the server does not know shows the first.
    if (CurSelType_ < 0 || CurSelType_ >= tabCount) CurSelType_ = checkin;
    tabs_ = content->add(make<TabBar>(TabBarOptions{.captions = captions,
                                                    .look = {.normal = 1900, .selected = 1901},
                                                    .layout = MenuLayout::column,
                                                    .selected = CurSelType_,
                                                    .onSelect = [this](int tab) { onSelectSignCallback(tab); }}),
                         {.at = {5, 20}, .z = 1, .tag = tabMenuTag});
    switchPanelWithIndex(CurSelType_);
}

void GameRewardRecieve::onSelectSignCallback(int tab) {
    CurSelType_ = tab;
    switchPanelWithIndex(tab);
}

// Must run before a tab is drawn: the removed children may be gone, and replies test these
// pointers to learn whether they may draw. offlinePanel_ is tabPanel_ itself, which stays; unless
// it is cleared, an offline reply would write into another tab's children.
void GameRewardRecieve::forgetPanels() {
    tabPanel_->removeChildren();
    dayGrid_ = nullptr;
    checkinTitle_ = nullptr;
    levelList_ = nullptr;
    offlinePanel_ = nullptr;
    fundTitle_ = nullptr;
    fundBuy_ = nullptr;
    fundList_ = nullptr;
    vipGifts_ = nullptr;
    vipRewards_ = nullptr;
    vipDraw_ = nullptr;
    codeField_ = nullptr;
    codeButton_ = nullptr;
}

// The panel is made before the request goes out, so its nodes stand ready for the reply. The
// check-in and VIP grids are filled at once from records kept since an earlier visit; the other
// lists hold placeholders meanwhile.
void GameRewardRecieve::switchPanelWithIndex(int tab) {
    forgetPanels();
    switch (tab) {
        case checkin:
            makeCheckinPanel();
            GameGc::show(msg::signInView);
            GameApp::send_Sign_View();
            break;
        case levelGifts:
            makeLevelUpGiftPanel();
            GameGc::show(msg::levelGiftList);
            GameApp::send_GiftLevel();
            break;
        case offlineExp:
            makeOfflineExpPanel();
            askAndWait(offlineView);
            break;
        case growthFund:
            makeGrowupFundsPanel();
            GameGc::show(msg::levelFundView);
            GameApp::send_FundLevel();
            break;
        case vipGifts:
            makeVipGiftPanel();
            GameGc::show(msg::vipGiftView);
            GameApp::send_Vip_GiftView();
            break;
        case giftCode: makeGiftReceivePanel(); break;
        default: break;
    }
}

int GameRewardRecieve::vipLevel() const {
    const GameData& data = GameData::getInstance();
    return data.ownPlayer ? data.ownPlayer->vipLevel : 0;
}

// The check-in tab.

void GameRewardRecieve::makeCheckinPanel() {
    tabPanel_->add(makePanel(Panel::sheet, sheetSize), {.at = tabPanelSize.center(), .tag = 0});
    checkinTitle_ = tabPanel_->add(
        make<SkLabelExtHTML>(text::fill(text::monthSignInRewards, 1),
                             RichTextStyle{.size = 12, .color = color::green, .priority = priority::window + 2}),
        {.tag = 1});
    // The parts are stacked downwards from the top by their measured heights. With a title 15
    // high, its bottom is at 266 - 14 - 15 = 237 and the line's top at 235.
    const float titleBottom = tabPanelSize.height - 14 - checkinTitle_->height();
    placeCorner(checkinTitle_, {(tabPanelSize.width - checkinTitle_->width()) / 2, titleBottom});
    const float dividerBottom = addDivider(*tabPanel_, titleBottom - 2, 2);
    dayGrid_ = tabPanel_->add(make<CellGrid>(CellGridOptions{.width = dayGridView.width,
                                                             .viewHeight = dayGridView.height,
                                                             .onTap = [this](int cell) { onTapDay(cell); }}),
                              {.at = {15, dividerBottom - dayGridView.height}, .tag = 3});
    updateCheckinTable();
}

void GameRewardRecieve::updateCheckinNode() {
    if (checkinTitle_ && checkin_) checkinTitle_->setString(text::fill(text::monthSignInRewards, checkin_->Month));
}

// Cells are in day order, one for one with DayGoods, which onTapDay and the stamp rely on. Until
// the month is known, empty cells fill the grid. With SignedDays at 3, cells 0 to 2 are marked and
// cell 3 is next.
void GameRewardRecieve::updateCheckinTable() {
    if (!dayGrid_) return;
    std::vector<Node*> cells;
    if (!checkin_) {
        for (int cell = 0; cell < placeholderDays; ++cell) cells.push_back(makeGoodsForm(nullptr));
    } else {
        for (size_t day = 0; day < checkin_->DayGoods.size(); ++day) {
            cells.push_back(
                makeGoodsForm(&checkin_->DayGoods[day], false, static_cast<int>(day) < checkin_->SignedDays));
        }
    }
    dayGrid_->setCells(cells);
}

// A tap signs in only on the first unsigned day and only while the world says that today's sign-in
// is open; other taps show the details of an item. With four days signed, that is cell 4, sent as
// day 5, since the command counts from 1. A tap on a placeholder is dropped.
void GameRewardRecieve::onTapDay(int cell) {
    if (!checkin_ || cell >= static_cast<int>(checkin_->DayGoods.size())) return;
    if (cell == checkin_->SignedDays && checkInWaiting()) {
        GameGc::show(msg::signInGet);
        GameApp::send_Sign_Get(1, static_cast<int8_t>(cell + 1));
    } else if (checkin_->DayGoods[static_cast<size_t>(cell)].isItem()) {
        askItemDetails(checkin_->DayGoods[static_cast<size_t>(cell)]);
    }
}

void GameRewardRecieve::onGetSignViewCallBack(BuffPacket& packet) {
    checkin_ = RewardCheckinInfo::read(packet);
    updateCheckinNode();
    updateCheckinTable();
}

void GameRewardRecieve::onGetSignGetCallBack(BuffPacket& packet) {
    if (!checkin_) return;
    checkin_->SignedDays = packet.ReadInt8();
    // The count is already kept, so a tab that is not shown draws it right on the next visit.
    if (!dayGrid_) return;
    // A new count of 5 stamps cell 4. One stamp is enough, so the grid is not filled again; a
    // place without a goods cell is skipped by the cast.
    if (auto* cell = dynamic_cast<GoodsCell*>(dayGrid_->cell(checkin_->SignedDays - 1))) stampSigned(*cell);
}

// The level-gift tab.

void GameRewardRecieve::makeLevelUpGiftPanel() {
    tabPanel_->add(makePanel(Panel::sheet, sheetSize), {.at = tabPanelSize.center(), .tag = 0});
    levelList_ = tabPanel_->add(
        make<SoTableView>(levelListSize, ScrollDirection::vertical, priority::window),
        {.at = {(tabPanelSize.width - levelListSize.width) / 2, (tabPanelSize.height - levelListSize.height) / 2},
         .tag = 1});
    levelList_->onSelect = [this](Node&, int) { onSelectTableItemCallBack(); };
    for (int row = placeholderGifts - 1; row >= 0; --row) levelList_->addItem(getLevelUpTableCellNode(nullptr, row));
    levelList_->reload();
}

// Makes one row, or a placeholder when the gift is null: level 0, two nameless goods and a
// disabled button. The index is the gift's place in GiftLevelVtr_.
Node* GameRewardRecieve::getLevelUpTableCellNode(const GiftLevelInfo* gift, int index) {
    auto* row = make<Node>();
    row->setSize(levelRowSize);
    row->setTag(index);
    auto* level = row->add(make<SkLabelExtHTML>(text::fill(text::reachLevel, gift ? gift->Level : 0), whiteText(12)),
                           {.tag = levelTextTag});
    placeCorner(level, {20, 90 - level->height()});

    // The strip hangs two points under the level text: with text 14 high its top is at 74 and its
    // bottom at 4 of the row's 92.
    const float stripTop = 90 - level->height() - 2;
    auto* strip = row->add(make<GameTableView>(TableOptions{.frame = {{}, stripSize}}),
                           {.at = {35, stripTop - stripSize.height}, .tag = stripTag});
    // Looks the goods up at the tap by place instead of holding the record's address, which a new
    // list would leave dangling. The bounds cover a placeholder, whose place may have no gift.
    strip->notifyForIndex = [this, index](int, int goods) {
        if (index >= static_cast<int>(GiftLevelVtr_.size())) return;
        const std::vector<CommonGoodsInfo>& all = GiftLevelVtr_[static_cast<size_t>(index)].Goods;
        if (goods >= 0 && goods < static_cast<int>(all.size())) askItemDetails(all[static_cast<size_t>(goods)]);
    };
    const size_t shown = gift ? gift->Goods.size() : 2;
    for (size_t goods = 0; goods < shown; ++goods) {
        auto* holder = make<Node>();
        holder->setSize({GoodsCell::side, stripSize.height});
        const CommonGoodsInfo* record = gift ? &gift->Goods[goods] : nullptr;
        holder->add(makeGoodsForm(record),
                    {.at = {27.5f, stripSize.height - GoodsCell::side / 2}, .anchor = anchor::center});
        auto* name = holder->add(make<SkLabelExtHTML>(record ? record->name : "name", whiteText(10)));
        placeCorner(name, {(GoodsCell::side - name->width()) / 2, 0});
        strip->add(holder, {.at = {27.5f + static_cast<float>(goods) * 60, 35},
                            .anchor = anchor::center,
                            .tag = static_cast<int>(goods)});
    }

    // The id is copied into the button, so the press does not depend on the row's place. An id of
    // 200 goes into the signed argument as -56, the same eight bits.
    const uint8_t giftId = gift ? gift->GiftID : 0;
    SkButton* receive = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1563, 1654), [giftId] {
        GameGc::show(msg::levelGiftGet);
        GameApp::send_GiftLevelGet(static_cast<int8_t>(giftId));
    });
    const GameData& data = GameData::getInstance();
    const int ownLevel = data.ownPlayer ? data.ownPlayer->level : 0;
    // A player at level 29 cannot take a level 30 gift; at 30 the button opens. While the own
    // player is unknown the level counts as 0, which disables each row.
    receive->setDisable(!gift || gift->Level == 0 || ownLevel < gift->Level);
    row->add(receive,
             {.at = {levelRowSize.width - 40 - receive->width() / 2, levelRowSize.height / 2}, .tag = 1000 + giftId});
    if (Sprite* divider = getSprite(npic(1062))) {
        divider->setScale(1.3f, 1);
        row->add(divider, {.at = {levelRowSize.width / 2, 0}, .anchor = anchor::bottom, .tag = dividerTag});
    }
    return row;
}

void GameRewardRecieve::updateLevelUpGiftTablePanel() {
    if (!levelList_) return;
    levelList_->clearItems();
    // The list keeps its first row at the bottom: the last gift goes in first, so the first stands at the top.
    for (int gift = static_cast<int>(GiftLevelVtr_.size()) - 1; gift >= 0; --gift) {
        levelList_->addItem(getLevelUpTableCellNode(&GiftLevelVtr_[static_cast<size_t>(gift)], gift));
    }
    levelList_->reload();
}

// Turns a gift's place into the list's, which runs the other way: of five gifts, gift 0 is item 4
// and gift 4 is item 0. While no gifts are known the answer is null, though placeholders are
// shown.
Node* GameRewardRecieve::levelRow(int gift) const {
    if (!levelList_ || gift < 0 || gift >= static_cast<int>(GiftLevelVtr_.size())) return nullptr;
    return levelList_->item(static_cast<int>(GiftLevelVtr_.size()) - 1 - gift);
}

SkButton* GameRewardRecieve::levelButton(int gift) const {
    Node* row = levelRow(gift);
    return row ? row->childAs<SkButton>(1000 + GiftLevelVtr_[static_cast<size_t>(gift)].GiftID) : nullptr;
}

GameTableView* GameRewardRecieve::levelGoods(int gift) const {
    Node* row = levelRow(gift);
    return row ? row->childAs<GameTableView>(stripTag) : nullptr;
}

void GameRewardRecieve::onGetGiftLevelCallBack(BuffPacket& packet) {
    GiftLevelVtr_ = readList(packet, packet.ReadInt8(), &GiftLevelInfo::read);
    updateLevelUpGiftTablePanel();
}

void GameRewardRecieve::onGetGiftLevelGetCallBack(BuffPacket& packet) {
    const auto taken = packet.ReadUInt8();
    // Found by id, not by place. An id that is no longer listed, as after a repeated reply,
    // changes nothing.
    const auto found = std::ranges::find(GiftLevelVtr_, taken, &GiftLevelInfo::GiftID);
    if (found == GiftLevelVtr_.end()) return;
    GiftLevelVtr_.erase(found);
    // Every row knows its gift by its place, so all of them are made anew.
    updateLevelUpGiftTablePanel();
}

}  // namespace nimbo
