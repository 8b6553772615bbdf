#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "hud/HudRecords.h"

namespace nimbo {

class BuffPacket;
class GameTableView;
class SkLabelExtHTML;

/// The tracked quest on the tracker's plate: the button that opens the quest log, the quest's text, which walks to its
/// target when tapped, and the pin that transfers there. It goes whole when the tracker shows its lists anew.
class TrackedQuestItem : public Node {
public:
    struct Actions {
        std::function<void()> openLog;
        /// 0 walks to the target, 1 transfers there.
        std::function<void(int8_t how)> goToTarget;
    };

    TrackedQuestItem(const MemberOfMission& quest, Actions actions);

    SkLabelExtHTML& text() const { return *text_; }
    /// The quest's text, on the plate whole, or as much of it as the plate holds.
    void showText(std::string_view text);

private:
    Actions actions_;
    GameTableView* list_ = nullptr;
    SkLabelExtHTML* text_ = nullptr;
};

/// The quest tracker at the left edge: one quest of the lists, a button that opens the quest window and one that
/// walks the role to the quest's target.
class QuestTracker : public Node {
public:
    static constexpr int emptyButtonTag = 10;
    static constexpr int itemTag = 0;

    QuestTracker();

    /// Shows the first quest of the most urgent kind, else the list's last; `accepted` names a quest just taken on,
    /// which counts as of its kind whatever the list says.
    void showLists(const MissionLists& lists, bool hasLists, const MemberOfMission* accepted = nullptr);
    /// Redraws the tracked quest when it changed.
    void onGetMissionListUpCallBack(const MemberOfMission& quest);
    /// A quest was accepted: it becomes the tracked one when the lists hold it.
    void onGetMissionChangeCallBack(const MissionLists& lists, int8_t key, int32_t id);

    const MemberOfMission& tracked() const { return tracked_; }
    /// Null while no quest is tracked.
    SkLabelExtHTML* text() const;

    /// The level up to which the tracker points at itself.
    static constexpr int guidedLevel = 15;

private:
    void setShortcutTaskItem(const MemberOfMission& quest);
    /// The item on the plate; null once the lists have been shown anew without a quest to track.
    TrackedQuestItem* item() const;
    void onShortcutTaskButtonCallBack(bool fromEmpty);
    void quickGoToTarget(int8_t how);

    MemberOfMission tracked_;
    Weak<TrackedQuestItem> item_;
};

/// Up to four team members with their portraits and life, on a grid of two by two. A tap opens the team page.
class TeamPanel : public Node {
public:
    static constexpr int shown = 4;

    TeamPanel();

    void onGetUpdateTeamCallBack(const TeamShortcuts& team);
    /// The role has left its team.
    void onTeamBeCancelCallBack();
    const std::vector<ShortcutAsTeam>& members() const { return members_; }
    Node* member(int index) const;

private:
    void show();

    GameTableView* table_ = nullptr;
    std::vector<ShortcutAsTeam> members_;
};

/// "01:05".
std::string clockText(int seconds);

}  // namespace nimbo
