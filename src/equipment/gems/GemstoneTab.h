#pragma once

#include <cstdint>
#include <vector>

#include "equipment/common/CharmGoods.h"
#include "windows/WindowTab.h"

namespace nimbo {

class GameGemstone;
class WorkBench;

/// The tabs of the gem window, in the order of its bar.
enum class GemTab { synthesis, inlay, purify, pureSynthesis };
inline constexpr int gemTabCount = 4;

/// One tab of the gem window. The window draws what every tab has (the grids, the right panel's cells, the two
/// operation buttons) and keeps the work bench that they share; a tab keeps the lists that its replies bring, says what
/// a choice, a tap on a cell and an operation button do, and listens for its replies from its construction on. A reply
/// that comes for a tab no longer shown stores its lists and draws nothing: the tab draws them once it is chosen again.
class GemstoneTab : public WindowTab<GameGemstone, GemTab> {
public:
    GemstoneTab(GameGemstone& window, GemTab id) : WindowTab(window, id), id_(id) {}

    /// Asks for what five of the gem make, or for the piece's holes.
    virtual void requestDetail(const CharmGoods& record) = 0;
    /// A record of the upper grid, or an item of the bag, has just been put on the bench.
    virtual void chosen(const CharmGoods& /*record*/, bool /*fromBag*/) {}
    /// A tap on a cell of the right panel, by its key; the tip of a gem has gone.
    virtual void tapCell(int cell);
    /// A tap on a cell of the lower grid: the record whose tip shows, or null.
    virtual const CharmGoods* tapLower(int index);
    /// One of the window's operation buttons, while a choice is ready.
    virtual void act(int action, const CharmGoods& chosen) = 0;
    /// The gem to set in or to purify with; null for none.
    virtual const CharmGoods* chosenMaterial() const { return nullptr; }

    /// The tab's first list, its second, and the gems of its lower grid.
    const std::vector<CharmGoods>& firstList() const { return eGoodsVtr_; }
    const std::vector<CharmGoods>& secondList() const { return kGoodsVtr_; }
    const std::vector<CharmGoods>& gems() const { return allCharmVtr_; }
    /// The list that the upper grid shows under that side tab.
    virtual const std::vector<CharmGoods>& upperList(int /*side*/) const { return eGoodsVtr_; }

protected:
    /// Gems of one grade that one synthesis takes.
    static constexpr int perGem = 5;

    GameGemstone& window() const { return host(); }
    WorkBench& bench() const;
    GemTab id() const { return id_; }
    /// The lists go, and with them, while the tab is shown, a choice made from them.
    virtual void clearMemory();
    /// A choice made from the lists has gone: the cells and lines that spoke of it say nothing.
    virtual void letGoChoice();
    /// A synthesis's detail: the product, the materials, and the chosen stack as its own material.
    void showSynthesisDetail(const CharmGoods& product, const std::vector<CharmGoods>& materials);
    /// Sends one synthesis of five, or of every five of the stack.
    void synthesise(int16_t command, const CharmGoods& chosen, bool all) const;

    std::vector<CharmGoods> eGoodsVtr_;
    std::vector<CharmGoods> kGoodsVtr_;
    std::vector<CharmGoods> allCharmVtr_;

private:
    GemTab id_;
};

}  // namespace nimbo
