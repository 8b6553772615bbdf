#include "rewards/achievement/GameAchievement.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/TouchPriority.h"
#include "widgets/popup/AskAndWait.h"
#include "windows/AchievementsPanel.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size frameSize = wideFrame;
/// The panels stand on the frame's lower part, below its title.
constexpr Size panelsSize{frameSize.width, 290};

}  // namespace

GameAchievement::GameAchievement() {
    claimTouches(priority::window);
    onReply(msg::achievementView, &GameAchievement::onGetAchieveViewCallBack);
    onReply(msg::achievementGet, &GameAchievement::onGetAchieveGetCallBack);
}

void GameAchievement::gameInit() {
    addVeil();
    frame_ = addWindowFrame(
        *this, {.size = frameSize, .title = npic(1590), .inner = {466, 276}, .offset = {0, -10}, .onClose = [this] {
                    close();
                }});
    drawPanels();
}

void GameAchievement::drawPanels() {
    discard(panel_);
    panel_ = frame_->add(make<AchievementsPanel>(
        model_, panelsSize, AchievementsPanel::Actions{.take = [this](int32_t id) { onAchieveRecieveCallBack(id); }},
        AchievementsPanelOptions{.counts = false, .takeAll = false, .foldForgetsChoice = true}));
    panel_->showAll();
}

void GameAchievement::onGetAchieveViewCallBack(const AchieveView& view) {
    // Each view replaces the last one whole, and every panel is drawn anew from it.
    const auto& own = GameData::getInstance().ownPlayer;
    model_.apply(view, Achievements::loadDefinitions(),
                 {.level = own ? own->level : 0, .vipLevel = own ? own->vipLevel : 0});
    drawPanels();
}

void GameAchievement::onAchieveRecieveCallBack(int32_t id) const {
    askAndWait(msg::achievementGet, &GameApp::send_Achive_Get, static_cast<int16_t>(id));
}

void GameAchievement::onGetAchieveGetCallBack(const AchievementTaken& taken) {
    // A second reply for the same achievement adds its bonus no second time.
    if (const auto place = model_.take(taken.id)) panel_->updateRecieveNum(taken.id, *place);
}

}  // namespace nimbo
