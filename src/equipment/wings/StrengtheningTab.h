#pragma once

#include <array>
#include <vector>

#include "equipment/wings/StrengtheningForm.h"
#include "equipment/wings/WingsRecords.h"
#include "equipment/wings/WingsTab.h"

namespace nimbo {

class PagedGrid;
class PerfectionStars;
class SkButton;
class SkLabelExtHTML;
class Sprite;

/// The owned wings in a row of pages, the two stages with the life that each gives, the perfection, and what the
/// next strengthening costs. Strengthening spends silver; the form follows the list that the server sends after it.
class StrengtheningTab : public WingsTab {
public:
    static constexpr int cellsPerPage = 5;

    explicit StrengtheningTab(GameWings& window);

    void request() override;
    /// The empty form, as the window opens before the list comes.
    void makeCommonIntensifyForm();
    /// The server put on the wings of that id.
    void wingsPutOn(int32_t wingsId);

    /// As a tap on that cell does.
    void choose(int cell);
    /// The chosen cell, or -1; with an empty list it may name no wings.
    int curWings() const { return curWings_; }
    /// Null when the chosen cell holds none.
    const WingsInfo* chosen() const;
    const std::vector<WingsInfo>& wings() const { return wings_; }
    const WingsData& data() const { return data_; }
    bool isAutoUse() const { return isAutoUse_; }

    /// The strengthen button's command, and the auto-use switch.
    void strengthen() const;
    void toggleAutoUse();

    /// Null while the tab is not shown.
    StrengtheningForm* form() const { return form_.get(); }
    PagedGrid* list() const { return form_ ? &form_->list() : nullptr; }
    PerfectionStars* stars() const { return form_ ? &form_->stars() : nullptr; }
    /// "第N阶" and the four lines under it, of the current stage (0) and the next (1).
    SkLabelExtHTML* stageLabel(int side) const { return form_ ? form_->stageLabel(side) : nullptr; }
    SkLabelExtHTML* attributeLine(int side, int line) const {
        return form_ ? form_->attributeLine(side, line) : nullptr;
    }
    SkLabelExtHTML* costLabel() const { return form_ ? &form_->costLabel() : nullptr; }
    SkLabelExtHTML* levelLimitLabel() const { return form_ ? &form_->levelLimitLabel() : nullptr; }
    SkLabelExtHTML* expLabel() const { return form_ ? &form_->expLabel() : nullptr; }
    SkButton* strengthenButton() const { return form_ ? &form_->strengthenButton() : nullptr; }
    SkButton* autoUseOption() const { return form_ ? &form_->autoUseOption() : nullptr; }

private:
    /// Lets go of the list that the last reply brought.
    void dropList();
    void reloadIntensifyTableView();
    void onGetWingsStrDataCallBack(const WingsStrengthening& view);
    void onGetWingsStrOprCallBack(const WingsStrengthenResult& result);

    std::vector<WingsInfo> wings_;
    WingsData data_;
    int curWings_ = -1;
    bool isAutoUse_ = false;

    /// The form drawn into the window's content, which turns null when the content is emptied for the other tab.
    Weak<StrengtheningForm> form_;
};

/// The rich text of a wings' name, as both tabs write it.
std::string wingsName(const WingsInfo& wings);

}  // namespace nimbo
