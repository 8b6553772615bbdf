#pragma once

#include <array>
#include <optional>

#include "pets/layer/PetTab.h"

namespace nimbo {

class SkButton;
struct PetCultivateSaved;
struct PetCultivated;

/// Rerolls the pet's aptitudes for silver or gold. The result is shown beside the values until it is kept or
/// dropped; meanwhile the window asks before it does anything else.
class CultivateTab : public PetTab {
public:
    enum class Button { save = 5, silver = 6, gold = 7, moreGold = 8 };
    static constexpr int rows = 5;

    explicit CultivateTab(GamePetLayer& layer);

    void request() override;

    SkButton* button(Button which) const;
    /// The value labels, the extra aptitude last.
    Node* valueLabel(int row) const { return labels_[row]; }
    Node* combatPower() const { return combatPower_; }

private:
    void onButton(Button which);
    void onGetPetCultivateCallBack(const PetCultivated& result);
    void onGetPetCultivateSaveCallBack(const PetCultivateSaved& saved);
    void showValues(const std::array<std::optional<int64_t>, rows>& changes);

    Weak<Node> panel_;
    std::array<Weak<Node>, rows> labels_{};
    std::array<Weak<SkButton>, 4> buttons_{};
    Weak<Node> combatPower_;
};

}  // namespace nimbo
