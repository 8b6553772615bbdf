#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "character/sheet/SheetRecords.h"
#include "engine/scene/Node.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

/// The equipment slots in the order of the sheet's cases: the first ten on the first page, the next seven on the
/// second, and the last on neither.
inline constexpr std::array<int16_t, 18> equipmentSlots{11, 16, 19, 12, 14, 17, 13, 15, 18,
                                                        21, 26, 24, 25, 27, 22, 23, 20, 28};
inline constexpr int casesPerPage = 10;
inline constexpr int drawnCases = 17;

/// The position of a slot in that table, or none.
std::optional<int> caseIndexOf(int16_t slot);

class GameAction;
class GameTableView;
class GoodsCell;
class SkButton;

/// Who the figure is and what it wears.
struct Figure {
    int8_t sex = 0;
    int8_t job = 0;
    AvatarParts parts;

    /// The own player, as the store knows him.
    static Figure own();
};

/// The figure on the sheet, by its parts.
void dressFigure(GameAction& figure, const AvatarParts& parts);
/// "role01" and dressed; null without the model.
GameAction* makeFigure(const Figure& figure, float scale);

/// The left half of a character sheet: the role strip (job, level, rating, a line of text), the figure with the
/// equipment on two pages of cases around it, and the player's id. Anchored at its lower left corner.
class PortraitLeftPanel : public Node {
public:
    struct Options {
        Size size;
        PortraitInfo info;
        Figure figure;
        std::vector<GoodsInfo> worn;
        /// A case was chosen; true when it shows something and so stays marked.
        std::function<bool(const GoodsInfo& record)> onChoose;
        /// Of the cases and the page button; a sheet over other windows takes touches before them.
        int priority = priority::window;
        /// The arrow on equipment that the own role has outgrown; another player's sheet shows none, as his
        /// equipment is not the own role's to replace.
        bool marksOutgrown = true;
    };

    explicit PortraitLeftPanel(Options options);

    /// Draws the record anew in its case, where it has one.
    void setCase(const GoodsInfo& record);
    void setAvatar(const AvatarParts& parts);
    GameAction* avatar() const { return avatar_; }
    /// The page of the cases, 0 or 1, as it was built.
    GameTableView& page(int index) const { return *pages_[index]; }
    int shownPage() const { return shownPage_; }
    /// Turns to the other page of cases.
    void onChangeEquipmentPanel();
    SkButton& pageButton() const { return *pageButton_; }
    /// By its index in the slot table; null for a case that is not drawn.
    GoodsCell* caseAt(int index) const;
    void clearSelection();

private:
    void makeRoleInfo(const PortraitInfo& info);
    void makeCases(int page);
    GoodsCell* makePortraitCaseForm(const GoodsInfo& record) const;
    void chooseCase(GameTableView& page, int previous, int current);

    Options options_;
    Node* strip_ = nullptr;
    GameAction* avatar_ = nullptr;
    std::array<GameTableView*, 2> pages_{};
    SkButton* pageButton_ = nullptr;
    int shownPage_ = 0;
};

}  // namespace nimbo
