/*
 * Keeps the list of newest events and feeds it to the page's panel. Choosing the page builds a new
 * panel, fills it with the events already held and then asks for the current ones; the reply
 * replaces the list and shows the first event's texts. A tap on a row comes back as an index into
 * that same list.
 */
#include "rewards/welfare/WelfareNewestEvents.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "rewards/welfare/GameWelfare.h"
#include "rewards/welfare/NewestEventsPanel.h"
#include "widgets/popup/AskAndWait.h"

namespace nimbo {
namespace {

constexpr int rowsPerPage = 4;

}  // namespace

WelfareNewestEvents::WelfareNewestEvents(GameWelfare& window) : WindowTab(window, WelfarePage::newestEvents) {
    onReply(msg::latestActivities, &WelfareNewestEvents::onGetActiveLaatestCallBack);
}

void WelfareNewestEvents::request() {
    Node& body = content();
    panel_ = body.add(make<NewestEventsPanel>(body.size(), [this](int current) { notifyForIndex(current); }));
    // Events kept from an earlier reply are listed at once, while their texts stay empty until a
    // row is chosen or the new reply arrives.
    loadEventLeftTablePanel();
    askAndWait(msg::latestActivities, &GameApp::send_Active_Lastest);
}

void WelfareNewestEvents::forget() {
    EventIconVtr_.clear();
}

GameTableView* WelfareNewestEvents::eventTable() const {
    return panel_ && panel_->pages() ? &panel_->pages()->table() : nullptr;
}

CTPageScrollView* WelfareNewestEvents::pager() const {
    return panel_ && panel_->pages() ? &panel_->pages()->pager() : nullptr;
}

Node* WelfareNewestEvents::sliderTrack() const {
    return panel_ && panel_->pages() ? &panel_->pages()->track() : nullptr;
}

Node* WelfareNewestEvents::sliderThumb() const {
    return panel_ && panel_->pages() ? &panel_->pages()->thumb() : nullptr;
}

// The block is checked here because the panel indexes its array unchecked. Unlike the list, the
// three texts exist even without events.
SkLabelExtHTML* WelfareNewestEvents::detail(int block) const {
    return shown() && panel_ && block >= 0 && block < detailBlocks ? panel_->detail(block) : nullptr;
}

void WelfareNewestEvents::loadEventLeftTablePanel() {
    if (!panel_) return;
    // Rounds up to whole pages: 4 events give 1 page, 5 give 2, 8 give 2. With no events the last
    // count stays, and showEvents then builds no list.
    if (!EventIconVtr_.empty()) NewestEventPages_ = (static_cast<int>(EventIconVtr_.size()) - 1) / rowsPerPage + 1;
    panel_->showEvents(EventIconVtr_, NewestEventPages_);
}

void WelfareNewestEvents::notifyForIndex(int current) {
    // forget() empties the events without touching the rows, so an index from a row is checked
    // against the list as it is now.
    if (!panel_ || current < 0 || current >= static_cast<int>(EventIconVtr_.size())) return;
    const WelfareActiveLastestInfo& event = EventIconVtr_[static_cast<size_t>(current)];
    panel_->showDetail(event.eventText1, event.eventText2, event.eventText3);
}

void WelfareNewestEvents::onGetActiveLaatestCallBack(const NewestEvents& events) {
    // A second list is the events as they are now, never more of them.
    EventIconVtr_ = events.events;
    // The events are stored before this check, so a reply that comes while another page is shown
    // still serves the next request().
    if (!shown()) return;
    loadEventLeftTablePanel();
    if (!panel_) return;
    // showEvents replaces only the list, so the texts of an event that is gone must be cleared
    // here.
    if (EventIconVtr_.empty()) return panel_->showDetail("", "", "");
    const WelfareActiveLastestInfo& first = EventIconVtr_.front();
    panel_->showDetail(first.eventText1, first.eventText2, first.eventText3);
}

}  // namespace nimbo
