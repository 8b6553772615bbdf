#pragma once

#include <string_view>
#include <vector>

#include "engine/controls/ScrollView.h"
#include "widgets/TouchPriority.h"
#include "windows/ColumnRow.h"

namespace nimbo {

class ScrollIndicator;
class SkButton;
class SkLabelExtHTML;

/// A bar with caption pictures spread evenly over it, less a margin at its right end; anchored at its centre.
Node* makeSignLabelForm(int bar, const std::vector<int>& captions, Size margin = {});

/// The tag of a guild row's background, which a list swaps for the chosen row's.
inline constexpr int guildRowGroundTag = 0;
/// A row on its background picture, which is child 0 and gives the row its size; anchored at its lower left corner.
Node* makeGuildRow(int background);
/// How the texts of a guild row stand in its columns: by their centres, tagged from 1.
inline constexpr ColumnCells guildCells{.anchor = anchor::center, .firstTag = 1};

/// Text that scrolls in a view of its own, with (where `indicated`) a thumb at its right that tells how far, shown only
/// while the text is taller than the view. Anchored at its lower left corner.
class TextScroller : public Node {
public:
    TextScroller(Size size, int touchPriority, bool indicated = true);

    /// Puts that node in the view, its top at the view's top, and shows the top.
    void setContent(Node* content);
    /// Measures the content again, as after its text has changed, and shows the top.
    void layOut();
    void scrollToTop();
    ScrollView& view() const { return *view_; }
    /// Null where the text goes without a thumb.
    ScrollIndicator* indicator() const { return indicator_; }

private:
    ScrollView* view_ = nullptr;
    ScrollIndicator* indicator_ = nullptr;
    Node* content_ = nullptr;
};

}  // namespace nimbo
