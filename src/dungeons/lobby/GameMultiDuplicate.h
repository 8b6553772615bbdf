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

    DulplicateTeamState DulplicateState() const { return DulplicateState_; }
    const std::vector<DuplicateInfo>& DuplicateVtr() const { return DuplicateVtr_; }
    const std::vector<DuplicateTeamMapInfo>& MulTiDuplicateTeamVtr() const { return MulTiDuplicateTeamVtr_; }
    const TeamMembers& JoinedMembers() const { return JoinedMembers_; }
    /// The chosen row of each list, -1 for none; the lists keep them.
    int PreDuplicateSelect() const;
    int PreTeamSelect() const;
    int PreMemberSelect() const;
    /// Null while the list is not drawn.
    PagedGrid* DuplicateTable() const { return DuplicateTable_; }
    PagedGrid* TeamTable() const { return TeamTable_; }
    ScrollList* MemberTable() const { return MemberTable_; }
    /// The strip's buttons, left to right.
    std::vector<SkButton*> stripButtons() const;
    SkButton* detailButton() const { return detail_; }

private:
    void onGetDuplicateViewCallBack(const DungeonList& list);
    void onGetDuplicateTeamViewCallBack(const TeamsView& view);
    void onGetDuplicateTeamSignUpCallBack(const TeamMembersReply& signUp);
    void onGetDuplicateTeamJoinCallBack(const TeamMembersReply& join);
    // These replies carry nothing: their coming ends the wait.
    void onGetDuplicateTeamQuitCallBack() {}
    void onGetDuplicateTeamEnterCallBack() {}
    void onGetDuplicateTeamAutoJoinCallBack() {}

    void makeTeamBasicPanel();
    void makeDuplicateTablePanel();
    void makeTeamTablePanel();
    void makeTeamMemberTablePanel(const TeamMembers& members);
    Node* makeTeamRow(const DuplicateTeamMapInfo& team, int index);
    void updateBtnState();
    /// Lays those buttons out on the strip, evenly spaced, in place of what it held.
    void updateBtn(const std::vector<Button>& ids);
    void showJoinButton();
    void onSelectBtnItemCallBack(Button button);
    /// A leader's button on a member row: disbands on his own row, else removes that member.
    void onSelectMemberOperBtnCallBack(bool ownRow, int32_t player);
    void onSelectDungeon(int index);
    void onSelectTeam(int index);
    void onSelectMember(int index);
    void onGetDuplicateDetailInfoCallBack();
    void cleanDuplicateTable();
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
    PagedGrid* DuplicateTable_ = nullptr;
    PagedGrid* TeamTable_ = nullptr;
    ScrollList* MemberTable_ = nullptr;

    std::vector<DuplicateInfo> DuplicateVtr_;
    std::vector<DuplicateTeamMapInfo> MulTiDuplicateTeamVtr_;
    TeamMembers JoinedMembers_;
    DulplicateTeamState DulplicateState_ = DulplicateTeamState::free;
    bool joinOffered_ = false;  ///< A team row was tapped, so auto-join has turned into join.
};

}  // namespace nimbo
