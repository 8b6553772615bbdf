#pragma once

#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "support/game/GameTest.h"
#include "support/town/StandInTown.h"
#include "world/actors/GameCollect.h"
#include "world/actors/GameMonster.h"
#include "world/actors/GameNpc.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

/// The world as the sprite manager sees it: a map, a HUD that notes what it is told, and the answers of a world
/// layer, which the test sets.
class SpriteTestWorld : public Layer, public SpriteWorld {
public:
    int mapType() const override { return type; }
    int32_t mapId() const override { return id; }
    std::vector<int> exitBlocks() const override { return exits; }
    bool isLoading() const override { return loading; }
    bool isCutMap() const override { return onExit; }
    void cutMap(int kind, int exit) override { cuts.push_back({kind, exit}); }
    bool transfer() const override { return transferring; }
    void setTransfer(bool on) override { transferring = on; }
    bool crossMap() const override { return false; }
    void stopFindPoint() override { ++stops; }
    bool isAttackOtherPlayer(int16_t) const override { return playersAttackable; }
    void updateOnePlayerNameColor(GameRole&) override {}
    void playSound(int sound) override { sounds.push_back(sound); }
    void playVibrationScreen() override { ++shakes; }
    bool taskDialogueOpen() const override { return false; }

    int type = 5;
    int32_t id = 1;
    std::vector<int> exits;
    bool loading = false;
    bool onExit = false;
    bool transferring = false;
    bool playersAttackable = true;
    std::vector<std::pair<int, int>> cuts;
    std::vector<int> sounds;
    int stops = 0;
    int shakes = 0;
};

class SpriteTestHud : public Node, public SpriteHud {
public:
    void setTargetForm(const TargetAsObject& shown, bool hide) override {
        target_ = shown;
        targetShown = !hide && shown.hpPercent > 0;
    }
    void setBossTargetForm(const TargetAsObject&) override {}
    const TargetAsObject& target() const override { return target_; }
    void updateTargetHp(float percent) override {
        target_.hpPercent = percent;
        targetShown = percent > 0;
    }
    void updateSmallMapPanel() override {}
    void addNpcInSmallMapPanel(const MemberOfNpc&) override {}
    void deleteOtherPlayerInSmallMapPanel(int32_t id) override { gone.push_back(id); }
    void makeDownIconSkillCds(int32_t skill) override { cooling.push_back(skill); }

    std::vector<int32_t> gone;
    std::vector<int32_t> cooling;
    /// Whether the target frame is up, as the real one shows it: while something with life is chosen.
    bool targetShown = false;

private:
    TargetAsObject target_;
};

/// The town (40001: 48 x 14 cells of 32 points, ground on row 11, a platform on row 7 over columns 20-27 reached by
/// the ladder in column 21) or another map of the pack, with the own role (id 7) standing in it.
class SpriteTest : public GameTest {
protected:
    static constexpr int32_t ownId = 7;
    static constexpr int tile = 32;

    /// The middle of a cell, where an actor stands.
    static int cellX(int col) { return col * tile + tile / 2; }
    static int rowY(int row) { return row * tile + tile / 2; }

    void enter(int resource = 40001, int col = 5, int row = 11, int job = 0) {
        GameData& data = GameData::getInstance();
        data.playerID = ownId;
        data.loadSkillTables(job);
        world = showScreen(make<SpriteTestWorld>());
        map = world->add(make<GameMap>(), {.z = 1, .tag = 1});
        EXPECT_TRUE(map->analyticMapDataOther("mapData/" + std::to_string(resource) + "@2x.dat"));
        map->analyticMap({0, 0, 480, 320});
        manage = world->add(make<GameSpriteManage>(), {.z = 2, .tag = 2});
        manage->gameInit();
        hud = world->add(make<SpriteTestHud>(), {.z = 5, .tag = 5});
        world->add(make<Node>(), {.z = 12, .tag = 12});
        role = manage->addOwnRole(make<GameRole>(roleModel(0, job), "云游", 0, true, 0));
        role->job = job;
        role->hp = role->maxHp = 100;
        role->mp = role->maxMp = 100;
        role->setXY(cellX(col), rowY(row));
        manage->centerOnOwnRole();
        // Actors show their first frame a second after they enter.
        wait(1.1f);
    }

    MemberOfMonster& putMonster(int16_t id, int col, int row = 11, int16_t typeId = 1) {
        MemberOfMonster record = StandInTown::slime(id, 50);
        record.typeId = typeId;
        record.x = static_cast<int16_t>(cellX(col) - tile / 4);
        record.y = static_cast<int16_t>(rowY(row));
        MemberOfMonster& kept = GameData::getInstance().monsters.AddToMap(id, record);
        manage->addMonster(kept);
        return kept;
    }
    GameMonster* monster(int16_t id) const { return manage->inLayer<GameMonster>(GameSpriteManage::monsterLayer, id); }
    GameRole* player(int16_t id) const { return manage->inLayer<GameRole>(GameSpriteManage::otherPlayerLayer, id); }

    MemberOfPlayer& putPlayer(int32_t id, int col, int row = 11) {
        MemberOfPlayer record{.playerId = id, .nickname = "路人" + std::to_string(id)};
        record.x = static_cast<int16_t>(cellX(col));
        record.y = static_cast<int16_t>(rowY(row));
        record.hp = record.maxHp = 80;
        MemberOfPlayer& kept = GameData::getInstance().otherPlayers.AddToMap(static_cast<int16_t>(id), record);
        manage->addOtherPlayer(kept);
        return kept;
    }

    /// The screen point of a map point.
    Point onScreen(int x, int y) const { return map->toScreen(x, y); }
    void tapMap(int x, int y) { tap(onScreen(x, y)); }
    bool standsAt(int col, int row) const { return role->x == cellX(col) && role->y == rowY(row); }

    SpriteTestWorld* world = nullptr;
    GameMap* map = nullptr;
    GameSpriteManage* manage = nullptr;
    SpriteTestHud* hud = nullptr;
    GameRole* role = nullptr;
};

}  // namespace nimbo
