#include "dungeons/brawl/GameArenaWarLayer.h"

#include "core/data/GameData.h"
#include "core/texts/ArenaTexts.h"
#include "core/texts/CommonTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/TouchPriority.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Window.h"

namespace nimbo {
namespace {

constexpr Rgb ownColour{0, 255, 0};
constexpr Rgb rankColour{255, 0, 0};
// The board lies over the map's sky, as light as the green: an outline keeps both colours legible on any map.
constexpr Rgb boardOutline{40, 20, 10};
constexpr float clearOfMap = 70;

}  // namespace

GameArenaWarLayer::GameArenaWarLayer() {
    const Size screen = windowSize();
    setSize(screen);
    listenForTouches({.priority = priority::window, .swallows = false});
    // The top right, left of the small map and the exit that the HUD keeps there.
    auto* board = add(make<ColorLayer>(Rgba{}, Size{screen.width / 2, screen.height / 3}),
                      {.at = {screen.width / 2 - clearOfMap, 2 * screen.height / 3}, .z = 1, .tag = 1});
    for (int index = 0; index < lineCount; ++index) {
        lines_[static_cast<size_t>(index)] = board->add(
            make<SkLabelExtHTML>(
                "", RichTextStyle{.size = 12, .color = index == 0 ? ownColour : rankColour, .outline = boardOutline}),
            {.tag = index});
    }
    setOwnText(0, text::unranked);
    for (int rank = 1; rank < lineCount; ++rank) setRankText(rank, text::noneYet, 0);
    awaitReply<BrawlRank>(*this, msg::brawlRank, [this](const BrawlRank& update) { onGetRankUpdateCallback(update); });
}

void GameArenaWarLayer::onGetRankUpdateCallback(const BrawlRank& update) {
    const auto& [rank, name, score] = update;
    if (!name.empty()) {
        // Only the three lines of ranks take another player's entry.
        if (rank >= 1) setRankText(rank, name, score);
        return;
    }
    if (rank == 0) return setOwnText(score, text::unranked);
    setOwnText(score, std::to_string(rank));
    const auto& own = GameData::getInstance().ownPlayer;
    setRankText(rank, own ? own->nickname : "", score);
}

void GameArenaWarLayer::setRankText(int rank, std::string_view name, int32_t score) {
    if (rank < 1 || rank >= lineCount) return;
    setText(rank, text::fill(text::brawlScoreRow, rank, name, score));
}

void GameArenaWarLayer::setOwnText(int32_t score, std::string_view rank) {
    setText(0, text::fill(text::ownBrawlScore, score, rank));
}

void GameArenaWarLayer::setText(int index, const std::string& text) {
    SkLabelExtHTML& label = line(index);
    label.setString(text);
    // Stacked down from the board's top, each line under the one above.
    float top = label.parent()->height();
    for (SkLabelExtHTML* each : lines_) {
        if (!each) break;
        each->setPosition({0, top - each->height()});
        top -= each->height();
    }
}

}  // namespace nimbo
