#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dungeons/towerdefence/TowerDefenceRecords.h"
#include "engine/scene/Layer.h"
#include "world/WorldLayers.h"
#include "world/sprites/MonsterRules.h"

namespace nimbo {

class GameSpriteManage;
class SkButton;

/// The tower defence's map panel. The server sends the monsters wave by wave; they come one a second and walk left,
/// and those that reach an exit or the map's edge invade. Past nine invaders, or when every wave is out and has
/// fallen, the stage is reported, and its end shows over everything.
class GameEventDuplicate_TowerDefend : public Layer, public MonsterRules {
public:
    static constexpr int statusTag = 1, bannerTag = 3, endTag = instanceEndTag, leaveTag = 100;
    /// Over the wave board.
    static constexpr int endZ = 4;
    static constexpr int monstersLine = 1, wavesLine = 2, invasionsLine = 3, countdownTag = 4;
    static constexpr int mostInvaders = 9, invasionScale = 10;
    static constexpr int keptWaves = 5;
    /// The status box's height; it stands at the top of the screen.
    static constexpr float statusHeight = 62;

    GameEventDuplicate_TowerDefend();

    bool touchBegan(const Touch&) override { return onStage(); }

    void monsterFrame(int16_t monsterId, GameMonster& actor, float) override { monsterActionLogic(monsterId, actor); }
    /// Walks the monster left to where the server saw it, and lets it invade at an exit or the map's edge.
    void monsterActionLogic(int16_t monsterId, GameMonster& actor);

    int invasions() const { return count_; }
    int wavesReceived() const { return index_; }
    int8_t mapIndex() const { return mapIndex_; }
    /// Null once the player has left.
    SkButton* leaveButton() const;

private:
    void gameInit();
    void scheduleUpdate(float dt);
    void spawn(const MonsterInfo& entry, int waveSize);
    void invade(int16_t monsterId, const MemberOfMonster& record);
    void report();
    void clearSpecifyMemory(int wave);
    void removeMonster(int16_t monsterId);
    void nextMonsterTime();
    void playMonsterDisapperCartoon(int wave);
    void showLine(int tag, std::string_view markup);
    void setMonsterNum(int spawned, int ofWave);
    void setMonsterWave(int received, int waves);
    void setMonsterCount(int count);
    void setNextMonsterTime(int seconds);
    void onGetRequestTowerMonsterCallBack(const TowerWave& wave);
    void onGetUpdateMonsterXCallBack(const TowerMonsterX& update);
    void onGetTowerDefendEndCallBack(const TowerEnd& end);
    void exitDuplicateCallBack();
    GameSpriteManage* sprites() const;

    int8_t mapIndex_ = 0;
    float delayTime_ = 0;
    float time_ = 0;
    int curIndex_ = 0;
    int monsterIdx_ = 0;
    int index_ = 0;
    int count_ = 0;
    int maxIndex_ = 5;
    bool reported_ = false;
    bool spawning_ = true;
    std::map<int, std::vector<MonsterInfo>> waves_;
};

/// What the stage's end shows over everything: the rewards of a finished game, with its rating, or of a task done,
/// with those of the next stage. Continue enters the next level; leave takes the player out.
class GameEventDuplicate_TowerDefendExt : public Layer {
public:
    static constexpr int gameEndCells = 5;
    static constexpr int leaveGameTag = 101, continueGameTag = 102, continueTaskTag = 103, leaveTaskTag = 104;

    /// `nextLevel` is the level that continue enters.
    explicit GameEventDuplicate_TowerDefendExt(int8_t nextLevel);

    bool touchBegan(const Touch&) override { return onStage(); }

    void makeGameEndDesPanel(int8_t rating, int32_t experience, int32_t silver, std::vector<LevelGoods> goods);
    void makeTaskEndDesPanel(const TowerEnd& end);

    SkButton* button(int tag) const;
    Node* cell(int index) const;

private:
    Node* addPanel(Size size, bool titled);
    SkButton* addButton(Node& panel, int tag, int caption, float x);
    void exitDuplicateCallBack(int tag);

    int8_t nextLevel_ = 0;
    Node* holder_ = nullptr;
    std::vector<LevelGoods> goods_;
    std::vector<Node*> cells_;
    std::map<int, SkButton*> buttons_;
};

}  // namespace nimbo
