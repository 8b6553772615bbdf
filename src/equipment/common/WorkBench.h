#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "equipment/common/CharmGoods.h"

namespace nimbo {

class GoodsCell;
class Node;
class WorkCell;

/// What the enhancement and gem windows work on: the piece (or the stack of gems) chosen and where it was chosen, a
/// second piece beside it or the material chosen for it, whether the operation may go, the records that the work
/// cells hold by their keys, and the cells of the panel shown. The windows' tabs change it only through these
/// operations, so that a choice and what goes with it are let go together.
class WorkBench {
public:
    /// Where the piece was chosen: a piece from the bag or the sheet outlives the lists that a tab receives.
    enum class From { list, bag };

    /// Null while none is chosen.
    const CharmGoods* choiceEquip() const { return choiceEquip_ ? &*choiceEquip_ : nullptr; }
    CharmGoods* choiceEquip() { return choiceEquip_ ? &*choiceEquip_ : nullptr; }
    From from() const { return from_; }
    bool isFromKnapsack() const { return from_ == From::bag; }
    /// The new piece has no refine level until its detail gives one.
    void choose(const CharmGoods& piece, From from);
    /// The piece goes, and its refine level and any run of operations on it; where it came from is kept.
    void letGo();

    /// The piece that takes the first one's growth; null while none is chosen.
    const CharmGoods* choiceOtherEquip() const { return choiceOtherEquip_ ? &*choiceOtherEquip_ : nullptr; }
    CharmGoods* choiceOtherEquip() { return choiceOtherEquip_ ? &*choiceOtherEquip_ : nullptr; }
    void chooseOtherEquip(const CharmGoods& piece) { choiceOtherEquip_ = piece; }
    void letGoOtherEquip() { choiceOtherEquip_.reset(); }

    /// The material chosen for the piece: an index into a list that the window keeps, or none.
    std::optional<int> material() const { return material_; }
    void chooseMaterial(std::optional<int> index) { material_ = index; }

    /// Lets go of both pieces, where they came from, the material, the readiness and every record, and empties every
    /// cell.
    void clear();

    /// An operation may go once both sides of the choice are settled. Most tabs settle both at once, when the piece's
    /// detail has come; the inherit tab settles the old piece, then the new one.
    bool ready() const { return isLegalOper1() && isLegalOper2(); }
    bool isLegalOper1() const { return isLegalOper1_; }
    bool isLegalOper2() const { return isLegalOper2_; }
    void allow() { isLegalOper1_ = isLegalOper2_ = true; }
    void forbid() { isLegalOper1_ = isLegalOper2_ = false; }
    void settleFirst(bool settled) { isLegalOper1_ = settled; }
    void settleSecond(bool settled) { isLegalOper2_ = settled; }

    /// The refine level of the piece, by its refine detail; the intensify result counts it down.
    int tempData() const { return tempData_; }
    void setTempData(int level) { tempData_ = level; }

    /// A run of operations that goes on by itself until its target, a reply cut short or a let go piece stops it.
    bool running() const { return running_; }
    void startRun() { running_ = true; }
    void stopRun() { running_ = false; }

    /// What the cell of that key holds, or null.
    const CharmGoods* record(int key) const;
    void put(int key, const CharmGoods& record) { cellGoodsMap_[key] = record; }
    void remove(int key) { cellGoodsMap_.erase(key); }
    /// Forgets every record but that key's.
    void keepOnly(int key);
    /// Takes out the records from that key on, in the order of their keys.
    std::vector<CharmGoods> takeFrom(int key);
    void clearRecords() { cellGoodsMap_.clear(); }
    const std::map<int, CharmGoods>& cellGoodsMap() const { return cellGoodsMap_; }

    /// A work cell of the panel shown, placed by its lower left corner, under that key as its tag.
    WorkCell* addCell(Node& panel, int key, Point corner, int z, std::function<void()> onTap,
                      std::string_view hint = {});
    /// Null for a key that the panel shown has no cell for.
    WorkCell* cell(int key) const;
    /// Empties every cell; the records stay.
    void emptyCells() const;
    /// Empties the cell of that key and forgets its record.
    void empty(int key);
    /// The panel that held the cells goes: a new one adds its own.
    void forgetCells() { cells_.clear(); }

private:
    std::optional<CharmGoods> choiceEquip_;
    From from_ = From::list;
    std::optional<CharmGoods> choiceOtherEquip_;
    std::optional<int> material_;
    bool isLegalOper1_ = false;
    bool isLegalOper2_ = false;
    int tempData_ = 0;
    bool running_ = false;
    std::map<int, CharmGoods> cellGoodsMap_;
    std::map<int, WorkCell*> cells_;
};

}  // namespace nimbo
