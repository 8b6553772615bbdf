#pragma once

#include <map>

#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

/// Monsters, NPCs and collectables: nodes for the data store's records, shown while they are in view, the monsters'
/// own logic, and the touches that select them.
class MapActors {
public:
    explicit MapActors(GameSpriteManage& manage);

    void addMonster();
    /// Replaces a node of the same id.
    void addMonster(const MemberOfMonster& record);
    void delMonster();
    void addNpc();
    void addNpc(const MemberOfNpc& record);

    void logicMonster(float dt);
    void logicNpc();
    void logicCollectLayer();
    /// The target frame names what is selected and nothing else: a selection dropped, moved elsewhere or gone from view
    /// takes the old frame down.
    void logicTargetFrame();

    void callBackMonster(GameAction& node);
    void callBackNpc(GameAction& node);
    void callBackCollection(GameCollect& node);

    /// Of reply 1223: a positive mark keeps a monster active out of view.
    const std::map<int16_t, int32_t>& marks() const { return marks_; }

private:
    struct MonsterUpdate;
    struct NpcShown;
    struct CollectUpdate;

    void onGetUpdateMonsterCallBack(const MonsterUpdate& update);
    void onIsNpcViewCallBack(const NpcShown& shown);
    void onGetCollectUpdateCallBack(const CollectUpdate& update);
    TargetAsObject targetOf(const MemberOfMonster& record, float percent) const;
    static TargetAsObject npcTarget(const GameAction& node);

    GameSpriteManage& manage_;
    std::map<int16_t, int32_t> marks_;
};

}  // namespace nimbo
