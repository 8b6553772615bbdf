#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "hud/HudRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
class WindowFrame;

/// The auto-combat options: up to six of the learned skills, whether team invitations are taken meanwhile, and the
/// button that starts or stops it. The server fights; the window sends the choices and shows the answer.
class GameHang : public Window {
public:
    static constexpr int cellCount = 12;
    static constexpr int mostTicked = 6;
    static constexpr int64_t hangingBit = 0x800;
    enum Tag { frameTag = 2, gridTag = 3, teamTag = 4, startTag = 5 };

    GameHang();

    void gameInit() override;

    bool hang() const { return hang_; }
    bool team() const { return team_; }
    bool readCellMap(int cell) const;
    int optionCellSize() const;
    /// The skill shown in that cell, or 0.
    int skillOf(int cell) const;
    SkButton* cell(int index) const;
    SkButton* startButton() const { return start_; }
    SkButton* teamButton() const { return teamBox_; }

    /// Taps, as a finger or a lesson gives them.
    void onCellCallBack(int cell);
    void onSelectCallBack();
    void onHangCallBack(bool pressed);
    void close() override;

private:
    void onHangOptionCallBack(const HangStarted& started);
    void showStopped();
    void showStartCaption();
    void showTick(int cell);

    std::vector<uint16_t> curSkillIDVec_;
    std::map<int, bool> cellMap_;
    bool hang_ = false;
    bool team_ = false;
    WindowFrame* frame_ = nullptr;
    Node* grid_ = nullptr;
    SkButton* teamBox_ = nullptr;
    SkButton* start_ = nullptr;
};

}  // namespace nimbo
