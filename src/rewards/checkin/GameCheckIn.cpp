/*
 * Runs the monthly sign-in window: a progress bar and a gift list that stay, and above them one of
 * two tabs, the daily rows with their goods or the calendar with its make-up button. What is drawn
 * comes from view_, which is empty until the view reply arrives, so the window first shows bare
 * slots and disabled sign buttons. Each signing reply then changes view_ and redraws what depends
 * on it. Turning a tab removes the nodes of the old one and builds the new one from view_.
 */
#include "rewards/checkin/GameCheckIn.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/Palette.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "rewards/RewardParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/Gauge.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize{468, 296};
constexpr Size tabNodeSize{468, 194};
constexpr Size dailySize{454, 180};
constexpr Size tableSize{165, 167};
constexpr Size giftListSize{320, 62};
/// The make-up sign-in has a button of its own.
constexpr ButtonLook reSignLook{.normal = 1274, .pressed = 1275, .disabled = 1276};

// The enums tag children for lookup. dailyTag and calendarTag may both be 0 because tabNode_ holds
// one tab at a time.
enum FrameChild { mainPanelTag = 0, tabMenuTag = 2, tabNodeTag = 3 };
enum PanelChild { progressTag = 3, giftListTag = 4 };
enum DailyChild { dailyTag = 0, titleTag = 1, currentTableTag = 2, nextTableTag = 3, firstRowTag = 4 };
enum CalendarChild { calendarTag = 0, reSignTag = 1 };

/// The bar and the marks never reach past the month.
float shareOfMonth(int days, int monthDays) {
    return monthDays > 0 ? std::clamp(static_cast<float>(days) / static_cast<float>(monthDays), 0.f, 1.f) : 0.f;
}

}  // namespace

// fullAttendance picks a template that takes the title alone; the other one takes the number of
// days as well.
std::string describeGift(const CheckInGift& gift, bool fullAttendance) {
    std::string goods;
    for (const CheckInGiftItem& item : gift.Items) {
        if (goods.empty()) {
            goods = item.Name + std::to_string(item.Count);
        } else {
            goods += "," + item.Name + "x" + std::to_string(item.Count);
        }
    }
    // The goods are the server's words, never a template.
    return (fullAttendance ? text::fill(text::fullAttendanceReward, gift.Title)
                           : text::fill(text::signInDaysReward, gift.Days, gift.Title)) +
           goods;
}

// The starting tab must agree with the panel that gameInit builds, which is the daily one.
GameCheckIn::GameCheckIn() : TabHost(CheckInTab::daily) {
    claimTouches(priority::window);
    onReply(msg::signInView, &GameCheckIn::onGetSignViewCallBack);
    onReply(msg::signInGet, &GameCheckIn::onGetSignGetCallBack);
    onReply(msg::signInAgain, &GameCheckIn::onGetSignSupCallBack);
}

void GameCheckIn::gameInit() {
    frame_ = addWindowFrame(
        *this,
        {.size = frameSize, .inner = {460, 280}, .innerBottom = 6, .offset = {6, -10}, .onClose = [this] { close(); }});
    if (SkButton* cross = frame_->closeButton()) {
        cross->setPosition({frameSize.width - cross->width() / 2, frameSize.height + 5});
    }
    mainPanel_ = frame_->add(make<Node>(), {.tag = mainPanelTag});
    mainPanel_->setSize(frameSize);
    mainPanel_->add(makePanel(Panel::content, {456, 180}), {.at = {234, 192}, .z = -1, .tag = 1});
    mainPanel_->add(getSprite(npic(1281)), {.at = {-11, 0}, .anchor = anchor::bottomLeft, .tag = 2});

    // Has to exist before makeCheckinBasicPanel at the end, which puts the daily panel into it.
    tabNode_ = frame_->add(make<Node>(), {.at = {0, 102}, .tag = tabNodeTag});
    tabNode_->setSize(tabNodeSize);

    std::vector<Tab> captions;
    // Each tab takes three pictures, in the order normal, selected, disabled: 1263, 1265, 1264 for
    // the first and 1266, 1268, 1267 for the second.
    for (int tab = 0; tab < 2; ++tab) captions.emplace_back(1263 + 3 * tab, 1265 + 3 * tab, 1264 + 3 * tab);
    tabs_ = frame_->add(make<TabBar>(TabBarOptions{.captions = captions,
                                                   .look = {.normal = 1255, .selected = 1257, .disabled = 1256},
                                                   .padding = 1,
                                                   .onSelect = [this](int tab) { onSelectSignCallback(tab); }}),
                        {.at = {40, 286}, .z = 2, .tag = tabMenuTag});
    makeCheckinBasicPanel();
}

// The bar and the gift list go into mainPanel_ and outlast a change of tab; the daily panel goes
// into tabNode_ and does not.
void GameCheckIn::makeCheckinBasicPanel() {
    makeHaemalStandForm();
    giftList_ = mainPanel_->add(
        make<ScrollList>(ScrollListOptions{.size = giftListSize}),
        {.at = {frameSize.width / 2 - giftListSize.width / 2, 72 - giftListSize.height}, .tag = giftListTag});
    makeEverydayCheckinPanel();
}

void GameCheckIn::makeHaemalStandForm() {
    progress_ = make<Gauge>(GaugeOptions{.trough = npic(1285), .bar = npic(1273)});
    progress_->setValue(1, 1);
    mainPanel_->add(progress_, {.at = {frameSize.width / 2, 100 - progress_->height() / 2}, .tag = progressTag});
    // The marks have a node of their own, so updateCheckinProgress can clear them without touching
    // the bar's own parts.
    marks_ = progress_->add(make<Node>(), {.z = 2, .tag = 2});
    marks_->setSize(progress_->size());
}

void GameCheckIn::updateCheckinProgress() {
    // Until there is a month to measure against, the bar stays as it was built.
    if (!view_ || view_->sign.MonthDays <= 0) return;
    const CheckinSignInfo& sign = view_->sign;
    progress_->setValue(std::max<int>(sign.SignedDays, 0), sign.MonthDays);
    marks_->removeChildren();
    const Size bar = progress_->size();
    for (size_t index = 0; index < view_->CheckInGiftVtr.size(); ++index) {
        const CheckInGift& gift = view_->CheckInGiftVtr[index];
        // A gift whose days have been reached gets picture 1259, the others 1253.
        Sprite* mark = getSprite(npic(sign.SignedDays >= gift.Days ? 1259 : 1253));
        if (!mark) continue;
        // In a month of 30 days with a bar 300 wide, a gift for 15 days gives 150 less half the
        // mark's width. A gift for more days than the month has is kept at the bar's end.
        const float x = shareOfMonth(gift.Days, sign.MonthDays) * bar.width - mark->width() / 2;
        // giftMark finds a mark by this same index + 2. The tag comes from the gift's index, so a
        // mark without a picture does not shift those after it.
        const int tag = static_cast<int>(index) + 2;
        marks_->add(mark, {.at = {x, bar.height / 2}, .z = tag, .tag = tag});
    }
}

Node* GameCheckIn::giftMark(int gift) const {
    return marks_ ? marks_->child(gift + 2) : nullptr;
}

// Reads view_ without a test, so it may be called only once a view is held; onGetSignViewCallBack
// stores it first.
void GameCheckIn::makeCheckInGiftDes() {
    std::vector<Node*> rows;
    const auto& gifts = view_->CheckInGiftVtr;
    for (size_t index = 0; index < gifts.size(); ++index) {
        auto* row = make<Node>();
        Sprite* bullet = getSprite(npic(1260));
        const float indent = bullet ? bullet->width() : 0;
        auto* label = make<SkLabelExtHTML>(
            describeGift(gifts[index], index + 1 == gifts.size()),
            RichTextStyle{.size = 10, .color = palette::darkBrown, .wrap = {300, 0}, .priority = priority::window + 2});
        // The row is as high as the taller of text and bullet, and both are placed from its top,
        // so the bullet stays at the first line when the text wraps.
        row->setSize({giftListSize.width, std::max(label->height(), bullet ? bullet->height() : 0.f)});
        row->add(label, {.at = {indent, row->height() - label->height()}});
        if (bullet) row->add(bullet, {.at = {indent / 2, row->height() - bullet->height() / 2}});
        rows.push_back(row);
    }
    giftList_->setRows(rows);
}

void GameCheckIn::makeEverydayCheckinPanel() {
    auto* daily =
        tabNode_->add(make<Node>(), {.at = {tabNodeSize.width / 2, 90}, .anchor = anchor::center, .tag = dailyTag});
    daily->setSize(dailySize);
    const float top = dailySize.height - 2;
    daily->add(getSprite(pic(5154)), {.at = {125, top}, .anchor = anchor::top});
    daily->add(getTitleNode(), {.at = {dailySize.width - 140, top}, .anchor = anchor::top, .tag = titleTag});
    // After a change of tab the old buttons are gone with their nodes, so their pointers are
    // dropped before getTableCellNode stores new ones.
    signButtons_ = {};
    for (int row = 1; row <= signRows; ++row) {
        // Row 1 is the highest. With three rows they stand at 112, 56 and 0, the same step of 56
        // that fillGoodsTable uses for its cells.
        daily->add(getTableCellNode(row), {.at = {0, (signRows - row) * 56.f}, .tag = firstRowTag + row - 1});
    }
    makeCurTablePanel();
    makeNextTablePanel();
}

Node* GameCheckIn::getTitleNode() const {
    Sprite* title = getSprite(pic(5155));
    // Without the picture an empty node is returned, so the caller has something to add in either
    // case.
    if (!title) return make<Node>();
    const GameData& data = GameData::getInstance();
    const int level = data.ownPlayer ? data.ownPlayer->vipLevel : 0;
    // The number passed is one above the VIP level: 4 for level 3, and 1 when there is no player
    // yet.
    if (StripLabel* digits = makeNumberFrame("npic/digit04", level + 1)) {
        title->add(digits, {.at = {30, title->height() / 2}, .anchor = anchor::center});
    }
    return title;
}

Node* GameCheckIn::getTableCellNode(int row) {
    auto* node = make<Node>();
    node->setSize({dailySize.width, 55});
    const float middle = 27.5f;
    node->add(getSprite(npic(1281 + row)), {.at = {0, middle}, .anchor = anchor::left, .z = 0, .tag = 0});
    node->add(getSprite(npic(1262)), {.at = {204, middle}, .anchor = anchor::left, .z = 1, .tag = 1});
    SkButton* button = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1271, 1296), [row] {
        askAndWait(msg::signInGet, &GameApp::send_Sign_Get, 1, static_cast<int8_t>(row));
    });
    // Each button starts disabled; updateCheckinBtnState enables the one that the server names.
    // Whoever rebuilds the rows must therefore call it again.
    button->setDisable(true);
    node->add(button, {.at = {dailySize.width - 2 - button->width() / 2, middle}, .z = 100 + row, .tag = 100 + row});
    signButtons_[row - 1] = button;
    return node;
}

// -1 disables every button. A valid row enables its own button and leaves the others as they are,
// and any other value, such as 0, changes nothing.
void GameCheckIn::updateCheckinBtnState(int signRow) {
    if (signRow == -1) {
        for (SkButton* button : signButtons_) {
            if (button) button->setDisable(true);
        }
    } else if (signRow >= 1 && signRow <= signRows && signButtons_[signRow - 1]) {
        signButtons_[signRow - 1]->setDisable(false);
    }
}

// signButtons_ keeps its pointers while the calendar is open, although their nodes have been
// removed. The test of the tab keeps those from being handed out; goodsTable does the same for
// tables_.
SkButton* GameCheckIn::signButton(int row) const {
    return currentTab() == CheckInTab::daily && row >= 1 && row <= signRows ? signButtons_[row - 1] : nullptr;
}

void GameCheckIn::makeCurTablePanel() {
    makeGoodsTable(0, 42);
}

void GameCheckIn::makeNextTablePanel() {
    // 454 - 165 - 62 = 227, so this table covers x 227 to 392 and the current one 42 to 207.
    makeGoodsTable(1, dailySize.width - tableSize.width - 62);
}

// which is 0 for GoodsVtr and 1 for NextGoodsVtr, and also the index into tables_. The daily node
// is looked up by its tag, so it must already be in tabNode_.
GameTableView* GameCheckIn::makeGoodsTable(int which, float x) {
    Node* daily = tabNode_->child(dailyTag);
    auto* table = daily->add(
        make<GameTableView>(TableOptions{
            .frame = {{}, tableSize},
            .notifyForIndex = [this, which](int previous, int current) { notifyForIndex(which, previous, current); }}),
        {.at = {x, 0}, .tag = which == 0 ? currentTableTag : nextTableTag});
    tables_[which] = table;
    fillGoodsTable(which);
    return table;
}

// Serves both a new table and a later view: the old cells are removed first. Without a view, or
// past the end of the goods, a cell is an empty slot.
void GameCheckIn::fillGoodsTable(int which) {
    GameTableView* table = tables_[which];
    if (!table) return;
    table->removeChildren();
    // The new cells are made unselected, so the table must not go on remembering a chosen row.
    table->currentIndex = GameTableView::noRow;
    const std::vector<CheckinGoods>* goods = view_ ? (which == 0 ? &view_->GoodsVtr : &view_->NextGoodsVtr) : nullptr;
    for (int index = 0; index < tableCells; ++index) {
        const bool has = goods && index < static_cast<int>(goods->size());
        GoodsCell* cell = makeGoodsForm(has ? &(*goods)[index] : nullptr);
        // Three cells to a row, filled from the top left: index 4 is in column 1 of the second
        // row, at x = side and y = 167 - side - 56.
        const Point corner{(index % 3) * GoodsCell::side, tableSize.height - GoodsCell::side - (index / 3) * 56.f};
        table->add(cell, {.at = corner, .tag = index});
    }
}

GameTableView* GameCheckIn::goodsTable(int which) const {
    return currentTab() == CheckInTab::daily && (which == 0 || which == 1) ? tables_[which] : nullptr;
}

Node* GameCheckIn::goodsCell(int which, int index) const {
    GameTableView* table = goodsTable(which);
    return table ? table->child(index) : nullptr;
}

// The two tables share a single choice: selecting in one clears the other. Tapping the chosen cell
// again changes no highlight but still asks for its details.
void GameCheckIn::notifyForIndex(int which, int previous, int current) {
    if (!view_) return;
    const std::vector<CheckinGoods>& goods = which == 0 ? view_->GoodsVtr : view_->NextGoodsVtr;
    // Empty slots are ignored, and so are goods beyond the cells that fillGoodsTable draws.
    if (current < 0 || current >= std::min<int>(static_cast<int>(goods.size()), tableCells)) return;
    if (previous != current) {
        auto select = [](GameTableView* table, int index, bool selected) {
            // An index without a cell is passed over, which covers a previous row that was never
            // set.
            if (auto* cell = table ? dynamic_cast<GoodsCell*>(table->child(index)) : nullptr)
                cell->setSelected(selected);
        };
        select(tables_[which], current, true);
        select(tables_[which], previous, false);
        GameTableView* other = tables_[1 - which];
        if (other && other->currentIndex != GameTableView::noRow) {
            select(other, other->currentIndex, false);
            // Cleared together with the highlight, so the other table does not remember a choice
            // that is no longer shown.
            other->currentIndex = GameTableView::noRow;
        }
    }
    // Details are asked for items alone, so a currency is highlighted and nothing is sent.
    if (goods[current].isItem()) askItemDetails(goods[current]);
}

void GameCheckIn::makeCheckinDatePanel() {
    Sprite* calendar =
        tabNode_->add(getSprite(npic(1280)), {.at = {15, 4}, .anchor = anchor::bottomLeft, .tag = calendarTag});
    // An earlier grid went with its tab. If the calendar picture is missing, this null makes
    // makeCheckinDateNumPanel and dayCell stop early, while the make-up button still appears.
    dayGrid_ = nullptr;
    if (calendar) {
        dayGrid_ = calendar->add(make<Node>(), {.tag = 1});
        dayGrid_->setSize({calendar->width(), calendar->height() - 26});
    }
    SkButton* reSign = makeCaptionedButton(reSignLook, {.normal = npic(1258), .disabled = npic(1451)},
                                           [] { askAndWait(msg::signInAgain, 0); });
    tabNode_->add(reSign, {.at = {tabNodeSize.width - 24 - reSign->width() / 2, 90}, .tag = reSignTag});
    reSign_ = reSign;
    makeCheckinDateNumPanel();
}

void GameCheckIn::makeCheckinDateNumPanel() {
    if (!dayGrid_) return;
    dayGrid_->removeChildren();
    if (!view_) return;
    const CheckinSignInfo& sign = view_->sign;
    const float height = dayGrid_->height();
    // Cells count from the first weekday's column. With FirstWeekday 3, day 1 is cell 3, at x = 3
    // * 47 + 24 = 165 and 12 below the top; day 5 is cell 7, which starts the second row at x = 24
    // and 36 below the top. A month of 0 days draws nothing.
    for (int cell = sign.FirstWeekday; cell < sign.FirstWeekday + sign.MonthDays; ++cell) {
        const int day = cell - sign.FirstWeekday + 1;
        const Point at{(cell % weekDays) * 47.f + 24, height - ((cell / weekDays) * 2 + 1) * 12.f};
        dayGrid_->add(getCheckinNumberNode(day, sign.signedOn(day)),
                      {.at = at, .anchor = anchor::center, .z = cell, .tag = cell});
    }
}

Node* GameCheckIn::dayCell(int day) const {
    if (currentTab() != CheckInTab::calendar || !dayGrid_ || !view_ || day < 1) return nullptr;
    // The inverse of the numbering in makeCheckinDateNumPanel: with FirstWeekday 3, day 5 has tag
    // 7.
    return dayGrid_->child(day - 1 + view_->sign.FirstWeekday);
}

Node* GameCheckIn::getCheckinNumberNode(int day, bool marked) const {
    auto* node = make<Node>();
    node->setSize({30, 20});
    const Point middle = node->size().center();
    TexturePtr strip = getTexture("npic/digit13");
    float numberRight = middle.x;
    if (StripLabel* number = makeStripLabel("npic/digit13", ":" + std::to_string(day), 10)) {
        // A glyph is taken as a tenth of the strip's width, and the number moves left by half of
        // it: 5 points for a strip 100 wide.
        const float glyph = strip ? strip->size().width / 10 : 0;
        node->add(number, {.at = middle - Point{glyph / 2, 0}, .anchor = anchor::center});
        // Read once the number is placed, as its right edge depends on its position. Without a
        // number it stays at the middle.
        numberRight = number->bounds().right();
    }
    // The mark stands beside the number, 10 points right of the middle or clear of a longer number's last digit.
    if (Sprite* mark = marked ? getSprite(npic(1261)) : nullptr) {
        // The middle is at 15, so the mark's centre is at least at 25. If the number ends at 22
        // and the mark is 10 wide, it moves on to 22 + 1 + 5 = 28.
        node->add(mark, {.at = {std::max(middle.x + 10, numberRight + 1 + mark->width() / 2), middle.y}, .tag = 1});
    }
    return node;
}

void GameCheckIn::onSelectSignCallback(int tab) {
    // The tab is turned before anything is built, since currentTab() decides below what to draw.
    turnTo(static_cast<CheckInTab>(tab));
    tabNode_->removeChildren();
    if (currentTab() == CheckInTab::daily) {
        makeEverydayCheckinPanel();
        // The rebuilt buttons are all disabled, so the row that may sign is enabled again from the
        // stored view. The goods tables need no such step, as they read view_ while being built.
        if (view_) updateCheckinBtnState(view_->sign.SignRow);
    } else {
        makeCheckinDatePanel();
    }
}

void GameCheckIn::onGetSignViewCallBack(const CheckinView& view) {
    // A second view is the whole month again, never more of it.
    view_ = view;
    updateCheckinProgress();
    makeCheckInGiftDes();
    // Only the open tab has nodes to refresh. The other one picks up the new view when it is next
    // built.
    if (currentTab() == CheckInTab::daily) {
        updateCheckinBtnState(view_->sign.SignRow);
        fillGoodsTable(0);
        fillGoodsTable(1);
    } else {
        makeCheckinDateNumPanel();
    }
}

// Needs a view to be held, which both callers test. It replaces the three fields that a signing
// changes; the month's length, goods and gifts stay.
void GameCheckIn::applySigned(const CheckinSigned& signedDays) {
    CheckinSignInfo& sign = view_->sign;
    sign.SignRow = signedDays.SignRow;
    sign.SignedDays = signedDays.SignedDays;
    sign.SignedDayList = signedDays.SignedDayList;
    updateCheckinProgress();
}

void GameCheckIn::onGetSignGetCallBack(const CheckinSigned& signedDays) {
    // A signing reply that comes before any view has no month to apply to and is dropped.
    if (!view_) return;
    applySigned(signedDays);
    // With the calendar open only view_ changes here, and onSelectSignCallback brings the buttons
    // up to date on the way back.
    if (currentTab() == CheckInTab::daily) updateCheckinBtnState(view_->sign.SignRow);
}

void GameCheckIn::onGetSignSupCallBack(const CheckinSigned& signedDays) {
    if (!view_) return;
    applySigned(signedDays);
    // The day numbers are drawn again so that the newly signed day gets its mark.
    if (currentTab() == CheckInTab::calendar) makeCheckinDateNumPanel();
}

}  // namespace nimbo
