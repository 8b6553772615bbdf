/*
 * Draws the day's activeness from one kept summary and sends what the player asks of it. A tab
 * choice and a view reply both end in makeDailyEventBasicCallBack, which drops the page shown and
 * builds a new DailyEventPage from that summary. The page hands taps on its gift boxes back as a
 * box index, and the window turns the index into a gift id or a goods id. The box asked for last
 * is remembered until the gift reply, which then changes that one box in place.
 */
#include "rewards/dailyevent/GameDailyEvent.h"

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
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/Gauge.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr Size boxSize{120, 100};
// Equals boxSize.width. The gaps in the row of gifts are worked out from it, so the two have to
// change together.
constexpr float boxSpan = 120;
// The tabs without an upper panel give their list this height instead of DailyFrame::lowerHeight.
constexpr float tabsLowerHeight = 270;
constexpr int8_t walkToTarget = 1;

// Each list has as many columns as getDownTableCellNode makes cells for that tab: three on the
// overview, four elsewhere. Tabs 1 to 3 use lists[0] to lists[2], so the tab must already lie in 0
// to 3.
const std::vector<DailyColumn>& columnsOf(int tab) {
    static const std::vector<DailyColumn> overview{{1554, 0.2f}, {1555, 0.5f}, {1556, 0.85f}};
    static const std::array<std::vector<DailyColumn>, 3> lists{{
        {{1557, 0.18f}, {1558, 0.42f}, {1559, 0.66f}, {1560, 0.88f}},
        {{1561, 0.18f}, {1558, 0.42f}, {1559, 0.66f}, {1560, 0.88f}},
        {{1562, 0.18f}, {1558, 0.42f}, {1559, 0.66f}, {1560, 0.88f}},
    }};
    return tab == 0 ? overview : lists[static_cast<size_t>(tab - 1)];
}

// std::to_string promotes int8_t to int, so 3 and 10 give "3/10" and not two raw characters.
std::string progress(int8_t done, int8_t limit) {
    return std::to_string(done) + "/" + std::to_string(limit);
}

// Null when there is no picture, so the caller has to check before placing it.
Node* makeWideDivider() {
    Sprite* line = getSprite(npic(1062));
    if (line) line->setScale(2, 1);
    return line;
}

}  // namespace

GameDailyEvent::GameDailyEvent() : TabHost(overview) {
    claimTouches(priority::window);
    onReply(msg::activityView, &GameDailyEvent::onGetActiveViewCallBack);
    onReply(msg::activityGiftGet, &GameDailyEvent::onGetActiveGiftGetCallBack);
}

void GameDailyEvent::gameInit() {
    addVeil();
    std::vector<nimbo::Tab> captions;
    for (int tab = 0; tab < 4; ++tab) {
        // Each tab owns three numbers in a row, with the caption in the middle: tab 0 uses 1569,
        // 1570 and 1568, tab 3 uses 1578, 1579 and 1577.
        const int caption = 1569 + 3 * tab;
        captions.emplace_back(caption, caption + 1, caption - 1);
    }
    daily_ = addDailyFrame(*this, {.title = npic(1550),
                                   .tabs = std::move(captions),
                                   .onSelect = [this](int tab) { onSelectSignCallback(tab); },
                                   .onClose = [this] { close(); }});
}

void GameDailyEvent::onSelectSignCallback(int tab) {
    makeDailyEventBasicCallBack(tab);
}

void GameDailyEvent::makeDailyEventBasicCallBack(int tab) {
    // Keeps the tab within what columnsOf can index.
    if (tab < overview || tab > others) return;
    turnTo(tab);
    Node& content = *daily_.content;
    // The old page goes before the new one is added, so the content holds one page at a time.
    content.removeChildren();
    // The page reads the summary only while it is built and keeps no pointer to it. A later change
    // of ActiveSummary_ therefore needs a new page, or a change by hand as after a gift reply.
    page_ = content.add(make<DailyEventPage>(
        content.size(), tab, ActiveSummary_ ? &*ActiveSummary_ : nullptr,
        DailyEventPage::Actions{.receive = [this](int box) { onSelectReceiveGiftBtnCallBack(box); },
                                .viewGoods = [this](int box) { onViewGoodsCallBack(box); }}));
}

// Off the overview the upper panel is not made, so the bar, the gift row, the receive buttons and
// the icons stay null there.
DailyEventPage::DailyEventPage(Size size, int tab, const DailyActiveSummary* summary, Actions actions)
    : tab_(tab), actions_(std::move(actions)) {
    setSize(size);
    if (tab == GameDailyEvent::overview) makeUpPanel(*addUpperPanel(*this, DailyFrame::upperHeight), summary);
    makeDownPanel(*addLowerPanel(*this, tab == GameDailyEvent::overview ? DailyFrame::lowerHeight : tabsLowerHeight),
                  summary);
}

// Lays the panel out from the top down: title and bar on one line, then the divider, then the gift
// boxes in the height that is left.
void DailyEventPage::makeUpPanel(Node& panel, const DailyActiveSummary* summary) {
    const Size size = panel.size();
    const float middle = size.height - 14;
    if (Sprite* title = panel.add(getSprite(npic(1551)), {.at = {55, middle}, .anchor = anchor::right, .tag = 0})) {
        title->setZ(0);
    }
    bar_ = panel.add(make<Gauge>(GaugeOptions{.trough = npic(1552), .bar = npic(1553), .textSize = 10}),
                     {.z = 1, .tag = 1});
    bar_->setPosition({55 + bar_->width() / 2, middle});
    // An empty bar before the first view, and for a day without a most.
    bar_->setValue(summary ? summary->ActiveValue : 0, summary ? summary->ActiveMax : 0);
    // Tracks the lowest edge used so far. Without a divider picture it stays just under the bar
    // and the gifts get that room too.
    float below = middle - bar_->height() / 2 - 2;
    if (Node* line = makeWideDivider()) {
        panel.add(line, {.at = {size.width / 2, below - line->height() / 2}, .z = 2, .tag = 2});
        below -= line->height();
    }
    gifts_ = panel.add(make<Node>(), {.at = {0, 2}, .z = 3, .tag = 3});
    // The row starts at 2 and is 4 shorter than the room below the line, which leaves 2 free at
    // both ends.
    gifts_->setSize({size.width, below - 4});
    constexpr int giftBoxes = GameDailyEvent::giftBoxes;
    // The width left over is shared among six gaps, one before each box and one after the last. A
    // panel 660 wide has 60 left over, so the gap is 10 and the centres lie at 70, 200, 330, 460
    // and 590.
    const float gap = (size.width - giftBoxes * boxSpan) / (giftBoxes + 1);
    for (int index = 0; index < giftBoxes; ++index) {
        const float x = static_cast<float>(index + 1) * gap + boxSpan / 2 + boxSpan * static_cast<float>(index);
        gifts_->add(getUpTableCellNode(index, summary),
                    {.at = {x, gifts_->height() / 2}, .anchor = anchor::center, .z = index, .tag = index});
    }
}

Node* DailyEventPage::getUpTableCellNode(int index, const DailyActiveSummary* summary) {
    auto* box = make<Node>();
    box->setSize(boxSize);
    // Five boxes are drawn however many gifts the summary holds; a box past the end, or before the
    // first view, has no gift.
    const DailyGiftGoods* gift = summary && index < static_cast<int>(summary->Gifts.size())
                                     ? &summary->Gifts[static_cast<size_t>(index)]
                                     : nullptr;
    // Without a gift the box counts as locked, which also disables its receive button below.
    const int8_t state = gift ? gift->State : int8_t{DailyGiftGoods::locked};

    auto* title = box->add(make<SkLabelExtHTML>(gift ? gift->GiftText : "", RichTextStyle{.size = 12,
                                                                                          .color = palette::darkBrown,
                                                                                          .wrap = {boxSize.width, 0},
                                                                                          .align = Align::center,
                                                                                          .priority = priority::scene}),
                           {.tag = 0});
    // The wrapped text decides the height of the title, so it is placed only once made, with its
    // top 2 below the top of the box.
    placeCorner(title, {0, boxSize.height - 2 - title->height()});

    // Locked and ready boxes share the caption 1654 and differ only in whether the button is
    // enabled; 1656 is for a gift already taken.
    SkButton* receive = makeCaptionedButton(ButtonLook::accept,
                                            ButtonCaptions::pair(1477, state == DailyGiftGoods::taken ? 1656 : 1654),
                                            [this, index] { actions_.receive(index); });
    receive->setDisable(state != DailyGiftGoods::ready);
    box->add(receive, {.at = {boxSize.width / 2, receive->height() / 2}, .z = 1, .tag = 1});
    receiveButtons_[static_cast<size_t>(index)] = receive;

    // An empty box shows an empty slot, which sends nothing.
    auto* icon = make<GoodsCell>(gift ? GoodsLook::ofIcon(gift->goods) : GoodsLook{});
    icon->setAnchor(anchor::center);
    auto* viewGoods = make<SkButton>(priority::window, [this, index] { actions_.viewGoods(index); });
    viewGoods->setImageForState(icon, ButtonState::normal);
    viewGoods->setDisable(!gift);
    // The icon's top edge lies 16 below the top of the box, which leaves that strip to the title.
    box->add(viewGoods, {.at = {boxSize.width / 2, boxSize.height - 16 - GoodsCell::side / 2}, .z = 2, .tag = 2});
    giftIcons_[static_cast<size_t>(index)] = icon;
    return box;
}

void DailyEventPage::makeDownPanel(Node& panel, const DailyActiveSummary* summary) {
    // Has to be set before any row is made, as getDownTableCellNode takes the row width from it.
    list_ = panel.add(make<DailyList>(panel.size(), columnsOf(tab_)));
    // Zero without a summary, so the loop below never dereferences a null one.
    const int count = [&] {
        if (!summary) return 0;
        switch (tab_) {
            case GameDailyEvent::overview: return static_cast<int>(summary->Activities.size());
            case GameDailyEvent::tasks: return static_cast<int>(summary->DailyTaskVtr.size());
            case GameDailyEvent::instances: return static_cast<int>(summary->DailyInstanceVtr.size());
            default: return static_cast<int>(summary->DailyActiveVtr.size());
        }
    }();
    std::vector<Node*> rows;
    for (int index = 0; index < count; ++index) rows.push_back(getDownTableCellNode(index, *summary));
    list_->setRows(rows);
}

// Adds the link to links_ as well, so it must be called once for each row and in row order. The
// tap keeps its own copy of the target id and does not depend on the summary staying as it is.
DailyLink* DailyEventPage::makeLink(const std::string& words, int32_t targetId) {
    auto* link = make<DailyLink>(text::fill(text::dailyLink, words, targetId), [targetId] {
        askAndWait(msg::mapPath, &GameApp::send_Map_Path, walkToTarget, targetId, 0);
    });
    links_.push_back(link);
    return link;
}

// Makes the cells in the order of columnsOf for the tab and adds exactly one entry to links_ for
// each row.
Node* DailyEventPage::getDownTableCellNode(int index, const DailyActiveSummary& summary) {
    const float width = list_->rowWidth();
    const auto text = [width](std::string_view words) { return makeDailyText(words, width); };
    const auto number = [&](int8_t value) { return text(std::to_string(value)); };
    std::vector<Node*> cells;
    const auto row = static_cast<size_t>(index);
    switch (tab_) {
        case GameDailyEvent::overview: {
            const DailyActivetyInfo& info = summary.Activities[row];
            cells = {text(info.Name), number(info.Value), text(progress(info.Done, info.Limit))};
            // Overview rows have no link; the null keeps the index in links_ equal to the row.
            links_.push_back(nullptr);
            break;
        }
        case GameDailyEvent::tasks:
        case GameDailyEvent::instances: {
            // Both tabs use the same record and differ only in the list it comes from.
            const DailyTaskInfo& info =
                (tab_ == GameDailyEvent::tasks ? summary.DailyTaskVtr : summary.DailyInstanceVtr)[row];
            cells = {text(info.Name), text(progress(info.Done, info.Limit)), number(info.Value),
                     makeLink(info.LinkText, info.TargetID)};
            break;
        }
        default: {
            const DailyActiveInfo& info = summary.DailyActiveVtr[row];
            // Here the value comes second and a text third, where tasks and instances have the
            // progress second and the value third.
            cells = {text(info.Name), number(info.Value), text(info.Text), makeLink(info.LinkText, info.TargetID)};
            break;
        }
    }
    return makeDailyRow(width, columnsOf(tab_), cells);
}

Node* DailyEventPage::giftBox(int index) const {
    return gifts_ ? gifts_->child(index) : nullptr;
}

// The bounds check comes before the array is read; off the overview the entries are null, so the
// answer is null there as well.
SkButton* DailyEventPage::receiveButton(int index) const {
    return index >= 0 && index < GameDailyEvent::giftBoxes ? receiveButtons_[static_cast<size_t>(index)] : nullptr;
}

GoodsCell* DailyEventPage::giftIcon(int index) const {
    return index >= 0 && index < GameDailyEvent::giftBoxes ? giftIcons_[static_cast<size_t>(index)] : nullptr;
}

DailyLink* DailyEventPage::link(int index) const {
    return index >= 0 && index < static_cast<int>(links_.size()) ? links_[static_cast<size_t>(index)] : nullptr;
}

Gauge* GameDailyEvent::bar() const {
    return page_ ? page_->bar() : nullptr;
}

Node* GameDailyEvent::giftBox(int index) const {
    return page_ ? page_->giftBox(index) : nullptr;
}

SkButton* GameDailyEvent::receiveButton(int index) const {
    return page_ ? page_->receiveButton(index) : nullptr;
}

GoodsCell* GameDailyEvent::giftIcon(int index) const {
    return page_ ? page_->giftIcon(index) : nullptr;
}

DailyList* GameDailyEvent::list() const {
    return page_ ? &page_->list() : nullptr;
}

Node* GameDailyEvent::row(int index) const {
    return page_ ? page_->list().list().row(index) : nullptr;
}

DailyLink* GameDailyEvent::link(int index) const {
    return page_ ? page_->link(index) : nullptr;
}

void GameDailyEvent::onSelectReceiveGiftBtnCallBack(int index) {
    // The gift reply is matched to a box by this index alone, so it is set before the request goes
    // out.
    PreSelect_ = index;
    // A box can be drawn without a gift behind it, so the index is checked against the gifts and
    // not against the five boxes.
    if (!ActiveSummary_ || index >= static_cast<int>(ActiveSummary_->Gifts.size())) return;
    askAndWait(msg::activityGiftGet, &GameApp::send_Active_Gift_Get,
               ActiveSummary_->Gifts[static_cast<size_t>(index)].GiftID);
}

void GameDailyEvent::onViewGoodsCallBack(int index) const {
    if (!ActiveSummary_ || index >= static_cast<int>(ActiveSummary_->Gifts.size())) return;
    const int32_t goodsId = ActiveSummary_->Gifts[static_cast<size_t>(index)].goods.id;
    // A gift whose goods id is 0 has no details to ask for.
    if (goodsId != 0) askItemDetails(ItemSource::catalogue, 0, goodsId);
}

void GameDailyEvent::onGetActiveViewCallBack(const DailyActiveSummary& summary) {
    // A second view is the day again, never more of it.
    ActiveSummary_ = summary;
    // A view brings the player back to the overview from whichever tab was open, so the tab bar
    // and the page are both turned to it.
    daily_.tabs->setMenuItemSelected(overview, false);
    makeDailyEventBasicCallBack(overview);
}

void GameDailyEvent::onGetActiveGiftGetCallBack(const Outcome& taken) {
    if (!taken.success || !ActiveSummary_) return;
    // The index is -1 until a gift is first asked for, and a view that came in between may hold
    // fewer gifts.
    if (PreSelect_ < 0 || PreSelect_ >= static_cast<int>(ActiveSummary_->Gifts.size())) return;
    // Changed in the kept summary first, so the box is drawn as taken on the next build even if
    // another tab is open now.
    ActiveSummary_->Gifts[static_cast<size_t>(PreSelect_)].State = DailyGiftGoods::taken;
    // Only that box changes, and only while it is shown.
    if (SkButton* button = currentTab() == overview ? receiveButton(PreSelect_) : nullptr) {
        // The same captions that getUpTableCellNode gives a taken gift, so the box looks alike
        // whether changed here or built anew.
        recaption(*button, ButtonLook::accept, ButtonCaptions::pair(1477, 1656));
        button->setDisable(true);
    }
}

}  // namespace nimbo
