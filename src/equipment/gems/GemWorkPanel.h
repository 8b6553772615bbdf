#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace nimbo {

class SkLabelExtHTML;
class SkLabelExtShadow;
class WorkBench;
enum class GemTab;

/// The right panel of a gem window's tab: its work cells, which the work bench keeps by their keys, and on the inlay
/// tab the piece's name and the count of its gems, on the synthesis tab the silver it costs. The window builds it
/// anew for each tab, and its nodes go with it.
class GemWorkPanel : public Node {
public:
    static constexpr Size panelSize{202, 256};

    /// `onCell` hears a tap on a cell, by its key.
    GemWorkPanel(GemTab tab, WorkBench& bench, const std::function<void(int)>& onCell);

    void showName(const std::string& name);
    void showCount(const std::string& count);
    void showCost(int64_t silver);

    /// Null on the tabs without them.
    SkLabelExtHTML* nameLabel() const { return nameLabel_; }
    SkLabelExtHTML* countLabel() const { return countLabel_; }

private:
    void makeBatchRenderDescription(GemTab tab);

    SkLabelExtHTML* nameLabel_ = nullptr;
    SkLabelExtHTML* countLabel_ = nullptr;
    SkLabelExtShadow* costLabel_ = nullptr;
};

}  // namespace nimbo
