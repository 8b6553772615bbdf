#pragma once

#include <optional>

#include "widgets/text/SkLabelExtHTML.h"
#include "windows/WindowTab.h"

namespace nimbo {

class GameRewardRecieve;
class SkLabelExtHTML;

/// The tabs of the rewards window, in the order of its column.
enum class RewardsTab { checkin, levelGifts, offlineExp, growthFund, vipGifts, giftCode };
inline constexpr int rewardsTabCount = 6;

/// One tab of the rewards window. Chosen, it draws its panel anew on the emptied content and asks for its view; what
/// its replies brought it keeps for the next time it is chosen. Its nodes are there only while it is shown.
using RewardTab = WindowTab<GameRewardRecieve, RewardsTab>;

/// What the tabs share of their measures.
inline constexpr Size tabPanelSize{330, 266};
inline constexpr Size sheetSize{310, 246};

/// Text over the window's panels.
RichTextStyle rewardText(int size, Rgb colour = color::white, float wrap = 0);
/// The tabs' thin line, a third wider than its picture, centred across the node with its top at `top`; returns its
/// bottom.
float addDivider(Node& node, float top);
/// Puts the label with its top at `top`, centred across the node or from `left`; returns its bottom.
float placeUnder(Node& node, SkLabelExtHTML* label, float top, std::optional<float> left = {});
/// The dark sheet that most tabs draw on, over the whole panel.
void addSheet(Node& content);
/// 0 before the world knows the player.
int ownVipLevel();

}  // namespace nimbo
