#pragma once

#include <vector>

#include "social/friends/GameSocial.h"
#include "social/friends/SocialRecords.h"

namespace nimbo {

class GameTableView;
class ServerPagedList;
class SkButton;
class SkTextFieldExt;

/// The nearby tab: the players about the own one, six a page, the pages turned by swiping; and a field to look up
/// any player's sheet by his id. A player touched twice offers what can be done to him where the finger lifts.
class NearbyTab : public SocialTab {
public:
    static constexpr int rowsPerPage = 6;

    explicit NearbyTab(GameSocial& window);

    void request() override;

    /// A touch on the window has ended there, in the window's points.
    void touchEnded(Point at);

    const std::vector<NearbyList>& nearbyListVtr() const { return nearbyListVtr_; }
    int preNearbySelect() const { return preNearbySelect_; }
    ServerPagedList& list() const { return *list_; }
    SkTextFieldExt& searchField() const { return *searchField_; }
    SkButton& searchButton() const { return *searchButton_; }
    /// One of the six rows of the page shown, or null before the first page.
    Node* playerRow(int index) const;

private:
    void onGetNearbyListCallBack(const NearbyPage& page);
    void makeNearbyList();
    Node* makeNearbyListItem(const NearbyPage& page);
    /// Writes the first six players into the rows.
    void loadNearbyListData(const NearbyPage& page);
    void onSelectNearbyListItemCallBack(int row);
    void clearNearbyListForcus();
    void onSearchRoleInfoCallBack();
    void showFocus(int row, bool shown);

    ServerPagedList* list_ = nullptr;
    GameTableView* rows_ = nullptr;
    SkTextFieldExt* searchField_ = nullptr;
    SkButton* searchButton_ = nullptr;
    std::vector<NearbyList> nearbyListVtr_;
    int preNearbySelect_ = -1;
    /// The selected row has been touched again: the touch's end opens the options.
    bool doubleTouched_ = false;
};

/// The number that a typed id starts with; 0 when it starts with none or is too large for an id.
int32_t typedPlayerId(std::string_view typed);

/// Where the options open for a touch that ends at that point of a window of that size: kept clear of the sides, or
/// else of the top and the bottom.
Point optionsPlace(Point at, Size window);

}  // namespace nimbo
