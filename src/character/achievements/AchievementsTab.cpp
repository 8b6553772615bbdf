/*
 * Gives the book a canvas while this tab is the one shown, and null otherwise, and routes both
 * achievement replies to it.
 */
#include "character/achievements/AchievementsTab.h"

#include "character/sheet/GamePortrait.h"
#include "core/wire/MessageIds.h"

namespace nimbo {

AchievementsTab::AchievementsTab(GamePortrait& sheet)
    : PortraitTab(sheet, SheetTab::achievements), book_([this]() -> Node* { return shown() ? &content() : nullptr; }) {
    onReply(msg::achievementView, &AchievementsTab::onView);
    onReply(msg::achievementGet, &AchievementsTab::onTaken);
}

}  // namespace nimbo
