#include "character/achievements/AchievementsTab.h"

#include "character/sheet/GamePortrait.h"
#include "core/wire/MessageIds.h"

namespace nimbo {

AchievementsTab::AchievementsTab(GamePortrait& sheet)
    : PortraitTab(sheet, SheetTab::achievements), book_([this]() -> Node* { return shown() ? &content() : nullptr; }) {
    onReply(msg::achievementView, [this](BuffPacket& packet) { book_.onGetAchieveViewCallBack(packet); });
    onReply(msg::achievementGet, [this](BuffPacket& packet) { book_.onGetAchieveGetCallBack(packet); });
}

}  // namespace nimbo
