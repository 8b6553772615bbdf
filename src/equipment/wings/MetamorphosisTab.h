#pragma once

#include <vector>

#include "equipment/wings/WingsRecords.h"
#include "equipment/wings/WingsTab.h"

namespace nimbo {

class CellGrid;
class SkButton;
class SkLabelExtHTML;

/// Every wings that the player may wear, two to a line: the one in use, those owned, which a button puts on, and
/// those still to activate, with their price in gold. A tap on a row only tries the wings on the figure.
class MetamorphosisTab : public WingsTab {
public:
    explicit MetamorphosisTab(GameWings& window);

    void request() override;
    /// The server put on the wings of that id; `row` is the row whose button asked for it, or -1.
    void wingsPutOn(int32_t wingsId, int row);

    const std::vector<WingsInfo>& wings() const { return wings_; }
    CellGrid* list() const { return list_.get(); }
    /// Null for a row that is not there, or whose status has no button.
    SkButton* rowButton(int row) const;
    SkLabelExtHTML* priceLabel(int row) const;

    /// As the row's button does: activates the wings, or puts it on.
    void onMatamorphoseButtonCall(int row);

private:
    /// Lets go of the list that the last reply brought.
    void dropList();
    /// A row's parts, which turn null when the content is emptied for the other tab.
    struct Row {
        Weak<SkLabelExtHTML> price;
        Weak<SkButton> button;
    };

    void makeCommonMetamorphoseForm();
    Node* makeMetamorphoseTableViewItem(int row);
    void reloadMetamorphoseTableView();
    void setMetamorphoseTableViewItem(int row);
    void notifyForIndex(int row);
    void onGetWingsSunRealDataCallBack(const WingsMetamorphosis& list);

    std::vector<WingsInfo> wings_;
    Weak<CellGrid> list_;
    std::vector<Row> rows_;
};

}  // namespace nimbo
