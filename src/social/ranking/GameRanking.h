#pragma once

#include <array>
#include <string>

#include "social/ranking/RankingRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class ScrollList;
class SkLabelExtShadow;
class TabBar;
class WindowFrame;

/// The leaderboards: the ten best of one kind at a time, chosen from a group's list, with the player's own place
/// under the table. A tapped row offers to view that player (or his pet), ask him to be a friend or whisper to him.
class GameRanking : public Window, public TabHost<int8_t> {
public:
    GameRanking();

    void gameInit() override;

    /// Selects the group tab and then the kind of that group's list, each as a tap does.
    void switchMenuItem(int group, int item);

    /// The kind whose list is shown.
    int8_t rankType() const { return currentTab(); }
    const RankingList& list(int kind) const { return lists_.at(kind); }
    TabBar& groupTabs() const { return *groupTabs_; }
    TabBar& kindList() const { return *kindList_; }
    ScrollList& table() const { return *table_; }
    SkLabelExtShadow& ownRankLabel() const { return *ownRank_; }
    int32_t targetId() const { return targetId_; }
    const std::string& targetName() const { return targetName_; }

    /// The view option: the chosen player's sheet, or in the pet rankings his pet.
    void onViewOtherRolePortraitCallBack();

private:
    void onGetRankingDataCallBack(const std::optional<RankingList>& reply);
    void onGetSocialOperateCallBack() {}

    void onGroupSelected(int group);
    void makeKindList(RankingGroup group);
    /// Shows that kind's empty table and asks for its list.
    void requestKind(const RankingKind& kind);
    void makeRankingDetailPanel(const RankingKind& kind);
    void loadRankingDetailData(const RankingKind& kind);
    void notifyForIndex(int row);
    void clearMemory();

    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    TabBar* groupTabs_ = nullptr;
    TabBar* kindList_ = nullptr;
    Node* detail_ = nullptr;
    ScrollList* table_ = nullptr;
    SkLabelExtShadow* ownRank_ = nullptr;

    std::array<RankingList, 11> lists_{};
    int32_t targetId_ = -1;
    uint32_t petId_ = 0;
    std::string targetName_;
};

}  // namespace nimbo
