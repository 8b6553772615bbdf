#include "social/ranking/GameRankingExt.h"

#include "engine/scene/Stage.h"
#include "social/ranking/GameRanking.h"
#include "windows/OptionColumn.h"

namespace nimbo {
namespace {

constexpr int viewCaption = 1153, addFriendCaption = 1277, whisperCaption = 1279;

}  // namespace

GameRankingExt::GameRankingExt(GameRanking& window, Point at) {
    setSize(windowSize());
    std::vector<ColumnOption> options{
        {viewCaption, viewCaption + 1, [&window] { window.onViewOtherRolePortraitCallBack(); }},
        {addFriendCaption, addFriendCaption, [&window] { window.onRequestAddFriendCallBack(); }},
        {whisperCaption, whisperCaption, [&window] { window.onPrivateChatCallBack(); }}};
    for (ColumnOption& option : options) {
        // The options go once one is chosen, even when it has put a window in their place.
        option.choose = [this, choose = std::move(option.choose)] {
            choose();
            detach();
        };
    }
    column_ = add(make<OptionColumn>(options, priority::dialog));
    column_->setPosition(at - column_->size().center());
    listenForTouches({.priority = priority::dialog, .swallows = true});
}

bool GameRankingExt::touchBegan(const Touch&) {
    detach();
    return true;
}

}  // namespace nimbo
