#pragma once

#include <optional>
#include <vector>

#include "pets/layer/PetLayerRecords.h"
#include "pets/layer/PetTab.h"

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
    void forget() override;

    /// As a tap on that row does.
    void choose(int row);
    /// Sends the quality-up command, as the button does, when there is a partner or auto-buy is ticked.
    void raiseQuality();

    int32_t getChoicePet() const { return choicePet_; }
    const std::vector<Pet_QualityData>& candidates() const { return qualityList_; }
    ScrollList* list() const { return list_; }
    Node* partnerBox() const { return partnerBox_; }
    PerfectionStars* perfection() const { return perfection_; }
    SkLabelExtHTML* priceLabel() const { return price_; }
    SkLabelExtHTML* ruleText() const { return rule_; }
    SkButton* qualityUpButton() const { return button_; }
    SkButton* autoBuyButton() const { return autoBuy_; }

private:
    void makePetQualityUpMainLayer();
    void reloadQualityUpPanel();
    void reloadQualityUpLayer(std::optional<int> model, std::optional<int> perfection, std::optional<int32_t> price,
                              std::optional<int> rate);
    void onGetPetQualityDataCallBack(const PetQualityView& view);
    void askAgain();

    std::vector<Pet_QualityData> qualityList_;
    int32_t choicePet_ = 0;
    ScrollList* list_ = nullptr;
    Node* partnerBox_ = nullptr;
    PerfectionStars* perfection_ = nullptr;
    SkLabelExtHTML* price_ = nullptr;
    SkLabelExtHTML* rule_ = nullptr;
    SkButton* button_ = nullptr;
    SkButton* autoBuy_ = nullptr;
    Node* tick_ = nullptr;
};

}  // namespace nimbo
