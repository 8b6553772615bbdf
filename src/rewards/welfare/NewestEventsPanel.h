#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "rewards/welfare/WelfareRecords.h"

namespace nimbo {

class CTPageScrollView;
class GameTableView;
class ScrollView;
class SkLabelExtHTML;

/// The newest events as a list of pages, four rows a page, with the slider that shows the page; built anew for each
/// list of events.
class EventPages : public Node {
public:
    EventPages(const std::vector<WelfareActiveLastestInfo>& events, int pages, std::function<void(int)> choose);

    GameTableView& table() const { return *eventTable_; }
    CTPageScrollView& pager() const { return *pager_; }
    Node& track() const { return *track_; }
    Node& thumb() const { return *thumb_; }

private:
    void makeEventsSliderPanel();
    void newestEventPageCallBack(int page);

    int pages_ = 1;
    GameTableView* eventTable_ = nullptr;
    CTPageScrollView* pager_ = nullptr;
    Node* track_ = nullptr;
    Node* thumb_ = nullptr;
};

/// The welfare window's page of the newest events: the list on the left, and the three texts of the event chosen
/// beside it. The window builds it each time the page is chosen, and its nodes go with it.
class NewestEventsPanel : public Node {
public:
    static constexpr int detailBlocks = 3;

    NewestEventsPanel(Size size, std::function<void(int)> choose);

    /// The list in place of the one before; none for no events.
    void showEvents(const std::vector<WelfareActiveLastestInfo>& events, int pages);
    void showDetail(const std::string& text1, const std::string& text2, const std::string& text3);

    /// Null without events.
    EventPages* pages() const { return pages_; }
    SkLabelExtHTML* detail(int block) const { return texts_[static_cast<size_t>(block)]; }

private:
    void makeEventDetailPanel();
    Node* getDetailMsgNode(int caption, Size size, int block);

    std::function<void(int)> choose_;
    Node* listPanel_ = nullptr;
    Node* detailPlate_ = nullptr;
    EventPages* pages_ = nullptr;
    std::array<SkLabelExtHTML*, detailBlocks> texts_{};
    std::array<ScrollView*, detailBlocks> textViews_{};
};

}  // namespace nimbo
