/*
 * Keeps the wings list, the growth data and the chosen cell, and draws them into a form that may
 * be gone at any time. A request clears the old data and builds a blank form, which the data reply
 * then fills. Replies are stored even while the tab is hidden, but the form and the figure are
 * touched only while it is shown. The figure follows the chosen cell, a strengthening's result and
 * the wings put on.
 */
#include "equipment/wings/StrengtheningTab.h"

#include <algorithm>

#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "core/texts/ItemTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "equipment/wings/GameWings.h"
#include "equipment/wings/StrengtheningForm.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/PerfectionStars.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {

std::string wingsName(const WingsInfo& wings) {
    return text::fill(text::plainItemName, wings.name, text::plainItemOutline);
}

StrengtheningTab::StrengtheningTab(GameWings& window) : WingsTab(window, WingsTabId::strengthening) {
    onReply(msg::wingsStrengthenData, &StrengtheningTab::onGetWingsStrDataCallBack);
    onReply(msg::wingsStrengthen, &StrengtheningTab::onGetWingsStrOprCallBack);
}

void StrengtheningTab::request() {
    askAndWait(msg::wingsStrengthenData, &GameApp::send_WingsStr_Data);
    // The data must be dropped before the form is built, because building it draws whatever the
    // tab holds at that moment.
    dropList();
    makeCommonIntensifyForm();
}

// The auto-use switch is left out, so it survives a new request.
void StrengtheningTab::dropList() {
    wings_.clear();
    data_ = {};
    curWings_ = -1;
}

// The callbacks hold this tab by pointer, so the tab has to outlive the form.
void StrengtheningTab::makeCommonIntensifyForm() {
    Node& box = content();
    box.removeChildren();
    auto* form =
        box.add(make<StrengtheningForm>(box.size(), cellsPerPage, isAutoUse_,
                                        StrengtheningForm::Actions{.choose = [this](int cell) { choose(cell); },
                                                                   .strengthen = [this] { strengthen(); },
                                                                   .flipAutoUse = [this] { toggleAutoUse(); }}));
    form_ = form;
    form->showData(data_);
}

void StrengtheningTab::reloadIntensifyTableView() {
    if (!form_) return;
    form_->showWings(wings_, cellsPerPage);
    // The first cell is chosen even when there is none; the use button then has nothing to put on.
    curWings_ = 0;
    // Selecting comes after the cells are replaced, so that the mark falls on the new ones.
    form_->list().select(0);
}

void StrengtheningTab::onGetWingsStrDataCallBack(const WingsStrengthening& view) {
    wings_ = view.wings;
    data_ = view.data;
    curWings_ = 0;
    if (!shown()) return;
    if (form_) form_->showData(data_);
    reloadIntensifyTableView();
}

void StrengtheningTab::onGetWingsStrOprCallBack(const WingsStrengthenResult& result) {
    // The list and the form change only with the list that follows.
    if (result.wingsId && shown()) host().showWings(*result.wingsId);
}

// Taps on the chosen cell and on the empty cells that fill up a page do nothing: with 7 wings,
// cells 7 to 9 are ignored.
void StrengtheningTab::choose(int cell) {
    if (!shown() || cell == curWings_ || cell < 0 || cell >= static_cast<int>(wings_.size())) return;
    curWings_ = cell;
    if (form_) form_->list().select(cell);
    host().showWings(wings_[static_cast<size_t>(cell)].id);
}

// Both bounds matter: the index is -1 before a reply and 0 after a reply with an empty list.
const WingsInfo* StrengtheningTab::chosen() const {
    return curWings_ >= 0 && curWings_ < static_cast<int>(wings_.size()) ? &wings_[static_cast<size_t>(curWings_)]
                                                                         : nullptr;
}

// The command carries the auto-use switch as 1 or 0; the chosen cell is not part of it.
void StrengtheningTab::strengthen() const {
    askAndWait(msg::wingsStrengthen, 0, isAutoUse_ ? 1 : 0);
}

void StrengtheningTab::toggleAutoUse() {
    isAutoUse_ = !isAutoUse_;
    if (form_) form_->showAutoUse(isAutoUse_);
}

void StrengtheningTab::wingsPutOn(int32_t wingsId) {
    putOn(wings_, wingsId);
    if (!shown()) return;
    // This sets the choice back to cell 0, so the worn wings must be looked up afterwards. An id
    // that is not in the list leaves cell 0 chosen.
    reloadIntensifyTableView();
    // The figure wears what was put on, and the cell chosen is the one worn, so that the use button means it.
    host().showWings(wingsId);
    const auto worn = std::ranges::find(wings_, wingsId, &WingsInfo::id);
    if (worn == wings_.end()) return;
    curWings_ = static_cast<int>(worn - wings_.begin());
    if (form_) form_->list().select(curWings_);
}

}  // namespace nimbo
