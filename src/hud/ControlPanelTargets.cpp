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

// The target frames.

TargetFrame* GameControlPanel::targetFrame() const {
    return childAs<TargetFrame>(targetTag);
}

BossTargetFrame* GameControlPanel::bossFrame() const {
    return childAs<BossTargetFrame>(bossTag);
}

void GameControlPanel::setTargetForm(const TargetAsObject& target, bool hide) {
    targetRecord_ = target;
    TargetFrame* frame = targetFrame();
    // Put away for a boss, whose own frame stands there: a life update of the boss must not bring it back.
    targetPutAway_ = hide;
    if (hide) {
        if (frame) frame->setVisible(false);
        return;
    }
    // The two frames share the top of the screen: the boss's waits while another target is chosen.
    if (BossTargetFrame* boss = bossFrame()) boss->setVisible(false);
    if (frame) return frame->show(target);
    frame = make<TargetFrame>(target);
    // On a narrow screen the upper icons come close: the frame's bar ends short of them, and where the gift's clock
    // stands left of them in the frame's way, the frame goes down below the clock's row.
    constexpr float gap = 3;
    const float upperLeft = width() - 135 - upperPanelSize.width;
    const float left = std::min((width() - 420) / 2 + 165 - frame->width() / 2, upperLeft - gap - frame->width());
    float bottom = height() - frame->height() - 10;
    if (const Node* upper = child(upperIconsTag)) {
        if (const Node* clock = upper->child(giftLabelTag)) {
            const Rect inPanel = boundsOf(clock);
            const Rect clockBox{inPanel.origin + boundsOf(upper).origin, inPanel.size};
            if (left + frame->width() + gap > clockBox.left()) {
                bottom = std::min(bottom, clockBox.bottom() - gap - frame->height());
            }
        }
    }
    add(frame, {.at = {left, bottom}, .z = targetTag, .tag = targetTag});
}

void GameControlPanel::updateTargetHp(float percent) {
    TargetFrame* frame = targetFrame();
    if (!frame) return;
    const bool shown = frame->visible();
    frame->updateTargetHp(percent);
    if (targetPutAway_) frame->setVisible(shown);
}

void GameControlPanel::setBossTargetForm(const TargetAsObject& target) {
    BossTargetFrame* frame = bossFrame();
    if (frame) {
        frame->show(target);
    } else {
        if (target.hpPercent <= 0) return;
        frame = make<BossTargetFrame>(target);
        add(frame, {.at = {(width() - 420) / 2 + 170 - frame->width() / 2, height() - frame->height() - 32},
                    .z = bossTag,
                    .tag = bossTag});
    }
    const TargetFrame* other = targetFrame();
    if (other && other->visible()) frame->setVisible(false);
}

void GameControlPanel::updateBossTargetHp(float percent) {
    if (BossTargetFrame* frame = bossFrame()) frame->updateBossTargetHp(percent);
}

}  // namespace nimbo
