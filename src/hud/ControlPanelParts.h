#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/data/GameData.h"
#include "engine/base/Geometry.h"
#include "hud/FeatureIcons.h"
#include "world/sprites/GameSpriteManage.h"

/// The control panel's own measures, tags and tables, shared by the files that build its parts.
namespace nimbo::controlPanel {

inline GameSpriteManage* spriteManage() {
    return GameData::getInstance().getManage<GameSpriteManage>();
}
inline constexpr int lowerIconsTag = 0, expTag = 1;
inline constexpr int giftLabelTag = 999;
inline constexpr int lowHpTag = 4, combatEffectTag = 5;
inline constexpr int iconEffect = 1003, lowerIconEffect = 1079;
inline constexpr float slideSeconds = 0.2f, launchSeconds = 0.3f;
inline constexpr Size upperPanelSize{115, 75};
inline constexpr Size middlePanelSize{155, 40};
inline constexpr float lowerPanelHeight = 50;
inline constexpr float skillColumnWidth = 50, skillColumnHeight = 150;
inline constexpr float smallMapDrop = 128;
inline constexpr int exitEffect = 1037;
inline constexpr const char* countdownMarkup = "<html><t>{}<t/><c>165,236,29<c/>{}<html/>";
inline constexpr const char* countdownOutline = "<m>34,51,5<m/>";

/// The lower panel's features, left to right, with the lesson slots that point at them.
struct LowerIcon {
    int8_t id;
    float offset;  ///< From the middle of the skill bar.
    std::initializer_list<int> slots;
};
inline const std::array<LowerIcon, 7> lowerIcons{{
    {feature::role, -135, {4, 17, 34, 98, 109}},
    {feature::skill, -90, {11, 114}},
    {feature::pet, -45, {22, 40, 76, 90, 103}},
    {feature::compound, 0, {26, 56, 66, 81}},
    {feature::gemstone, 45, {46, 50, 71}},
    {feature::social, 90, {30}},
    {feature::guild, 135, {}},
}};

inline constexpr int moreSlots[] = {84, 0};
inline constexpr int hangSlot = 95;

}  // namespace nimbo::controlPanel
