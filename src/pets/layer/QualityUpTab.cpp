/*
 * Lets the player pick a partner from a list on the left and raise the pet's quality on a panel
 * that replaces the frame on the right. Showing the tab asks for the data and builds both sides at
 * once; the reply then fills them in. A tap on a row sets choicePet_, which raiseQuality sends,
 * and the reply to that asks for everything anew. In choicePet_, 0 stands for no partner.
 */
#include "pets/layer/QualityUpTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "pets/PetLooks.h"
#include "pets/layer/CandidateRow.h"
#include "pets/layer/GamePetLayer.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/PerfectionStars.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr Size listSize{110, 225};

}  // namespace

QualityUpTab::QualityUpTab(GamePetLayer& layer) : PetTab(layer, PetTabId::qualityUp) {
    onReply(msg::petQualityData, &QualityUpTab::onGetPetQualityDataCallBack);
    // The reply says only that it is done, and the partner has gone whatever the outcome: the partners are asked for
    // again, and the pet list, whose record of the pet carries its new quality.
    onReply(msg::petQualityUp, &QualityUpTab::askAgain);
}

void QualityUpTab::askAgain() {
    GameApp::send_PetView();
    askAndWait(msg::petQualityData, &GameApp::send_Pet_QualityData, pet().petId);
}

void QualityUpTab::request() {
    Node& panel = content();
    askAndWait(msg::petQualityData, &GameApp::send_Pet_QualityData, pet().petId);
    panel.add(makeSectionStrip(5189), {.at = {-10, panel.height() - 6}});
    list_ = panel.add(make<ScrollList>(ScrollListOptions{.size = listSize,
                                                         .priority = priority::dialog,
                                                         .indicator = false,
                                                         .onTap = [this](int row) { choose(row); },
                                                         .mark = markChosenRow}),
                      {.tag = 9});
    placeCorner(list_, {panel.width() / 2 - listSize.width / 2, 30});
    layer().addReturnButton(panel);
    // Draws the candidates kept from an earlier reply, if there are any, until the new one
    // arrives; list_ must be set by now, or nothing is drawn.
    reloadQualityUpPanel();
    makePetQualityUpMainLayer();
}

void QualityUpTab::makePetQualityUpMainLayer() {
    Node& right = layer().rightPanel();
    // Removes the frame with its buttons, the close button among them, which is why one is added
    // to the new panel below. Until the reply comes the panel shows a perfection, price and rate
    // of 0.
    right.removeChildren();
    panel_ = right.add(make<QualityUpPanel>(
        right.size(), pet().modelID, layer().getAutoBuy(),
        QualityUpPanel::Actions{.raise = [this] { raiseQuality(); },
                                .flipAutoBuy = [this](Node* tick) { layer().toggleAutoBuy(tick); }}));
    layer().addCloseButton(*panel_);
}

// Row numbers must equal indices into qualityList_, since choose looks the tapped row up there.
// New rows carry no mark, so the choice is cleared with them.
void QualityUpTab::reloadQualityUpPanel() {
    if (!list_) return;
    std::vector<Node*> rows;
    for (size_t index = 0; index < qualityList_.size(); ++index) {
        const Pet_QualityData& candidate = qualityList_[index];
        rows.push_back(makeTableViewItem(candidate.combatPower, candidate.modelID, candidate.level, index > 0, false));
    }
    list_->setRows(rows);
    choicePet_ = 0;
}

// Draws only the values given and leaves the others as they stand. An empty model therefore does
// not clear the partner's box; that takes showPartner with null.
void QualityUpTab::reloadQualityUpLayer(std::optional<int> model, std::optional<int> perfection,
                                        std::optional<int32_t> price, std::optional<int> rate) {
    if (!panel_) return;
    if (model) panel_->showPartner(&*model);
    if (perfection) panel_->showPerfection(*perfection);
    if (price) panel_->showPrice(*price);
    if (rate) panel_->showRate(*rate);
}

void QualityUpTab::onGetPetQualityDataCallBack(const PetQualityView& view) {
    choicePet_ = 0;
    qualityList_ = view.candidates;
    // The list is stored before this check, so a reply that comes after a switch to another tab is
    // kept but touches no nodes.
    if (!shown()) return;
    // No partner is chosen in a new list: the box shows none, rather than one that may have been given up.
    if (panel_) panel_->showPartner(nullptr);
    reloadQualityUpLayer(std::nullopt, view.perfection, view.price, view.rate);
    reloadQualityUpPanel();
}

void QualityUpTab::choose(int row) {
    // The row is checked against the current list: with three candidates, 0 to 2 pass and 3 is
    // ignored.
    if (!shown() || !list_ || row < 0 || row >= static_cast<int>(qualityList_.size())) return;
    const Pet_QualityData& candidate = qualityList_[row];
    choicePet_ = candidate.petId;
    reloadQualityUpLayer(candidate.modelID, std::nullopt, std::nullopt, std::nullopt);
    list_->select(row);
}

void QualityUpTab::raiseQuality() {
    // Without a partner the request goes out only with auto-buy on, as partner 0 and flag 1. With
    // both, the chosen partner's id is sent along with the flag.
    if (choicePet_ == 0 && !layer().getAutoBuy()) return;
    askAndWait(msg::petQualityUp, pet().petId, choicePet_, layer().getAutoBuy() ? 1 : 0);
}

}  // namespace nimbo
