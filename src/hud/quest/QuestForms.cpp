/*
 * Helpers shared by the quest windows and the world map. They find the world, draw rewards, keep
 * the tracked quest in the world's QuestStore, play effects and ask for details. The world, the
 * HUD and the role are looked up afresh at the call and no pointer is kept, so a caller may run
 * them while the world is absent: marking and unmarking then change nothing.
 */
#include "hud/quest/QuestForms.h"

#include "core/data/CommonGoodsInfo.h"
#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/GameControlPanel.h"
#include "hud/ShortcutPanels.h"
#include "hud/quest/QuestRecords.h"
#include "widgets/GameEffectCache.h"
#include "windows/Asking.h"
#include "windows/GoodsCell.h"
#include "world/GameWorld.h"
#include "world/QuestStore.h"
#include "world/WorldHud.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"

namespace nimbo {

GameWorld* liveWorld() {
    // The cast gives null both for no layer and for a layer of another class, so one null test
    // serves callers for both cases.
    return dynamic_cast<GameWorld*>(worldLayer());
}

GoodsCell* makeQuestGoodsForm(const CommonGoodsInfo& goods, bool selected) {
    auto* form = make<GoodsCell>(GoodsLook::ofIcon(goods));
    form->setSelected(selected);
    return form;
}

void markAcceptedQuest(int32_t questId) {
    GameWorld* world = liveWorld();
    auto* hud = dynamic_cast<GameControlPanel*>(worldHud());
    if (!world || !hud) return;
    QuestStore& quests = world->quests();
    quests.curAcceptType = 1;
    quests.isChangeAcceptMission = true;
    quests.curAcceptMissionID = static_cast<int16_t>(questId);
    // The store is written first, so the new quest is already the current one when the tracker is
    // called.
    if (QuestTracker* tracker = hud->tracker()) tracker->onGetMissionChangeCallBack(quests.lists(), 1, questId);
}

void unmarkAcceptedQuest(bool forget) {
    GameWorld* world = liveWorld();
    if (!world) return;
    QuestStore& quests = world->quests();
    quests.curAcceptMissionID = -1;
    if (!forget) return;
    quests.curAcceptType = -1;
    quests.isChangeAcceptMission = false;
}

void playQuestCheer(QuestCheer cheer, Point at, int tag) {
    GameEffectCache::playCartoon_Recycle(worldChild(WorldChild::effects), static_cast<int>(cheer),
                                         {.tag = tag, .frameDelay = 0.1f, .at = at, .scale = 2});
}

Point ownRoleInWorld() {
    const GameRole* role = GameData::getInstance().getPlayer<GameRole>();
    const Node* world = worldLayer();
    if (!role || !world || !role->parent()) return windowSize().center() + Point{0, 100};
    // The role's position is relative to its parent, so it goes through stage coordinates into the
    // world layer's own.
    return world->toLocal(role->parent()->toWorld(role->position()));
}

void askQuestDetail(int32_t questId) {
    askAndWait(msg::questDetail, 0, questId);
}

}  // namespace nimbo
