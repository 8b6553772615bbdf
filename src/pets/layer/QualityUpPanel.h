#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"

namespace nimbo {

class PerfectionStars;
class SkButton;
class SkLabelExtHTML;

/// The right panel that the quality-up tab takes over from the pet window's frame: the pet and the partner it would
/// give up, the auto-buy tick with its price, the perfection, the rule and the button. The tab builds it each time it
/// is shown, and its nodes go with it.
class QualityUpPanel : public Node {
public:
    struct Actions {
        std::function<void()> raise;
        /// Given the tick, which shows whether auto-buy is on.
        std::function<void(Node* tick)> flipAutoBuy;
    };

    QualityUpPanel(Size size, int ownModel, bool autoBuy, Actions actions);

    /// Null for none.
    void showPartner(const int* model);
    void showPerfection(int perfection);
    void showPrice(int32_t price);
    void showRate(int rate);

    Node* partnerBox() const { return partnerBox_; }
    PerfectionStars* perfection() const { return perfection_; }
    SkLabelExtHTML* priceLabel() const { return price_; }
    SkLabelExtHTML* ruleText() const { return rule_; }
    SkButton* qualityUpButton() const { return button_; }
    SkButton* autoBuyButton() const { return autoBuy_; }

private:
    void showAutoBuy(int32_t price, bool ticked);

    std::function<void(Node* tick)> flipAutoBuy_;
    /// The upper left corner of the auto-buy toggle.
    Point autoBuyCorner_;
    Node* partnerBox_ = nullptr;
    PerfectionStars* perfection_ = nullptr;
    SkLabelExtHTML* price_ = nullptr;
    SkLabelExtHTML* rule_ = nullptr;
    SkButton* button_ = nullptr;
    SkButton* autoBuy_ = nullptr;
    Node* tick_ = nullptr;
};

}  // namespace nimbo
