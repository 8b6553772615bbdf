#pragma once

#include <functional>

#include "character/sheet/PortraitTab.h"
#include "hud/guide/GameGuideManage.h"

// The steps and families of lessons that the tutorial's files share; `registerLessons` hands them all over.

namespace nimbo::lessons {

using Step = LessonStep;
inline constexpr int corner = LessonStep::corner;

/// The HUD shows its lower icons, where the lessons point.
bool showFeatureIcons();
bool openSheet();
std::function<bool()> showTab(SheetTab tab);
bool closeSheetAndBag();
/// Offers the bag's item that `cell` names, pointing at it with `slot`.
std::function<bool()> offerItem(int GameGuideManage::Indexes::*cell, int slot);
bool useItem();

void addEnhancementLessons(GameGuideManage& manager);
void addPetLessons(GameGuideManage& manager);
void addGemLessons(GameGuideManage& manager);
void addExchangeLessons(GameGuideManage& manager);

}  // namespace nimbo::lessons
