#pragma once

#include "core/wire/Outcome.h"
#include "dungeons/dragontower/DragonTowerRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GoodsCell;
class ScrollList;
class SkButton;
class SkLabelExtHTML;
class WindowFrame;

/// The dragon tower: its floors five stairs a page, the player standing on the current one, which he may challenge;
/// the current floor's two rewards, a reset to the first floor and a sweep of the floor, whose gains the box tells.
class GameDragonTower : public Window {
public:
    enum Button { sweep = 6, reset = 7 };

    GameDragonTower();

    void gameInit() override;

    int getPreTowerStep() const { return preTowerStep_; }
    int getCurTowerStep() const { return curTowerStep_; }
    const std::vector<DragonTowerInfo>& getDragonTowerVtr() const { return floors_; }

    /// The stair of that 0-based floor, while its page is shown.
    SkButton* stair(int floor) const;
    /// Null while the player stands on no stair.
    Node* figure() const { return figure_; }
    GoodsCell* rewardCell(int index) const;
    SkButton* button(Button which) const;
    SkLabelExtHTML* messages() const { return message_; }
    WindowFrame* frame() const { return frame_; }

private:
    void onGetDragonTowerInfoCallBack(const DragonTowerView& view);
    void onGetDragonTowerResetCallBack(const Outcome& reset);
    void onGetDragonTowerSweepCallBack(const DragonTowerSweep& result);
    void makeDragonTowerBasicPanel();
    void updateStairsNode(int step);
    void makeStairsNode(int step);
    void updateAwardGoodsTable();
    void updateDragonChallegeMsg(const std::string& text);
    std::string floorMessage() const;
    void onEnterDragonTowerCallBack(int floor);
    void onResetCallBack();
    void onWipeOutCallBack();

    int8_t preTowerStep_ = -1;
    int8_t curTowerStep_ = -1;
    /// No floor is marked current: the tower has been climbed.
    bool done_ = false;
    std::vector<DragonTowerInfo> floors_;

    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    Node* tower_ = nullptr;
    Node* stairs_ = nullptr;
    Node* figure_ = nullptr;
    SkLabelExtHTML* floorLine_ = nullptr;
    ScrollList* messageBox_ = nullptr;
    SkLabelExtHTML* message_ = nullptr;
    Node* rewards_ = nullptr;
};

}  // namespace nimbo
