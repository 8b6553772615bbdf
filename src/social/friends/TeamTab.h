#pragma once

#include <map>
#include <optional>
#include <vector>

#include "social/friends/GameSocial.h"
#include "social/friends/SocialRecords.h"

namespace nimbo {

class ScrollIndicator;
class ScrollList;
class SkButton;
class SoTableView;

/// The team tab: the members of the player's team, and the players nearby whom he may invite, a page at a time. Four
/// buttons leave or disband the team, hand its lead to the chosen member or remove him; which of them may be pressed
/// follows the player's place in the team, read from his role twice a second.
class TeamTab : public SocialTab {
public:
    enum Button { leave = 0, disband = 1, handOver = 2, kick = 3 };
    static constexpr int buttonCount = 4;

    explicit TeamTab(GameSocial& window);

    void request() override;

    TeamState roleTeamState() const { return roleTeamState_; }
    const std::vector<TeamMemberInfo>& teamMemberVtr() const { return teamMemberVtr_; }
    /// By player id, every page come so far.
    const std::map<int32_t, TeamNearbyList>& teamNearbyMap() const { return teamNearbyMap_; }
    /// The member chosen in the table, or -1.
    int preTeamMemberSelect() const;
    SkButton* button(Button which) const;
    /// Null while the team has not come, or after leaving it.
    ScrollList* teamMemberTable() const { return teamMemberTable_; }
    SoTableView* nearbyTable() const { return nearbyTable_; }
    ScrollIndicator* indicator() const { return indicator_; }
    /// The invite button on a nearby player's row, or null.
    SkButton* inviteButton(int32_t playerId) const;

private:
    void onGetTeamMsgCallBack(const TeamView& team);
    void onGetNearbyListCallBack(const NearbyPage& page);
    void onGetTeamChangeLeaderCallBack();
    void makeTeamBasicPanel();
    void upDateTeamState();
    void updateBtnState();
    void onSelectBtnItemCallBack(Button which);
    void cleanTeamMemberTable();
    void addTeamMemberTable();
    Node* makeMemberRow(const TeamMemberInfo& member) const;
    void onSelectMember(int row);
    void makeNearbyTableList();
    Node* makeNearbyRow(const TeamNearbyList& player);
    void onNearbyBtnCallBack(int32_t playerId);
    void onTeamSelectNearbyListItemCallBack(int32_t playerId);
    void onRequestNextPageNearbyList();
    void tableListDidScrollCallBack();
    /// The member chosen in the table, or null.
    const TeamMemberInfo* selectedMember() const;

    Node* memberPanel_ = nullptr;
    Node* nearbyPanel_ = nullptr;
    Node* buttonBar_ = nullptr;
    ScrollList* teamMemberTable_ = nullptr;
    SoTableView* nearbyTable_ = nullptr;
    ScrollIndicator* indicator_ = nullptr;

    std::vector<TeamMemberInfo> teamMemberVtr_;
    std::map<int32_t, TeamNearbyList> teamNearbyMap_;
    TeamState roleTeamState_ = TeamState::none;
    int32_t preTeamNearbySelect_ = -1;
    int curPage_ = 0;
    int allPage_ = 1;
    float pages_ = 1;
    /// The member to whom the lead was last handed, until the server answers.
    std::optional<int32_t> handedTo_;
};

}  // namespace nimbo
