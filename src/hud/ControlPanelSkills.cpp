/*
 * Builds the column of skill buttons beside the pad and carries a press on one through to the
 * cast. makeDownIconSkills replaces the whole column inside the pad, which has to exist first, and
 * tags each button with its skill's ID, by which skillButton finds it again for the cooldown. A
 * button holds only that ID: pressSkill looks the skill up afresh, checks the role's state, the
 * map and the magic points, and hands the ID to the sprite manager.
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

// The skill column.

GameShortcut* GameControlPanel::pad() const {
    return childAs<GameShortcut>(padTag);
}

HRocker* GameControlPanel::rocker() const {
    return childAs<HRocker>(rockerTag);
}

void GameControlPanel::makeDownIconSkills(const std::vector<uint32_t>& skillIds) {
    GameShortcut* shortcut = pad();
    if (!shortcut) return;
    shortcut->removeTagged(GameShortcut::columnTag);
    auto* column = make<Node>();
    column->setSize({skillColumnWidth, 0});
    std::vector<SkButton*> buttons;
    // The column grows upwards and each button goes on top of the last, so walking the ids
    // backwards puts the first one at the top.
    for (auto id = skillIds.rbegin(); id != skillIds.rend(); ++id) {
        const Skill_Conf* skill = GameData::getInstance().getSkillConfData(static_cast<int32_t>(*id));
        // Ids without a record and skills of type 2 get no button, so the column can be shorter
        // than the list.
        if (!skill || skill->skillType == 2) continue;
        auto* button = make<SkButton>(priority::window, [this, skillId = skill->ID] { pressSkill(skillId); });
        auto face = [skill](std::string_view frame) {
            Sprite* ground = getSpriteWithFileNameFromCache(HD_PNG(frame));
            addCentered(ground, getSprite(propsPicture(skill->icon)));
            return ground;
        };
        button->setImageForState(face("skill"), ButtonState::normal);
        button->setImageForState(face("skill_1"), ButtonState::pressed);
        button->setTag(skill->ID);
        buttons.push_back(button);
    }
    // Up to four buttons stand whole in the column, smaller where they must; more scroll, a whole button at a time,
    // so that none is cut at the column's foot.
    constexpr int wholeInView = 4;
    // std::ranges::max needs at least one element, hence the test for an empty list.
    const float tallest = buttons.empty() ? 0.f : std::ranges::max(buttons, {}, &Node::height)->height();
    const int shown = std::min<int>(static_cast<int>(buttons.size()), wholeInView);
    // Buttons shrink but never grow. Four of height 60 need 240, so the scale is 150 / 240 = 0.625
    // and a step 37.5; three of height 40 need 120 and stay at 1. With six of height 60 the scale
    // is still 0.625, and the column becomes 225 high.
    const float scale = shown > 0 ? std::min(1.f, skillColumnHeight / (shown * tallest)) : 1.f;
    for (SkButton* button : buttons) {
        const float step = tallest * scale;
        button->setScale(scale);
        // The column grows before the button is added, so the button's centre lies half a step
        // below the new top: with steps of 37.5 at 18.75 for the first and 56.25 for the second.
        column->setSize({skillColumnWidth, column->height() + step});
        column->add(
            button,
            {.at = {skillColumnWidth / 2, column->height() - step / 2}, .z = button->tag(), .tag = button->tag()});
    }
    auto* view = make<ScrollView>(Size{skillColumnWidth, skillColumnHeight}, ScrollDirection::vertical, column);
    view->setTouchPriority(priority::window);
    // This brings the column's top level with the view's. A column 225 high goes to -75 and its
    // lowest two buttons of six start out of view; one 75 high goes to 75 and hangs from the top.
    column->setPosition({0, skillColumnHeight - column->height()});
    shortcut->add(view,
                  {.at = {GameShortcut::padWidth, 0}, .z = GameShortcut::columnTag, .tag = GameShortcut::columnTag});
}

SkButton* GameControlPanel::skillButton(int32_t skillId) const {
    GameShortcut* shortcut = pad();
    auto* view = shortcut ? shortcut->childAs<ScrollView>(GameShortcut::columnTag) : nullptr;
    // The buttons are children of the scroll view's container, tagged by skill ID. The result is
    // null for a skill that was given no button.
    return view ? dynamic_cast<SkButton*>(view->container().child(skillId)) : nullptr;
}

void GameControlPanel::makeDownIconSkillCds(int32_t skillId) {
    SkButton* button = skillButton(skillId);
    const Skill_Conf* skill = GameData::getInstance().getSkillConfData(skillId);
    if (!button || !skill) return;
    // A cdTime of zero or less is replaced by 1, so the length handed on is positive.
    GameShortcut::progressRadial(*button, skill->cdTime > 0 ? static_cast<float>(skill->cdTime) : 1.f);
}

void GameControlPanel::pressSkill(int32_t skillId) {
    GameData& data = GameData::getInstance();
    const Skill_Conf* skill = data.getSkillConfData(skillId);
    if (!skill) return;
    // While the role flies or climbs the press is dropped without a word; the two refusals below
    // give a reason. A missing role passes this test and the one for magic points, and is stopped
    // after them.
    if (const auto* role = data.getPlayer<GameRole>(); role && (role->isFlying() || role->isClmb())) return;
    auto say = [](std::string_view text) {
        // The hook, when set, takes the message in place of the toast.
        if (hudWorld().textPopup) return hudWorld().textPopup(text);
        GamePopUp::toast(text);
    };
    if (context_.mapType == maptype::mainCity) return say(text::noAttacksInTown);
    if (const auto* role = data.getPlayer<GameRole>(); role && role->mp < skill->costMagic) {
        return say(text::notEnoughMp);
    }
    auto* role = data.getPlayer<GameRole>();
    GameSpriteManage* manage = spriteManage();
    if (!role || !manage) return;
    // A press again while the skill is on its way does not pick the target anew.
    const int attackStatus = skill->actFrame - 1;
    // The status follows from actFrame alone: a skill with actFrame 3 sets 2, and until that
    // changes, another press of it, or of a different skill with the same actFrame, ends here.
    if (role->attackStatus == attackStatus) return;
    role->attackStatus = attackStatus;
    manage->cast(static_cast<int16_t>(skillId));
}

}  // namespace nimbo
