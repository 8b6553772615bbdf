#pragma once

#include <optional>
#include <vector>

#include "pets/layer/PetLayerRecords.h"
#include "pets/layer/PetTab.h"
#include "pets/layer/QualityUpPanel.h"

namespace nimbo {

class PerfectionStars;
class ScrollList;
class SkButton;
class SkLabelExtHTML;

/// Raises the pet's quality by giving up a partner of the same quality, or an all-purpose one that the server buys.
/// The partners are listed on the left; the right panel is the tab's own from then on, with both pets, the
/// perfection, the auto-buy tick with its price and the rule.
class QualityUpTab : public PetTab {
public:
    explicit QualityUpTab(GamePetLayer& layer);

    void request() override;

    /// As a tap on that row does.
    void choose(int row);
    /// Sends the quality-up command, as the button does, when there is a partner or auto-buy is ticked.
    void raiseQuality();

    int32_t getChoicePet() const { return choicePet_; }
    const std::vector<Pet_QualityData>& candidates() const { return qualityList_; }
    ScrollList* list() const { return list_; }
    /// Null while the tab is not shown.
    QualityUpPanel* panel() const { return panel_; }
    Node* partnerBox() const { return panel_ ? panel_->partnerBox() : nullptr; }
    PerfectionStars* perfection() const { return panel_ ? panel_->perfection() : nullptr; }
    SkLabelExtHTML* priceLabel() const { return panel_ ? panel_->priceLabel() : nullptr; }
    SkLabelExtHTML* ruleText() const { return panel_ ? panel_->ruleText() : nullptr; }
    SkButton* qualityUpButton() const { return panel_ ? panel_->qualityUpButton() : nullptr; }
    SkButton* autoBuyButton() const { return panel_ ? panel_->autoBuyButton() : nullptr; }

private:
    void makePetQualityUpMainLayer();
    void reloadQualityUpPanel();
    void reloadQualityUpLayer(std::optional<int> model, std::optional<int> perfection, std::optional<int32_t> price,
                              std::optional<int> rate);
    void onGetPetQualityDataCallBack(const PetQualityView& view);
    void askAgain();

    std::vector<Pet_QualityData> qualityList_;
    int32_t choicePet_ = 0;
    Weak<ScrollList> list_;
    Weak<QualityUpPanel> panel_;
};

}  // namespace nimbo
