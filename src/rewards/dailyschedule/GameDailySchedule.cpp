/*
 * Shows the activities of one kind at a time and asks for a kind when it is picked. Choosing a tab
 * builds a new SchedulePage, draws the list from the schedule kept so far and then sends the
 * request; picking an icon only sends it. The reply replaces the kept schedule and redraws the
 * lower list, so the icons and their selection stay. CurType_ ties these together: a list takes
 * its rows only from a schedule of that kind.
 */
#include "rewards/dailyschedule/GameDailySchedule.h"

#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "rewards/RewardParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/CaptionedButton.h"
#include "windows/CellGrid.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

/// Before a reply, and for a reply of another kind, the list shows this many empty rows.
constexpr int emptyRows = 4;

// ScheduleList::makeRow makes its cells in this order, four for the first tab and three for the
// second.
const std::vector<DailyColumn>& columnsOf(int tab) {
    static const std::vector<DailyColumn> first{{2001, 0.18f}, {2002, 0.5f}, {2003, 0.76f}, {2004, 0.88f}};
    static const std::vector<DailyColumn> second{{2005, 0.2f}, {2006, 0.5f}, {2007, 0.85f}};
    return tab == 0 ? first : second;
}

/// The kinds' pictures, by their place in the tab.
std::string kindPicture(int tab, int index) {
    // These pictures follow no running number, so they are listed by place; there must be
    // secondTabKinds of them.
    static const std::vector<std::string> second{"npic/daily_1_0", "npic/daily_0_7", "npic/daily_1_2", "npic/daily_1_3",
                                                 "npic/daily_0_5"};
    return tab == 0 ? "npic/daily_0_" + std::to_string(index) : second[static_cast<size_t>(index)];
}

int kindCount(int tab) {
    return tab == 0 ? GameDailySchedule::firstTabKinds : GameDailySchedule::secondTabKinds;
}

// The kinds of a tab run on from here: 1 to 10 in the first and 21 to 25 in the second.
int8_t firstKind(int tab) {
    return tab == 0 ? 1 : GameDailySchedule::secondTabFirstKind;
}

}  // namespace

GameDailySchedule::GameDailySchedule() : TabHost(0) {
    claimTouches(priority::window);
    onReply(msg::activityView, &GameDailySchedule::onGetActiveViewCallBack);
}

void GameDailySchedule::gameInit() {
    addVeil();
    daily_ = addDailyFrame(*this, {.title = npic(2014),
                                   .titleCaption = npic(2015),
                                   .tabs = {{2008, 2009, 2008}, {2011, 2012, 2011}},
                                   .selected = currentTab(),
                                   .onSelect = [this](int tab) { onSelectSignCallback(tab); },
                                   .onClose = [this] { close(); }});
    // Needs the content node of daily_, so it comes after the frame is made.
    switchPanelWithIndex(currentTab());
}

void GameDailySchedule::onSelectSignCallback(int tab) {
    // The tab is turned first because notifyForIndex works out kinds from currentTab().
    turnTo(tab);
    switchPanelWithIndex(tab);
}

void GameDailySchedule::switchPanelWithIndex(int tab) {
    Node& content = *daily_.content;
    content.removeChildren();
    if (tab != 0 && tab != 1) return;
    // Every page starts at the first kind of its tab, in step with the icon that SchedulePage
    // selects when built.
    CurType_ = firstKind(tab);
    auto* page = content.add(
        make<SchedulePage>(content.size(), tab,
                           SchedulePage::Actions{.pickKind = [this](int cell) { notifyForIndex(cell); },
                                                 .go = [this](int16_t id) { onRecieveRewardCallBack(id); }}));
    page_ = page;
    // Gives the new page a list at once, with real rows if the kept schedule is of this kind and
    // empty ones otherwise, before the reply comes.
    page->showList(schedule_, CurType_);
    askAndWait(msg::activityView, &GameApp::send_Active_View, CurType_);
}

SchedulePage::SchedulePage(Size size, int tab, Actions actions) : tab_(tab), actions_(std::move(actions)) {
    setSize(size);
    Node& panel = *addUpperPanel(*this, DailyFrame::upperHeight);
    const int count = kindCount(tab);
    // Six columns put the ten icons of the first tab in two rows; the five of the second share
    // one.
    icons_ = panel.add(make<CellGrid>(CellGridOptions{.width = panel.width() - 20,
                                                      .viewHeight = panel.height() - 10,
                                                      .columns = tab == 0 ? 6 : count,
                                                      .onTap = [this](int cell) { actions_.pickKind(cell); }}),
                       {.at = {10, 5}, .tag = 0});
    std::vector<Node*> cells;
    for (int index = 0; index < count; ++index)
        cells.push_back(make<GoodsCell>(GoodsLook{.picture = kindPicture(tab, index)}));
    icons_->setCells(cells);
    icons_->select(0);
    lowerPanel_ = addLowerPanel(*this, DailyFrame::lowerHeight);
}

// Only the lower panel is emptied, so the icons above keep their selection when a reply comes.
void SchedulePage::showList(const std::optional<DailyScheduleInfo>& schedule, int8_t kind) {
    lowerPanel_->removeChildren();
    list_ = lowerPanel_->add(
        make<ScheduleList>(lowerPanel_->size(), tab_, schedule ? &*schedule : nullptr, kind, actions_.go));
}

Node* GameDailySchedule::kindIcon(int index) const {
    return page_ ? page_->icons().cell(index) : nullptr;
}

void GameDailySchedule::notifyForIndex(int current) {
    if (!page_ || current < 0 || current >= kindCount(currentTab())) return;
    // The place in the tab is counted from its first kind: place 4 in the second tab gives 21 + 4
    // = 25.
    CurType_ = static_cast<int8_t>(firstKind(currentTab()) + current);
    // The kind shown is asked for no second time, though it is chosen again.
    CellGrid& icons = page_->icons();
    if (icons.selected() == current) return;
    icons.select(current);
    askAndWait(msg::activityView, &GameApp::send_Active_View, CurType_);
}

ScheduleList::ScheduleList(Size panel, int tab, const DailyScheduleInfo* schedule, int8_t kind,
                           std::function<void(int16_t activity)> go)
    : DailyList(panel, columnsOf(tab)), tab_(tab), go_(std::move(go)) {
    const bool hasKind = schedule && schedule->kind == kind;
    // A schedule of the right kind without activities gives no rows at all, unlike one of another
    // kind, which gives the four empty ones.
    const int rows = hasKind ? static_cast<int>(schedule->Items.size()) : emptyRows;
    std::vector<Node*> nodes;
    for (int index = 0; index < rows; ++index) nodes.push_back(makeRow(index, schedule, kind));
    setRows(nodes);
}

Node* ScheduleList::makeRow(int index, const DailyScheduleInfo* schedule, int8_t kind) {
    const float width = rowWidth();
    // One entry for each row, before any early return, so the index in goButtons_ stays equal to
    // the row. It is filled in below if the row gets a button.
    goButtons_.push_back(nullptr);
    // Before any reply a row is a bare node of a fixed height; with a schedule of another kind it
    // is a daily row without cells.
    if (!schedule) {
        auto* row = make<Node>();
        row->setSize({width, 30});
        return row;
    }
    const bool hasKind = schedule->kind == kind;
    if (!hasKind || index >= static_cast<int>(schedule->Items.size())) {
        return makeDailyRow(width, columnsOf(tab_), {});
    }
    const ActiveViewInfo& info = schedule->Items[static_cast<size_t>(index)];
    const bool firstTab = tab_ == 0;
    Node* last = nullptr;
    // Only the first tab puts a text in the place of the button. In the second an activity that is
    // over keeps a button, with the caption 1881 as it is not open.
    if (firstTab && info.State == ActiveViewInfo::over) {
        last = makeDailyText(info.StateText, width);
    } else {
        const int caption = info.State == ActiveViewInfo::open ? 2016 : 1881;
        // The id is copied into the tap, as the schedule it came from is replaced by the next
        // reply.
        SkButton* go = makeCaptionedButton(ButtonLook::plain, {.normal = npic(caption), .disabled = npic(1654)},
                                           [this, id = info.ID] { go_(id); });
        goButtons_.back() = go;
        last = go;
    }
    std::vector<Node*> cells{makeDailyText(info.Name, width), makeDailyText(info.Text, width)};
    // Only the first tab has a progress column. With a limit of 0 its cell is null and not left
    // out, so the button still falls in the fourth column.
    if (firstTab) {
        cells.push_back(info.Limit != 0
                            ? makeDailyText(std::to_string(info.Done) + "/" + std::to_string(info.Limit), width)
                            : nullptr);
    }
    cells.push_back(last);
    return makeDailyRow(width, columnsOf(tab_), cells);
}

SkButton* ScheduleList::goButton(int row) const {
    return row >= 0 && row < static_cast<int>(goButtons_.size()) ? goButtons_[static_cast<size_t>(row)] : nullptr;
}

DailyList* GameDailySchedule::list() const {
    return page_ ? page_->list() : nullptr;
}

Node* GameDailySchedule::row(int index) const {
    DailyList* shown = list();
    return shown ? shown->list().row(index) : nullptr;
}

SkButton* GameDailySchedule::goButton(int row) const {
    ScheduleList* shown = page_ ? page_->list() : nullptr;
    return shown ? shown->goButton(row) : nullptr;
}

void GameDailySchedule::onRecieveRewardCallBack(int16_t id) const {
    askAndWait(msg::activityPath, &GameApp::send_Active_Path, id);
}

void GameDailySchedule::onGetActiveViewCallBack(const DailyScheduleInfo& schedule) {
    // Each reply replaces what was kept, whatever its kind.
    schedule_ = schedule;
    // Drawn for the kind picked now, not the kind of the reply. If kind 4 is picked while the
    // reply for 3 is under way, that reply shows empty rows until the one for 4 comes.
    if (page_) page_->showList(schedule_, CurType_);
}

}  // namespace nimbo
