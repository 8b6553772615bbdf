#include "dungeons/challenge/GameChallengeExt.h"

#include <algorithm>

#include "dungeons/challenge/GameChallenge.h"
#include "engine/scene/Stage.h"
#include "windows/OptionColumn.h"

namespace nimbo {

GameChallengeExt::GameChallengeExt(GameChallenge& ladder, ChallengeRoleInfo player)
    : ladder_(ladder), player_(std::move(player)) {
    setSize(windowSize());
    makeModal(priority::dialog, StrayTap::closes);
}

void GameChallengeExt::makeOptionForm(Point at) {
    discard(options_);
    options_ = add(make<OptionColumn>(std::vector<ColumnOption>{
        {.caption = 1153, .pressedCaption = 1154, .choose = [this] { onSelectBtnCallBack(viewSheet); }},
        {.caption = 1277, .pressedCaption = 1277, .choose = [this] { onSelectBtnCallBack(addFriend); }},
        {.caption = 1279, .pressedCaption = 1279, .choose = [this] { onSelectBtnCallBack(whisper); }}}));
    // Kept on the screen, whatever row it stands beside.
    const Size screen = windowSize(), own = options_->size();
    const Point corner{std::clamp(at.x - own.width / 2, 0.f, screen.width - own.width),
                       std::clamp(at.y - own.height / 2, 0.f, screen.height - own.height)};
    options_->setPosition(corner);
}

void GameChallengeExt::onSelectBtnCallBack(Option option) {
    // The choice may put a window in the popup's place, so the popup goes first with its copy of the player.
    GameChallenge& ladder = ladder_;
    const ChallengeRoleInfo player = player_;
    close();
    switch (option) {
        case viewSheet: return ladder.onViewOtherRolePortraitCallBack(player);
        case addFriend: return ladder.onRequestAddFriendCallBack(player);
        case whisper: return ladder.onPrivateChatCallBack(player);
    }
}

}  // namespace nimbo
