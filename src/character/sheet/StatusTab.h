#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "character/sheet/PortraitTab.h"
#include "character/sheet/SheetRecords.h"
#include "engine/base/Geometry.h"

namespace nimbo {

class SoTableView;

/// The states on the player, one a row, and the chosen one's description beside them. It only shows.
class StatusTab : public PortraitTab {
public:
    explicit StatusTab(GamePortrait& sheet);

    void request() override;
    void forget() override { statuses_.clear(); }

    const std::vector<StatusModel>& statuses() const { return statuses_; }
    int selected() const { return selected_; }
    /// Null while no list is shown.
    SoTableView* list() const { return list_; }

private:
    void onGetBuffListCallBack(const StatusList& list);
    void makeStatusPanel();
    Node* makeStatusDetail(const StatusModel& status, Size size) const;
    void onSelectStatusItemCallBack(Node& item);
    void loadStatusDetail(int index);

    std::vector<StatusModel> statuses_;
    int selected_ = -1;
    SoTableView* list_ = nullptr;
    Node* detail_ = nullptr;
};

}  // namespace nimbo
