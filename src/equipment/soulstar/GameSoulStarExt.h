#pragma once

#include <vector>

#include "equipment/soulstar/SoulStarInfo.h"
#include "windows/Window.h"

namespace nimbo {

class ScrollList;
class SkButton;

/// What the soul-star window opens over itself: the store, which lists soul stars with their prices and closes by
/// its cross, or the detail of one star, which any touch closes. Either takes every touch while it is open.
class GameSoulStarExt : public Window {
public:
    GameSoulStarExt();

    /// The store panel, filled from its entries.
    void makeSoulStarStore();
    /// The detail of a star of the bag, or of the ring, on a small panel centred on that point of the window.
    void makeSoulStarKnapsackForm(const SoulStarInfo& star, Point at);
    void makeSoulStarEquipForm(const SoulStarInfo& star, Point at);

    bool touchBegan(const Touch& touch) override;

    const std::vector<SoulStarInfo>& storeEntries() const { return storeVtr_; }
    ScrollList* storeList() const { return list_; }
    SkButton* closeButton() const { return closeButton_; }
    /// Null unless it shows a star.
    Node* detail() const { return detail_; }

private:
    Node* makeTableViewItem(const SoulStarInfo& entry) const;
    void loadStoreData();
    void makeDetail(const SoulStarInfo& star, Point at);

    std::vector<SoulStarInfo> storeVtr_;
    Node* panel_ = nullptr;
    ScrollList* list_ = nullptr;
    SkButton* closeButton_ = nullptr;
    Node* detail_ = nullptr;
};

}  // namespace nimbo
