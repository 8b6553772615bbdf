#pragma once

#include <vector>

#include "social/friends/GameSocial.h"
#include "social/friends/SocialRecords.h"

namespace nimbo {

class ScrollList;
class SkButton;

/// The friends tab, or the enemies tab: the list on the left, the chosen player's details on the right with what can
/// be done to him. A friend can be looked at, whispered to, shielded, invited to the team, deleted and given charm;
/// an enemy can only be looked at.
class RelationsTab : public SocialTab {
public:
    enum class Kind : int8_t { friends = 0, enemies = 1 };
    enum Button { view = 0, whisper = 1, shield = 2, invite = 3, remove = 4, charm = 5 };

    RelationsTab(GameSocial& window, Kind kind);

    void request() override;

    Kind kind() const { return kind_; }
    const std::vector<RelationList>& relationModelVtr() const { return relationModelVtr_; }
    /// The record whose details are shown.
    int friendSelect() const { return friendSelect_; }
    ScrollList& list() const { return *list_; }
    Node& details() const { return *detailArea_; }
    /// Null for a button that the tab has not.
    SkButton* button(Button which) const;

private:
    void onGetFriendListCallBack(const FriendList& list);
    void onGetSocialOperateCallBack(const RelationOperation& operation);
    void onGetSocialShieldCallBack(const ShieldChange& change);
    void onGetAddCharmCallBack(const CharmChange& change);
    void makeFriendList();
    void loadFriendList();
    void loadFriendDetail(int index);
    void selectListAtIndex(int index);
    void onSelectItemIndexCallBack(int row);
    void onSelectBtnCallBack(Button which);
    void onViewSocialListCallBack(int32_t playerId);
    void updateShiedBtn(bool shielded);
    void updateCharmBtn(bool given);
    /// The first record of that player, or -1.
    int requestSelectIndex(int32_t playerId) const;
    Node* makeRow(const RelationList& relation) const;

    Kind kind_;
    ScrollList* list_ = nullptr;
    Node* detailArea_ = nullptr;
    Node* buttonArea_ = nullptr;
    std::vector<RelationList> relationModelVtr_;
    int friendSelect_ = 0;
};

}  // namespace nimbo
