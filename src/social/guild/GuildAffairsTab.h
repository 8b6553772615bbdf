#pragma once

#include <array>

#include "core/wire/Outcome.h"
#include "social/guild/GuildTab.h"

namespace nimbo {

class SkButton;
class SkLabelExtHTML;

/// The guild's affairs: its five lines with the way to its station, the donations of silver and gold, and impeach and
/// dissolve.
class GuildAffairsTab : public GuildTab {
public:
    explicit GuildAffairsTab(GameConsortia& window);

    void request() override;
    void infoChanged() override;

    /// Null while the tab is not drawn: 0 silver, 1 gold.
    SkButton* donateButton(int currency) const { return donate_[currency]; }
    SkButton* stationButton() const { return station_; }

private:
    void makeConsortiaDetail01();
    void showDevoteDialog(int currency);
    void onDonated(const Outcome& outcome);

    std::array<SkLabelExtHTML*, 5> labels_{};
    std::array<SkButton*, 2> donate_{};
    SkButton* station_ = nullptr;
};

}  // namespace nimbo
