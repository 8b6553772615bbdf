#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dungeons/brawl/BrawlRecords.h"
#include "engine/scene/Layer.h"

namespace nimbo {

class SkLabelExtHTML;

/// The brawl map's score board at the top right: the own score and rank, and the three best players, as the server
/// tells each change (1790).
class GameArenaWarLayer : public Layer {
public:
    /// Line 0 is the own line, lines 1 to 3 the ranks.
    static constexpr int lineCount = 4;

    GameArenaWarLayer();

    bool touchBegan(const Touch&) override { return onStage(); }

    SkLabelExtHTML& line(int index) const { return *lines_.at(static_cast<size_t>(index)); }

private:
    void onGetRankUpdateCallback(const BrawlRank& update);
    /// A rank without a line changes nothing.
    void setRankText(int rank, std::string_view name, int32_t score);
    void setOwnText(int32_t score, std::string_view rank);
    void setText(int index, const std::string& text);

    std::array<SkLabelExtHTML*, lineCount> lines_{};
};

}  // namespace nimbo
