#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dungeons/lobby/TeamRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class WindowFrame;

/// The lobby's pop-up about one dungeon: its name line, its description and up to eight rewards, each of which opens
/// the item's details. It takes every touch while open.
class GameMultiDuplicateExt : public Window {
public:
    static constexpr int rewardCells = 8;

    GameMultiDuplicateExt();

    void gameInit() override;

    const std::optional<MultiDuplicateExtInfo>& info() const { return info_; }
    /// Null before the dungeon's account has come.
    GameTableView* rewards() const { return rewards_; }

private:
    void onGetMultiDetailInfo(const MultiDuplicateExtInfo& info);
    void makeMultiDuplicateExtInfoPanel();
    /// The two rows of four reward cells, under the reward heading that ends at `cursor`.
    void makeDuplicateExtGoodsTable(float cursor);

    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    GameTableView* rewards_ = nullptr;
    std::optional<MultiDuplicateExtInfo> info_;
};

}  // namespace nimbo
