#include <array>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/storage/GameDataBase.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "hud/ChatStrip.h"
#include "hud/ControlPanelParts.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "hud/GameQuickEquipment.h"
#include "hud/GameShortcut.h"
#include "hud/HRocker.h"
#include "hud/HudWorld.h"
#include "hud/PortraitFrame.h"
#include "hud/ShortcutPanels.h"
#include "hud/SmallMap.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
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

// The control panel's modes, its More panel and its feature icons.

namespace nimbo {

using namespace controlPanel;

// The mode switch.

bool GameControlPanel::panelsMissing() const {
    for (int tag : {skillBarTag, padTag, upperIconsTag, middleIconsTag, chatTag}) {
        if (!child(tag)) return true;
    }
    return false;
}

bool GameControlPanel::panelsMoving() const {
    for (int tag : {skillBarTag, padTag, upperIconsTag, chatTag}) {
        if (child(tag)->actionCount() == 0) return false;
    }
    return true;
}

void GameControlPanel::slide(int tag, Point by, int actionTag, float seconds) {
    if (Node* panel = child(tag); panel && !panel->runsAction(actionTag))
        panel->run(act::moveBy(seconds, by), actionTag);
}

void GameControlPanel::setSkillIconsVisable(bool show) {
    if (panelsMissing() || panelsMoving()) return;
    const Mode wanted = show ? Mode::skills : Mode::icons;
    if (mode_ == wanted) return;
    slide(skillBarTag, {0, -100}, 1);
    slide(upperIconsTag, {0, 100}, 1);
    slide(middleIconsTag, {85, 0}, 1);
    slide(padTag, {-50, 0}, 1);
    slide(chatTag, {0, -55}, 1);
    mode_ = wanted;
}

void GameControlPanel::setDownIconsVisable(bool show) {
    if (panelsMissing() || panelsMoving()) return;
    const Mode wanted = show ? Mode::skills : Mode::icons;
    if (mode_ == wanted) return;
    slide(skillBarTag, {0, 100}, 0);
    slide(upperIconsTag, {0, -100}, 1);
    slide(middleIconsTag, {-85, 0}, 1);
    slide(padTag, {50, 0}, 0);
    slide(chatTag, {0, 55}, 0);
    mode_ = wanted;
}

void GameControlPanel::changeDownIconAndSkillIcon() {
    if (mode_ != Mode::icons) {
        setDownIconsVisable(false);
    } else {
        setSkillIconsVisable(true);
    }
}

bool GameControlPanel::touchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    return true;
}

void GameControlPanel::touchEnded(const Touch& touch) {
    const int dy = static_cast<int>(touch.location.y - touchStart_.y);
    if (dy != 0 && std::abs(dy) >= swipeLength) changeDownIconAndSkillIcon();
    touchStart_ = {};
}

// The More panel.

void GameControlPanel::showMorePanel() {
    GameControlPanel* hud = current();
    if (!hud) return;
    hud->removeTagged(moreTag);
    hud->add(make<GameControlPanelExt>(hud->curIconIdx_), {.z = moreTag, .tag = moreTag});
}

void GameControlPanel::clearControlPanelExt() {
    removeTagged(moreTag);
}

void GameControlPanel::lockJoystick(bool fixed) {
    GameControlPanel* hud = current();
    if (HRocker* joystick = hud ? hud->rocker() : nullptr) {
        joystick->setFollowRole(!fixed, fixed ? rockerCentre : Point{});
    }
}

// The feature icons.

void GameControlPanel::makeUpIconPanel() {
    Node* panel = child(upperIconsTag);
    if (!panel) return;
    const float top = upperPanelSize.height - 17;
    struct Upper {
        int8_t id;
        bool effect;
        int slot;
    };
    const std::array<Upper, 6> icons{{{feature::giftBox, true, 0},
                                      {feature::welfare, context_.checkInReady, 1},
                                      {feature::daily, false, 2},
                                      {feature::shoppingMall, false, 3},
                                      {feature::mail, context_.mailCount != 0, 4},
                                      {feature::more, false, 5}}};
    for (const Upper& upper : icons) {
        Node* icon = getSkButtonWithIcon(upper.id, priority::panel, upper.effect, iconEffect, false);
        if (!icon) continue;
        const Size own = icon->size();
        Point at;
        switch (upper.id) {
            case feature::giftBox: at = {17, top}; break;
            case feature::welfare: at = {own.width / 2 + 40, top}; break;
            case feature::daily: at = {own.width / 2 + 80, top}; break;
            case feature::shoppingMall: at = {own.width / 2, own.height / 2}; break;
            case feature::mail: at = {57, own.height / 2}; break;
            default: at = {own.width / 2 + 80, own.height / 2}; break;
        }
        panel->add(icon, {.at = at, .anchor = anchor::center, .z = upper.id, .tag = upper.id});
        featureIcons().setFunctionPosition(upper.slot, at);
        icon->setVisible(upper.id != feature::more && featureIcons().iconIsOpen(upper.id));
        if (upper.id == feature::daily) updateIconButtonWithNum(icon, context_.activityCount, true, false);
        if (upper.id == feature::mail) updateIconButtonWithNum(icon, context_.mailCount, true, true);
        if (upper.id == feature::more) {
            after(0, [this] {
                if (Node* more = featureIcon(feature::more))
                    guide().store({moreSlots[0], moreSlots[1]}, guideBox(more));
            });
        }
    }
    if (Node* gift = panel->child(feature::giftBox); gift && context_.giftCountdown == -1) {
        gift->setVisible(false);
        featureIcons().addControlerIconItem({.iconId = feature::giftBox, .isOpen = false});
    }
    StripLabel* clock = makeStripLabel(digitStrip(14), "00:00", 11);
    panel->add(clock, {.at = {17, top}, .anchor = anchor::center, .z = giftLabelTag, .tag = giftLabelTag});
    showIf(clock, context_.giftCountdown > 0);
    upDataUpIconPanel();
}

void GameControlPanel::upDataUpIconPanel() {
    Node* panel = child(upperIconsTag);
    if (!panel) return;
    for (int index = 6; index < GameControlPanelExt::upperListSize; ++index) panel->removeTagged(upperFeature(index));
    int placed = 0;
    int open = 0;
    for (int index = 1; index < GameControlPanelExt::upperListSize; ++index) {
        const int id = upperFeature(index);
        const bool isOpen = featureIcons().iconIsOpen(id);
        if (Node* icon = panel->child(id)) {
            icon->setVisible(isOpen);
            if (isOpen) icon->setPosition(featureIcons().getFunctionPosXYPosition(placed++));
        }
        if (isOpen) ++open;
    }
    const int limit = open > 6 ? 5 : (open == 6 ? 6 : 5);
    showIf(panel->child(feature::more), open > 6);
    if (placed >= limit) {
        curIconIdx_ = 5;
        return;
    }
    for (int index = 6; index < GameControlPanelExt::upperListSize && placed < limit; ++index) {
        const int id = upperFeature(index);
        if (!featureIcons().iconIsOpen(id)) continue;
        Node* icon = getSkButtonWithIcon(id, priority::panel, false, iconEffect, false);
        if (!icon) continue;
        panel->add(
            icon,
            {.at = featureIcons().getFunctionPosXYPosition(placed++), .anchor = anchor::center, .z = id, .tag = id});
        curIconIdx_ = index;
    }
}

void GameControlPanel::makeMiddleIconPanel() {
    Node* panel = child(middleIconsTag);
    if (!panel) return;
    struct Middle {
        int8_t id;
        bool effect;
        int k;
    };
    const auto* player = GameData::getInstance().ownPlayer ? &*GameData::getInstance().ownPlayer : nullptr;
    for (const Middle& middle : {Middle{feature::rechargeGift, true, 3}, Middle{feature::vipRecharge, true, 3},
                                 Middle{feature::businessman, false, 7}, Middle{feature::hang, false, 5},
                                 Middle{feature::options, false, 1}}) {
        Node* icon = getSkButtonWithIcon(middle.id, priority::panel, middle.effect, iconEffect, false);
        if (!icon) continue;
        panel->add(icon, {.at = {middlePanelSize.width - static_cast<float>(middle.k) * 40 / 2, 20},
                          .anchor = anchor::center,
                          .z = middle.id,
                          .tag = middle.id});
        bool shown = true;
        switch (middle.id) {
            case feature::rechargeGift: shown = !context_.firstTopUpDone; break;
            case feature::vipRecharge: shown = context_.firstTopUpDone; break;
            case feature::businessman:
                shown = context_.mapType <= maptype::mainCity && player && (player->actionStatus & (1 << 16));
                break;
            default: shown = !maptype::isEvent(context_.mapType); break;
        }
        icon->setVisible(shown);
        if (middle.id == feature::hang) {
            updateIconButtonWithNum(icon, context_.hangMachineCount, true, true);
            after(0, [this] { guide().store({hangSlot}, guideBox(featureIcon(feature::hang))); });
        }
    }
}

void GameControlPanel::makeDownIconPanel() {
    Node* skillBar = child(skillBarTag);
    Node* panel = skillBar ? skillBar->child(lowerIconsTag) : nullptr;
    if (!panel) return;
    for (const LowerIcon& lower : lowerIcons) {
        Node* icon = getSkButtonWithIcon(lower.id, priority::panel, false, lowerIconEffect, lower.id != feature::role);
        if (!icon) continue;
        panel->add(icon, {.at = {panel->width() / 2 + lower.offset, icon->height() / 2 - 7},
                          .anchor = anchor::center,
                          .z = lower.id,
                          .tag = lower.id});
        if (lower.id == feature::skill && featureIcons().iconIsOpen(lower.id)) {
            updateIconButtonWithNum(icon, context_.skillCount, false, true);
        }
        after(0, [this, id = lower.id, slots = std::vector<int>(lower.slots)] {
            const Rect box = guideBox(featureIcon(id));
            for (int slot : slots) guide().store({slot}, box);
        });
    }
}

void GameControlPanel::upDataDownIconPanel() {
    Node* skillBar = child(skillBarTag);
    Node* panel = skillBar ? skillBar->child(lowerIconsTag) : nullptr;
    if (!panel) return;
    for (const LowerIcon& lower : lowerIcons) {
        Node* icon = panel->child(lower.id);
        if (auto* button = icon ? icon->childAs<SkButton>(0) : nullptr) {
            button->setDisable(!featureIcons().iconIsOpen(lower.id));
        }
    }
}

Node* GameControlPanel::featureIcon(int id) const {
    Node* skillBar = child(skillBarTag);
    for (Node* panel :
         {child(upperIconsTag), child(middleIconsTag), skillBar ? skillBar->child(lowerIconsTag) : nullptr}) {
        if (Node* icon = panel ? panel->child(id) : nullptr) return icon;
    }
    return nullptr;
}

void GameControlPanel::showIconCount(int8_t id, int count, bool showEffect, bool showCount) {
    updateIconButtonWithNum(featureIcon(id), static_cast<int8_t>(std::clamp(count, -128, 127)), showEffect, showCount);
}

void GameControlPanel::showFirstTopup(bool done) {
    context_.firstTopUpDone = done;
    Node* panel = child(middleIconsTag);
    if (!panel) return;
    showIf(panel->child(feature::rechargeGift), !done);
    showIf(panel->child(feature::vipRecharge), done);
}

Point GameControlPanel::upperIconSlot(int slot) const {
    Node* panel = child(upperIconsTag);
    return panel ? panel->toWorld(featureIcons().getFunctionPosXYPosition(slot)) : Point{};
}

void GameControlPanel::reSetFunction(int8_t id) {
    if (id > feature::soulStar) return;
    Node* panel = nullptr;
    Node* skillBar = child(skillBarTag);
    if (id == feature::wings || (id >= feature::welfare && id <= feature::soulStar)) panel = child(upperIconsTag);
    if ((id >= feature::skill && id <= feature::social) || id == feature::gemstone) {
        panel = skillBar ? skillBar->child(lowerIconsTag) : nullptr;
    }
    Node* icon = panel ? panel->child(id) : nullptr;
    if (Node* effect = icon ? icon->child(1) : nullptr) {
        effect->run(act::sequence({act::show(), act::wait(2.0f), act::hide()}));
    }
}

void GameControlPanel::setIconVisible(bool show) {
    Node* panel = child(middleIconsTag);
    showIf(panel ? panel->child(feature::businessman) : nullptr, show && context_.mapType < maptype::firstInstance);
}

}  // namespace nimbo
