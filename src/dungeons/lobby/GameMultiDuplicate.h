#pragma once

#include <vector>

#include "dungeons/lobby/TeamRecords.h"
#include "windows/Window.h"

namespace nimbo {

class PagedGrid;
class ScrollIndicator;
class ScrollList;
class SkButton;
class WindowFrame;

/// The team dungeon lobby: the dungeons on offer, the teams signed up for the chosen one and the members of the chosen
/// team, with the buttons that the player's standing allows: create, join, sign up, invite, quit, enter or leave; a
/// leader also removes members or disbands. The server decides every outcome.
class GameMultiDuplicate : public Window {
public:
    /// The strip's buttons.
    enum Button {
        create = 1000,
        join = 1001,
        autoJoin = 1002,
        leave = 1003,
        invite = 1004,
        signUp = 1005,
        quit = 1006,
        enterAlone = 1007,
        enterTogether = 1008,
    };

    GameMultiDuplicate();

    void gameInit() override;

    TeamState state() const { return state_; }
    const std::vector<DuplicateInfo>& dungeons() const { return duplicates_; }
    const std::vector<DuplicateTeamMapInfo>& teams() const { return teams_; }
    const TeamMembers& joinedMembers() const { return joinedMembers_; }
    int selectedDungeon() const { return preDuplicateSelect_; }
    int selectedTeam() const { return preTeamSelect_; }
    /// Null while the list is not drawn.
    PagedGrid* dungeonList() const { return dungeonList_; }
    PagedGrid* teamList() const { return teamList_; }
    ScrollList* memberList() const { return memberList_; }
    /// The strip's buttons, left to right.
    std::vector<SkButton*> stripButtons() const;
    SkButton* detailButton() const { return detail_; }

private:
    void onGetDuplicateViewCallBack(BuffPacket& packet);
    void onGetDuplicateTeamViewCallBack(BuffPacket& packet);
    void onGetDuplicateTeamSignUpCallBack(BuffPacket& packet);
    void onGetDuplicateTeamJoinCallBack(BuffPacket& packet);

    void makeTeamBasicPanel();
    void makeDuplicateTablePanel();
    void makeTeamTablePanel();
    void makeTeamMemberTablePanel(const TeamMembers& members);
    Node* makeTeamRow(const DuplicateTeamMapInfo& team, int index);
    void updateBtnState();
    void showJoinButton();
    void onSelectBtnItemCallBack(Button button);
    void onSelectDungeon(int index);
    void onSelectTeam(int index);
    void onGetDuplicateDetailInfoCallBack();
    void cleanTeamTable();
    void cleanMemberTable();

    bool dungeonSelected() const;
    int32_t dungeonId() const;
    int32_t ownTeamSize() const;

    WindowFrame* frame_ = nullptr;
    Node* content_ = nullptr;
    Node* panels_[3] = {};
    Node* strip_ = nullptr;
    SkButton* detail_ = nullptr;
    PagedGrid* dungeonList_ = nullptr;
    PagedGrid* teamList_ = nullptr;
    ScrollList* memberList_ = nullptr;

    std::vector<DuplicateInfo> duplicates_;
    std::vector<DuplicateTeamMapInfo> teams_;
    TeamMembers joinedMembers_;
    int preDuplicateSelect_ = -1;
    int preTeamSelect_ = -1;
    TeamState state_ = TeamState::free;
    bool joinOffered_ = false;  ///< A team row was tapped, so auto-join has turned into join.
};

}  // namespace nimbo
