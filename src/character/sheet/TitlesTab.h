#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "character/sheet/PortraitTab.h"
#include "engine/base/Geometry.h"

namespace nimbo {

class GameTableView;
class ScrollView;
class SkButton;
class SkLabelExtHTML;
class TabBar;
class Value;

/// A title that a player may wear over his name.
struct TitleModel {
    int16_t id = 0;  ///< Also names its picture, "title/%d".
    std::string name;
    int8_t type = 0;  ///< Its category.
    int8_t quality = 0;
    std::string description1;  ///< Mark-up, over the figure and under it.
    std::string description3;
    std::string time;

    static TitleModel read(BuffPacket& packet);
    /// An entry of the table of titles; none for one without an id.
    static std::optional<TitleModel> fromTable(const Value& entry);
};

/// The titles that the player holds.
struct TitleList {
    std::vector<TitleModel> titles;

    static TitleList read(BuffPacket& packet);
};

using TitleMap = std::map<int16_t, TitleModel>;

/// Titles in four categories: those the player holds and those of the table, the chosen one's picture and texts
/// over the player's figure, and a button that wears it or takes the worn one off.
/// The title that the role wears now; 0 for none.
struct TitleWorn {
    int16_t title = 0;

    static TitleWorn read(BuffPacket& packet);
};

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
    /// The title list shown, whose rows are tagged with their titles' ids.
    GameTableView* list() const { return list_; }
    ScrollView* listView() const { return listView_; }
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
    ScrollView* makeTitleListTablePanel(const TitleMap& titles, Size size);
    void onSelectSignAsTitleCallback(int category);
    void notifyForIndex(int previous, int current);
    void updateUseTitleBtnTexture(int16_t id);
    void setUseFace(int face);
    void onUseTitleCallBack();
    void findAndUpdateRoleTitle();
    void markRow(int id, bool marked) const;

    std::array<TitleMap, categoryCount> titles_;
    Node* left_ = nullptr;
    Node* right_ = nullptr;
    TabBar* categories_ = nullptr;
    ScrollView* listView_ = nullptr;
    GameTableView* list_ = nullptr;
    SkLabelExtHTML* upperText_ = nullptr;
    SkLabelExtHTML* lowerText_ = nullptr;
    SkButton* useButton_ = nullptr;
};

/// The title worn by the own role, 0 for none.
int16_t wornTitle();

}  // namespace nimbo
