#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "character/sheet/PortraitTab.h"
#include "character/sheet/SheetRecords.h"
#include "engine/base/Geometry.h"

namespace nimbo {

class ScrollList;
class SkButton;
class SkLabelExtHTML;
class TabBar;

using TitleMap = std::map<int16_t, TitleModel>;

/// Titles in four categories: those the player holds and those of the table, the chosen one's picture and texts
/// over the player's figure, and a button that wears it or takes the worn one off.
class TitlesTab : public PortraitTab {
public:
    static constexpr int categoryCount = 5;
    static constexpr int shownCategories = 4;
    static constexpr int rowsPerPage = 9;

    explicit TitlesTab(GamePortrait& sheet);

    void request() override;
    void forget() override;

    /// Of a category; any other number gives the first.
    const TitleMap& getTargetMap(int category) const;
    int category() const;
    /// The row of that title in the list shown, where the highest title stands first; null for none.
    Node* row(int16_t id) const;
    SkButton* useButton() const { return useButton_; }
    /// What the detail shows; the tutorial shows the same as a tap does.
    void loadTitleDetail(const TitleModel& title, bool held);
    /// As a tap on the title's row does.
    void chooseRow(int16_t id);

private:
    void onGetLabelListCallBack(const TitleList& list);
    void onGetUpdateLabelCallBack(const TitleWorn& worn);
    void parseTitleJson();
    void makeTitlePanel();
    /// The rows of those titles in the list.
    void makeTitleListTablePanel(const TitleMap& titles);
    void onSelectSignAsTitleCallback(int category);
    /// A tap on a row other than the chosen one chooses it and shows its title.
    void notifyForIndex(int index);
    std::optional<int16_t> chosenTitle() const;
    void updateUseTitleBtnTexture(int16_t id);
    void setUseFace(int face);
    void onUseTitleCallBack();
    void findAndUpdateRoleTitle();

    std::array<TitleMap, categoryCount> titles_;
    Node* left_ = nullptr;
    Node* right_ = nullptr;
    TabBar* categories_ = nullptr;
    ScrollList* list_ = nullptr;
    /// The title of each row of the list, in row order.
    std::vector<int16_t> rowTitles_;
    SkLabelExtHTML* upperText_ = nullptr;
    SkLabelExtHTML* lowerText_ = nullptr;
    SkButton* useButton_ = nullptr;
};

/// The title worn by the own role, 0 for none.
int16_t wornTitle();

}  // namespace nimbo
