#pragma once

#include <array>
#include <vector>

#include "rewards/welfare/WelfareRecords.h"
#include "windows/WindowTab.h"

namespace nimbo {

class CTPageScrollView;
class GameTableView;
class GameWelfare;
class ScrollView;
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
    GameTableView* eventTable() const { return eventTable_; }
    CTPageScrollView* pager() const { return pager_; }
    Node* sliderTrack() const { return track_; }
    Node* sliderThumb() const { return thumb_; }
    SkLabelExtHTML* detail(int block) const;

private:
    void onGetActiveLaatestCallBack(const NewestEvents& events);
    void makeNewestEventPanel();
    void makeEventLeftTablePanel();
    void loadEventLeftTablePanel();
    Node* getEventTableCellNode(int16_t eventIcon, const std::string& eventTitle) const;
    void makeEventsSliderPanel();
    void newestEventPageCallBack(int page);
    void makeEventDetailPanel();
    Node* getDetailMsgNode(int caption, Size size, int block);
    void loadEventDetailPanel(const std::string& text1, const std::string& text2, const std::string& text3);
    void notifyForIndex(int current);

    std::vector<WelfareActiveLastestInfo> EventIconVtr_;
    int NewestEventPages_ = 1;
    Node* listPanel_ = nullptr;
    Node* detailPlate_ = nullptr;
    GameTableView* eventTable_ = nullptr;
    CTPageScrollView* pager_ = nullptr;
    Node* track_ = nullptr;
    Node* thumb_ = nullptr;
    std::array<SkLabelExtHTML*, detailBlocks> texts_{};
    std::array<ScrollView*, detailBlocks> textViews_{};
};

}  // namespace nimbo
