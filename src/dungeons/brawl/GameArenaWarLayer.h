#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Layer.h"

namespace nimbo {

class BuffPacket;
class SkLabelExtHTML;

/// A change of the brawl's ranks: another player's line when it names one, else the own rank (0 for none).
struct BrawlRank {
    int8_t rank = 0;
    std::string name;
    int32_t score = 0;

    static BrawlRank read(BuffPacket& packet);
};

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
