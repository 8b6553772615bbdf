/*
 * Places the small map with its arrow and passes news on to the parts of the control panel: the
 * map, the quest tracker, the team panel, the chat strip and the offers. Each part is a child
 * found by its tag at the moment of the call, so no pointer is kept, and news for a part that is
 * not there is dropped. Quest lists are the exception, as they are stored in context_ whether or
 * not a tracker stands. Presses go the other way: one on the map leads to gotoWorldMap, and an
 * offer taken is reported through hudWorld().
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/storage/GameDataBase.h"
#include "core/texts/HudTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "hud/ChatStrip.h"
#include "hud/ControlPanelParts.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameQuickEquipment.h"
#include "hud/GameShortcut.h"
#include "hud/HRocker.h"
#include "hud/HudWorld.h"
#include "hud/PortraitFrame.h"
#include "hud/ShortcutPanels.h"
#include "hud/SmallMap.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/TTCounterDown.h"
#include "windows/GoodsCell.h"
#include "windows/Window.h"
#include "world/Countdowns.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/MapInfo.h"
#include "world/QuestStore.h"
#include "world/WorldLayers.h"
#include "world/actors/GameRole.h"
#include "world/registry/Windows.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

using namespace controlPanel;

// The small map.

void GameControlPanel::buildSmallMap() {
    const Size screen = size();
    auto* map = make<SmallMap>(context_.mapName, context_.mapPicture, [] { gotoWorldMap(); });
    // The map's centre is half its size in from the top right corner, so its edges meet the
    // screen's. A map 128 wide on a screen 480 wide is centred at 416.
    add(map, {.at = {screen.width - map->width() / 2, screen.height - map->height() / 2},
              .z = smallMapTag,
              .tag = smallMapTag});
    SkButton* arrow = getButtonFromSpriteFrameCache(
        {.normal = HD_PNG("arrow"), .pressed = HD_PNG("arrow_1"), .priority = priority::panel, .onClick = [this] {
             onLauchSmallMapCallBack();
         }});
    // The arrow is a child of the control panel, not of the map, so it stays in its corner while
    // the map slides.
    add(arrow, {.at = {screen.width - arrow->width() / 2 - 5, screen.height - arrow->height() / 2 - 2},
                .z = smallMapArrowTag,
                .tag = smallMapArrowTag});
}

void GameControlPanel::onLauchSmallMapCallBack() {
    smallMapLaunched_ = !smallMapLaunched_;
    if (auto* arrow = childAs<SkButton>(smallMapArrowTag)) {
        // Both pictures are flipped, or the arrow would turn round while it is pressed.
        for (ButtonState state : {ButtonState::normal, ButtonState::pressed}) {
            if (Node* face = arrow->imageForState(state)) face->setScale(1, smallMapLaunched_ ? 1 : -1);
        }
    }
    // y grows upwards, so launching moves the map down by 128 and the next press moves it up by as
    // much. The move is relative, so smallMapLaunched_ has to agree with where the map stands.
    slideChild(*this, smallMapTag, {0, smallMapLaunched_ ? -smallMapDrop : smallMapDrop}, noTag, launchSeconds);
}

void GameControlPanel::updateSmallMapPanel() {
    if (SmallMap* map = smallMap()) map->updateSmallMapPanel();
}

void GameControlPanel::addNpcInSmallMapPanel(const MemberOfNpc& npc) {
    if (SmallMap* map = smallMap()) map->addNpcInSmallMapPanel(&npc);
}

void GameControlPanel::deleteOtherPlayerInSmallMapPanel(int32_t playerId) {
    if (SmallMap* map = smallMap()) map->deleteOtherPlayerInSmallMapPanel(playerId);
}

// The map exists only once buildSmallMap has run, so callers test the result for null.
SmallMap* GameControlPanel::smallMap() const {
    return childAs<SmallMap>(smallMapTag);
}

// The tracker, the team, the chat and the offers.

QuestTracker* GameControlPanel::tracker() const {
    return childAs<QuestTracker>(trackerTag);
}

TeamPanel* GameControlPanel::team() const {
    return childAs<TeamPanel>(teamTag);
}

ChatStrip* GameControlPanel::chatStrip() const {
    return childAs<ChatStrip>(chatTag);
}

LoudspeakerBar* GameControlPanel::loudspeaker() const {
    return childAs<LoudspeakerBar>(loudspeakerTag);
}

void GameControlPanel::onGetMissionListCallBack(const MissionLists& lists) {
    // The pointer leads into context_.accepted and is good only while that optional holds its
    // value; null stands for no accepted quest.
    onGetMissionListCallBack(lists, context_.accepted ? &*context_.accepted : nullptr);
}

void GameControlPanel::onGetMissionListUpCallBack(const MemberOfMission& quest) {
    if (QuestTracker* questTracker = tracker()) questTracker->onGetMissionListUpCallBack(quest);
}

std::vector<int32_t> GameControlPanel::getShortcutAsTeamVtr() const {
    // The ids keep the order of the panel's members. The list is empty both without a team panel
    // and with a panel that has no members, so a caller cannot tell the two apart.
    std::vector<int32_t> ids;
    if (const TeamPanel* panel = team()) {
        for (const ShortcutAsTeam& member : panel->members()) ids.push_back(member.id);
    }
    return ids;
}

void GameControlPanel::onTeamBeCancelCallBack() {
    if (TeamPanel* panel = team()) panel->onTeamBeCancelCallBack();
}

void GameControlPanel::resetMonsterInSmallMapPaenel() {
    if (SmallMap* map = smallMap()) map->resetMonsterInSmallMapPaenel();
}

void GameControlPanel::updateNpcStatusInSmallMap(int16_t npcId, int8_t status) {
    if (SmallMap* map = smallMap()) map->updateNpcStatusInSmallMap(npcId, status);
}

void GameControlPanel::addOtherPlayerInSmallMapPanel(int32_t playerId) {
    if (SmallMap* map = smallMap()) map->addOtherPlayerInSmallMapPanel(playerId);
}

bool GameControlPanel::isHRockerEntered() const {
    const HRocker* joystick = rocker();
    // A fixed joystick is always in use; a floating one only while a finger holds it.
    return joystick && (!joystick->followRole() || joystick->visible());
}

bool GameControlPanel::isJumpBtnEntered() const {
    const GameShortcut* shortcut = pad();
    return shortcut && shortcut->isEnterJumpBtn();
}

void GameControlPanel::onGetMissionListCallBack(const MissionLists& lists, const MemberOfMission* accepted) {
    // The lists are stored before the tracker is looked for, so they are kept even if none stands
    // yet. `accepted` is only passed on; context_.accepted stays as it was.
    context_.quests = lists;
    context_.hasQuestLists = true;
    if (QuestTracker* questTracker = tracker()) questTracker->showLists(lists, true, accepted);
}

void GameControlPanel::upDateChatForm(const std::vector<ChatInfo>& roll) {
    if (ChatStrip* strip = chatStrip()) strip->upDateChatForm(roll);
}

void GameControlPanel::setGarbageShow(const std::vector<Garbage>& offers, bool) {
    Node* holder = child(offersTag);
    if (!holder) return;
    // The old offers go first, so that the tags can start at 0 again and an empty list clears the
    // holder.
    holder->removeChildren();
    int index = 0;
    for (const Garbage& offer : offers) {
        holder->add(make<GameQuickEquipment>(offer,
                                             [](int32_t itemId) {
                                                 // The hook is read when the offer is taken, not when
                                                 // its panel is made, so one that is set later is
                                                 // still called.
                                                 if (hudWorld().offerTaken) hudWorld().offerTaken(itemId);
                                             }),
                    {.z = index, .tag = index});
        ++index;
    }
}

}  // namespace nimbo
