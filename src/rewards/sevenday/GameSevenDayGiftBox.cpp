/*
 * Shows a strip of seven day cells, a numbered heading, and the gifts of one day beside a receive
 * button. gameInit builds it all with placeholders, so the box has its full shape before any data
 * arrives. A view reply then fills summary_ and rebuilds the strip, the heading's number and the
 * gift row from it. A tap on a day goes through notifyForIndex, which swaps cell backgrounds and
 * rebuilds the gift row. While summary_ is empty, no day counts as today, past or stamped.
 */
#include "rewards/sevenday/GameSevenDayGiftBox.h"

#include <algorithm>

#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Layer.h"
#include "rewards/RewardParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

constexpr Size panelSize{470, 300};
constexpr float dayFrameHeight = 166, giftFrameHeight = 62;
constexpr float dayOverlap = 13, dayStagger = 12;
constexpr int placeholderGifts = 3;
constexpr const char* placeholderName = "test";

// Each value serves as both tag and z order within a day cell. Renumbering one therefore changes
// what is drawn over what, and setDayLook finds the background to replace by its tag.
enum CellChild { backgroundTag = 0, badgeTag = 1, numberTag = 2, frameTag = 3, plateTag = 4, stampTag = 5 };

// Besides being the picture of a coming day, this one is measured to give each day cell its size.
constexpr int comingDay = 1842;

int dayPicture(GameSevenDayGiftBox::DayLook look) {
    switch (look) {
        case GameSevenDayGiftBox::DayLook::chosen: return 1843;
        case GameSevenDayGiftBox::DayLook::past: return 1844;
        default: return comingDay;
    }
}

StripLabel* makeDayDigits(int dayNumber) {
    return makeStripLabel(digitStrip(17), std::to_string(dayNumber), 7, '1');
}

SkLabelExtHTML* makeGiftName(const std::string& name) {
    return make<SkLabelExtHTML>(text::fill(text::giftName, name), RichTextStyle{.size = 10});
}

}  // namespace

// The replies are bound here, but the view's handler builds into content_, which gameInit creates.
// A view must therefore be delivered after gameInit has run.
GameSevenDayGiftBox::GameSevenDayGiftBox() {
    onReply(msg::sevenDayGiftView, &GameSevenDayGiftBox::onSevenDayGiftViewCallBack);
    onReply(msg::sevenDayGiftGet, &GameSevenDayGiftBox::onGetSevenDayGiftCallBack);
    add(make<ColorLayer>(Rgba{0, 0, 0, 0}, size()), {.tag = 0});
    // Nothing below takes a touch while the box is open; a tap beside its panel is the way out, also while today's
    // gift cannot be taken.
    makeModal(touchPriority);
}

void GameSevenDayGiftBox::gameInit() {
    auto* holder = add(make<Node>(), {.z = 1, .tag = 1});
    holder->setSize(panelSize);
    // Puts the panel's middle 10 points below the box's. In a box of 800 by 480 the holder's
    // corner lands at 400 - 235 = 165 and 240 - 10 - 150 = 80.
    holder->setPosition(size().center() - Point{0, 10} - panelSize.center());
    panel_ = holder->add(makePanel(Panel::outer, panelSize), {.at = panelSize.center(), .tag = 0});

    // The strip's ground: two ends and the middle between them.
    Node* ground = makeStripGround(1849, 1841, 1850);
    const float width = ground->width();
    const Point groundCorner{(panelSize.width - width) / 2, 8};
    holder->add(ground, {.at = groundCorner, .tag = 2});
    content_ = holder->add(make<Node>(), {.at = groundCorner, .z = 1, .tag = 3});
    content_->setSize(ground->size());

    const Size inner = content_->size();
    content_->add(makePanel(Panel::content, {inner.width - 8, dayFrameHeight}),
                  {.at = {inner.width / 2, inner.height - 10 - dayFrameHeight / 2}, .tag = 0});
    makeSevenDayTalbe();
    // Must run before the gift frame and the gift row are placed: both take their height from
    // dayLineBottom(), which reads the line made here.
    makeDesNode();
    content_->add(makePanel(Panel::content, {inner.width - 8, giftFrameHeight}),
                  {.at = {inner.width / 2, dayLineBottom() - 4 - giftFrameHeight / 2}, .z = 3, .tag = 3});
    // With no summary yet, this draws the placeholder gifts and a disabled button, and shownDay()
    // answers 1 until a view or a tap changes it.
    makeInnerGiftTableAndBtn(1, false);

    if (Sprite* plate = holder->add(getSprite(npic(1047)),
                                    {.at = {panelSize.width / 2, panelSize.height - 14}, .anchor = anchor::bottom})) {
        addCentered(plate, getSprite(npic(1840)));
    }
    // Today's gift may wait: the box can be left whether or not it can be taken.
    closeButton_ = holder->add(makeCloseButton([this] { close(); }, touchPriority),
                               {.at = {panelSize.width - 12, panelSize.height - 12}, .z = 2});
}

// The cross, a tap beside the panel, the receive button and a successful result all leave through
// here.
void GameSevenDayGiftBox::close() {
    exitSevenDayGiftBox();
}

void GameSevenDayGiftBox::touchEnded(const Touch& touch) {
    // Until gameInit has set panel_ there is nothing to measure a tap against, so it is ignored.
    if (panel_ && !panel_->worldBounds().contains(touch.location)) close();
}

Node* GameSevenDayGiftBox::dayCell(int index) const {
    return dayTable_ ? dayTable_->child(index) : nullptr;
}

void GameSevenDayGiftBox::makeSevenDayTalbe() {
    discard(dayTable_);
    // The 176 is the frame's 10 point top gap plus dayFrameHeight, which puts the table's lower
    // edge on the frame's. Change one and the other has to follow.
    dayTable_ =
        content_->add(make<GameTableView>(TableOptions{
                          .priority = touchPriority,
                          .notifyForIndex = [this](int previous, int current) { notifyForIndex(previous, current); }}),
                      // The first cell hangs 8 points left of the table: it starts as far in as the frame does.
                      {.at = {4 + 8, content_->height() - 176}, .z = 1, .tag = 1});
    float width = 0;
    for (int index = 0; index < days; ++index) {
        // Before the view the strip shows its placeholders; a view of fewer days leaves the rest empty.
        const SevenDayGiftItemsInfo placeholder{.Name = summary_ ? std::string() : placeholderName};
        // With five days sent, indexes 5 and 6 get null here. Their cells still show badges 6 and
        // 7, but with no name and no prop picture.
        const SevenDayGiftItemsInfo* day = summary_ ? summary_->day(index) : nullptr;
        const SevenDayGiftItemsInfo& shown = day ? *day : placeholder;
        Node* cell = makeTableItemNode(shown.Icon, shown.Name, index + 1, lookOf(index));
        // Each cell advances by its width less the overlap. For cells 80 wide the centres fall at
        // 67 - 40 + 5 = 32 and 134 - 40 + 5 = 99, so neighbours share 13 points, and the rising z
        // puts the later one on top.
        width += cell->width() - dayOverlap;
        // Cells zigzag around the middle line at 83: even indexes sit at 71, odd ones at 95.
        const float y = dayFrameHeight / 2 + (index % 2 == 1 ? dayStagger : -dayStagger);
        dayTable_->add(cell,
                       {.at = {width - cell->width() / 2 + 5, y}, .anchor = anchor::center, .z = index, .tag = index});
    }
    dayTable_->setSize({width + dayOverlap, dayFrameHeight});
    // Marks today as the current row, so that the first tap on another day reports it as previous
    // and its chosen background is taken off. Where today was not sent, noRow tells notifyForIndex
    // that there is nothing to take off.
    dayTable_->currentIndex = summary_ && summary_->day(summary_->Today) ? summary_->Today : GameTableView::noRow;
}

Node* GameSevenDayGiftBox::makeTableItemNode(int32_t icon, const std::string& name, int dayNumber, DayLook look) {
    auto* cell = make<Node>();
    // Measured from the coming picture whatever the look, so the layout of a cell does not depend
    // on its state and setDayLook can swap the background without moving anything.
    if (Sprite* background = getSprite(npic(comingDay))) cell->setSize(background->size());
    const Size size = cell->size();
    cell->add(getSprite(npic(dayPicture(look))), {.at = size.center(), .z = backgroundTag, .tag = backgroundTag});
    const Point badgeAt{size.width / 2, size.height - 18};
    cell->add(getSprite(npic(1847)), {.at = badgeAt, .z = badgeTag, .tag = badgeTag});
    if (StripLabel* number = makeDayDigits(dayNumber)) {
        cell->add(number, {.at = badgeAt, .anchor = anchor::center, .z = numberTag, .tag = numberTag});
    }
    if (Sprite* frame = getSprite(npic(1057))) {
        cell->add(frame,
                  {.at = {size.width / 2, size.height - 38 - frame->height() / 2}, .z = frameTag, .tag = frameTag});
        if (icon != 0) addCentered(frame, getSprite(propsPicture(icon)));
    }
    if (Sprite* plate = getSprite(npic(1845))) {
        cell->add(plate, {.at = {size.width / 2, plate->height() / 2 + 12}, .z = plateTag, .tag = plateTag});
        SkLabelExtHTML* label = makeGiftName(name);
        plate->add(label, {.at = plate->size().center() - label->size().center()});
    }
    // dayNumber counts from 1, while the summary and the cells' tags count from 0.
    if (stampedDay(dayNumber - 1)) {
        if (Sprite* stamp = getSprite(npic(1839))) {
            cell->add(stamp, {.at = {size.width / 2, stamp->height() / 2 + 12}, .z = stampTag, .tag = stampTag});
        }
    }
    return cell;
}

void GameSevenDayGiftBox::setDayLook(int index, bool selected) {
    Node* cell = dayCell(index);
    // Today may lie past the strip when the server sends more than seven days. It then comes back
    // as previous, and there is no cell to repaint.
    if (!cell) return;
    cell->removeTagged(backgroundTag);
    // A day that loses the choice goes back to past or coming, and today goes to coming, because
    // lookOf calls it chosen, not past. With Today at 2, leaving day 1 restores picture 1844 and
    // leaving day 2 gives 1842.
    const DayLook look = selected ? DayLook::chosen : lookOf(index) == DayLook::past ? DayLook::past : DayLook::coming;
    cell->add(getSprite(npic(dayPicture(look))),
              {.at = cell->size().center(), .z = backgroundTag, .tag = backgroundTag});
}

bool GameSevenDayGiftBox::stampedDay(int index) const {
    // Today's gift, once taken, is stamped as the days before are.
    return lookOf(index) == DayLook::past ||
           (summary_ && index == summary_->Today && summary_->day(index) && !summary_->CanReceive);
}

GameSevenDayGiftBox::DayLook GameSevenDayGiftBox::lookOf(int index) const {
    // Only the days that the server sent are stamped or chosen.
    if (!summary_ || !summary_->day(index)) return DayLook::coming;
    if (index == summary_->Today) return DayLook::chosen;
    return index < summary_->Today ? DayLook::past : DayLook::coming;
}

void GameSevenDayGiftBox::makeDesNode() {
    const Size inner = content_->size();
    dayLine_ = getSprite(npic(1848));
    if (!dayLine_) return;
    content_->add(
        dayLine_,
        {.at = {inner.width / 2, inner.height - 10 - dayFrameHeight - 4 - dayLine_->height() / 2}, .z = 2, .tag = 2});
    // The heading reads 7 until a view or a tap sets another number.
    dayNumber_ = makeDayDigits(days);
    if (dayNumber_) {
        dayLine_->add(dayNumber_, {.at = {98, dayLine_->height() / 2}, .anchor = anchor::center, .z = 1, .tag = 1});
    }
}

float GameSevenDayGiftBox::dayLineBottom() const {
    // The gift frame, the gift table and the receive button all hang from this height; 36 stands
    // in when the line's picture could not be had.
    return dayLine_ ? dayLine_->position().y - dayLine_->height() / 2 : 36;
}

void GameSevenDayGiftBox::setDesNodeWithDayth(int dayNumber) {
    if (!dayNumber_) return;
    // The strip draws only "1" to "7": day 10 would read "1", so a day past the streak shows no number.
    const bool drawable = dayNumber >= 1 && dayNumber <= days;
    dayNumber_->setText(drawable ? std::to_string(dayNumber) : std::string());
}

// Replaces the gift row and the button together, so the button's state always belongs to the day
// shown. The offsets from the line agree: a gap of 4 and a frame of 62 put the table's lower edge
// 66 below it, and half the frame puts the button's centre 35 below.
void GameSevenDayGiftBox::makeInnerGiftTableAndBtn(int dayIndex, bool canReceive) {
    shownDay_ = dayIndex;
    const float lineBottom = dayLineBottom();
    discard(giftTable_);
    giftTable_ = content_->add(make<GameTableView>(TableOptions{.priority = touchPriority, .swallows = true}),
                               {.at = {16, lineBottom - 66}, .z = 4, .tag = 4});
    // These point into summary_ and last only for this call. A new view assigns summary_ before it
    // calls here, so no pointer outlives its list.
    std::vector<const CommonGoodsInfo*> gifts;
    if (const SevenDayGiftItemsInfo* day = summary_ ? summary_->day(dayIndex) : nullptr) {
        // A day that was sent without gifts gives an empty row; the placeholders appear only where
        // there is no day at all.
        for (const CommonGoodsInfo& gift : day->Gifts) gifts.push_back(&gift);
    } else {
        gifts.assign(placeholderGifts, nullptr);
    }
    float width = 0;
    for (size_t index = 0; index < gifts.size(); ++index) {
        Node* cell = makeInnerGiftItemNode(gifts[index]);
        width += cell->width();
        const int at = static_cast<int>(index);
        giftTable_->add(cell, {.at = {width - cell->width() / 2, 31}, .anchor = anchor::center, .z = at, .tag = at});
    }
    giftTable_->setSize({width, giftFrameHeight});

    discard(receive_);
    receive_ = makeCaptionedButton(
        ButtonLook::plain, ButtonCaptions::pair(1477, 1654), [this] { onRecieveGiftCallBack(); }, touchPriority);
    receive_->setDisable(!canReceive);
    content_->add(receive_,
                  {.at = {content_->width() - receive_->width() / 2 - 20, lineBottom - 35}, .z = 5, .tag = 5});
}

Node* GameSevenDayGiftBox::makeInnerGiftItemNode(const CommonGoodsInfo* gift) {
    auto* node = make<Node>();
    GoodsLook look = gift ? GoodsLook::of(*gift) : GoodsLook{};
    // A currency's amount is on its plate.
    look.number.reset();
    GoodsCell* cell = node->add(make<GoodsCell>(look), {.z = 1, .tag = 1});
    std::string name;
    // An item shows its name, any other gift its id as digits: an id of 500 reads "500". Without a
    // gift the plate stays blank.
    if (gift) name = gift->isItem() ? gift->name : std::to_string(gift->id);
    Sprite* plate = getSprite(npic(1846));
    const float plateWidth = plate ? plate->width() : 0;
    node->setSize({cell->width() + plateWidth + 6, cell->height()});
    if (plate) {
        // The plate's left edge goes 3 points under the goods cell, which has the higher z. With a
        // cell of 50 and a plate of 80 the node is 136 wide, the plate's centre is at 87, and it
        // spans 47 to 127.
        node->add(plate, {.at = {node->width() - plateWidth / 2 - 9, node->height() / 2}, .tag = 0});
        SkLabelExtHTML* label = makeGiftName(name);
        plate->add(label, {.at = {2, plate->height() / 2 - label->height() / 2}});
    }
    return node;
}

void GameSevenDayGiftBox::notifyForIndex(int previous, int current) {
    // Tapping the day already chosen leaves the backgrounds alone, yet the heading and gifts below
    // are rebuilt all the same.
    if (previous != current && previous != GameTableView::noRow) setDayLook(previous, false);
    if (previous != current) setDayLook(current, true);
    // The heading names the day whose gifts are shown.
    setDesNodeWithDayth(current + 1);
    const bool today = summary_ && current == summary_->Today;
    // The button is live only for today, only while its gift can be received, and only if the
    // server sent that day.
    makeInnerGiftTableAndBtn(current, today && summary_->CanReceive && summary_->day(current));
}

void GameSevenDayGiftBox::onSevenDayGiftViewCallBack(const SevenDayGiftSummary& summary) {
    // A second view is the streak as it stands now, never more days.
    summary_ = summary;
    makeSevenDayTalbe();
    setDesNodeWithDayth(summary_->Today + 1);
    // A list of eight days with Today at 7 passes the first test but has no cell in the strip, so
    // the button stays disabled, and the heading, asked for day 8, goes blank.
    const bool todayShown = summary_->day(summary_->Today) && summary_->Today < days;
    makeInnerGiftTableAndBtn(summary_->Today, todayShown && summary_->CanReceive);
}

void GameSevenDayGiftBox::onGetSevenDayGiftCallBack(const SevenDayGiftResult& result) {
    // A refusal changes nothing: the box stays as it was.
    if (result.received) close();
}

// The request names no day, which is why the button must be live only while today's gifts are on
// show.
void GameSevenDayGiftBox::onRecieveGiftCallBack() {
    // The box closes at once, so that nothing is left to take the result's wait down: it goes without one.
    GameApp::send_GetSevenDayGift();
    close();
}

}  // namespace nimbo
