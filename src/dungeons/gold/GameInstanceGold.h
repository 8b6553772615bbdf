#pragma once

#include <cstdint>

#include "dungeons/gold/GoldRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
class TextLabel;

/// The gold dungeon's entry: what the dungeon is for, today's entries, and the button that enters it.
class GameInstanceGold : public Window {
public:
    /// The dungeon that the enter command names.
    static constexpr int32_t dungeonId = 40003;

    GameInstanceGold();

    void gameInit() override;

    SkButton* enterButton() const { return enter_; }
    SkButton* closeButton() const { return close_; }
    /// The opaque ground under the panel.
    Node* ground() const { return ground_; }

private:
    void onGetInstanceGetTimesCallback(const GoldEntries& entries);
    void onEnterButtonCallback();
    void onCloseButtonCallback();

    Node* ground_ = nullptr;
    TextLabel* entries_ = nullptr;
    SkButton* enter_ = nullptr;
    SkButton* close_ = nullptr;
};

}  // namespace nimbo
