#pragma once

#include <cstdint>
#include <vector>

#include "dungeons/towerlevels/TowerLevelsRecords.h"
#include "windows/Window.h"

namespace nimbo {

class GameTableView;
class SkButton;
class Sprite;
class WindowFrame;

/// Where the tower defence is entered: its levels on a map of two pages, the flag on the player's own, and the
/// buttons that challenge it, start the levels over and tick the auto-clear. A tap on a level shows its details.
class GameTowerDefend : public Window {
public:
    static constexpr int perPage = 5, pages = 2;
    static constexpr int challengeTag = 3, resetTag = 4, autoTag = 5;
    static constexpr int previousTag = 2, nextTag = 4;
    static constexpr int flagTag = 999, popupTag = 2;

    GameTowerDefend();

    void gameInit() override;

    const std::vector<LevelData>& levels() const { return levels_; }
    int stage() const { return stage_; }
    int8_t mapIdx() const { return mapIdx_; }
    bool autoClear() const { return auto_; }
    SkButton* button(int tag) const;
    SkButton* arrow(int tag) const;
    /// The markers of the page shown, and the flag (tag 999) when the page holds the player's level.
    GameTableView* levelList() const { return list_; }

private:
    void makeChallengeLevelForm();
    void reloadChallengeLevelForm();
    Node* makeLevelFormOne(const LevelData& level) const;
    void makeFlagAnimate(const Node& marker);
    void setResetButtonState(int8_t state);
    void onButtonCallback(int tag);
    void onChallengeLevelFormButtonCallback(int tag);
    void onGetInstanceTowerView(const TowerLevels& levels);
    void onGetInstanceTowerReset(const TowerReset& reset);
    void notifyForIndex(int current);

    std::vector<LevelData> levels_;
    int stage_ = 0;
    bool auto_ = false;
    int8_t mapIdx_ = 0;

    WindowFrame* frame_ = nullptr;
    Node* levelMap_ = nullptr;
    Sprite* mapPicture_ = nullptr;
    GameTableView* list_ = nullptr;
    SkButton* previous_ = nullptr;
    SkButton* next_ = nullptr;
    SkButton* challenge_ = nullptr;
    SkButton* reset_ = nullptr;
    SkButton* autoClear_ = nullptr;
};

/// One level's details over the window: its monster, its waves and what a perfect clear gives. A tap outside closes
/// it. It keeps its own copy of the level, as the window's list may be replaced while it is open.
class GameTowerDefendExt : public Node {
public:
    static constexpr Size frameSize{302, 234};
    static constexpr int goodsCells = 5;

    explicit GameTowerDefendExt(LevelData level);

    bool touchBegan(const Touch& touch) override;

    const LevelData& getData() const { return data_; }
    Node* frame() const { return frame_; }
    Node* goodsCell(int index) const;

private:
    void gameInit();
    Node* makeLevelFormOne() const;
    void onCloseButtonCallBack();

    LevelData data_;
    Node* frame_ = nullptr;
    std::vector<Node*> cells_;
};

}  // namespace nimbo
