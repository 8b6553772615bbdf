#include "character/achievements/AchievementsTab.h"

#include "character/sheet/GamePortrait.h"
#include "core/wire/MessageIds.h"

namespace nimbo {

AchievementsTab::AchievementsTab(GamePortrait& sheet)
    : PortraitTab(sheet, SheetTab::achievements), book_([this]() -> Node* { return shown() ? &content() : nullptr; }) {
    onReply(msg::achievementView, [this](BuffPacket& packet) {
        if (const auto view = readWhole<AchieveView>(packet)) book_.onGetAchieveViewCallBack(*view);
    });
    onReply(msg::achievementGet, [this](BuffPacket& packet) {
        if (const auto taken = readWhole<AchievementTaken>(packet)) book_.onGetAchieveGetCallBack(*taken);
    });
}

}  // namespace nimbo
