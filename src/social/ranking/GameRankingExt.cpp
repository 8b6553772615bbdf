#include "social/ranking/GameRankingExt.h"

#include "social/ranking/GameRanking.h"

namespace nimbo {
namespace {

constexpr int viewCaption = 1153, addFriendCaption = 1277, whisperCaption = 1279;

}  // namespace

GameRankingExt::GameRankingExt(GameRanking& window, Point at)
    : OptionMenu({{viewCaption, viewCaption + 1, [&window] { window.onViewOtherRolePortraitCallBack(); }},
                  {addFriendCaption, addFriendCaption, [&window] { window.onRequestAddFriendCallBack(); }},
                  {whisperCaption, whisperCaption, [&window] { window.onPrivateChatCallBack(); }}},
                 at) {}

}  // namespace nimbo
