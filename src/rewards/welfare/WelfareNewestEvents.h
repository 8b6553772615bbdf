#pragma once

#include <array>
#include <vector>

#include "rewards/welfare/WelfareRecords.h"
#include "windows/WindowTab.h"

namespace nimbo {

class CTPageScrollView;
class GameTableView;
class GameWelfare;
class NewestEventsPanel;
class SkLabelExtHTML;
enum class WelfarePage : int;

/// The welfare window's page of the game's newest events: a paged list with a slider, four rows a page, and the
/// three texts of the event chosen beside it.
class WelfareNewestEvents : public WindowTab<GameWelfare, WelfarePage> {
public:
    static constexpr int detailBlocks = 3;

    explicit WelfareNewestEvents(GameWelfare& window);

    /// Builds the page and asks for the events.
    void request() override;
    void forget() override;

    const std::vector<WelfareActiveLastestInfo>& events() const { return EventIconVtr_; }
    int pages() const { return NewestEventPages_; }
    /// Each is null until the page is built, or without events.
    GameTableView* eventTable() const;
    CTPageScrollView* pager() const;
    Node* sliderTrack() const;
    Node* sliderThumb() const;
    SkLabelExtHTML* detail(int block) const;

private:
    void onGetActiveLaatestCallBack(const NewestEvents& events);
    /// The list as the events now are.
    void loadEventLeftTablePanel();
    void notifyForIndex(int current);

    std::vector<WelfareActiveLastestInfo> EventIconVtr_;
    int NewestEventPages_ = 1;
    Weak<NewestEventsPanel> panel_;
};

}  // namespace nimbo
