#pragma once

#include "equipment/gems/GemstoneTab.h"

namespace nimbo {

struct InlayData;
struct InlayResult;
struct RemovalResult;

/// Gems set into the holes of a piece of equipment, worn (the first side tab) or in the bag (the second), and taken out
/// again. The lower grid shows every gem of the bag until a piece is chosen, then those that fit it.
class InlayTab : public GemstoneTab {
public:
    explicit InlayTab(GameGemstone& window);

    void request() override;
    void requestDetail(const CharmGoods& record) override;
    void chosen(const CharmGoods& record, bool fromBag) override;
    void tapCell(int cell) override;
    const CharmGoods* tapLower(int index) override;
    void act(int action, const CharmGoods& chosen) override;
    const CharmGoods* chosenMaterial() const override;
    const std::vector<CharmGoods>& upperList(int side) const override;

    /// Shows the piece in its cell and the gems that fit it below, with no hole and no gem chosen.
    void showPiece(const CharmGoods& piece);
    /// The gems that fit the piece chosen.
    const std::vector<CharmGoods>& usable() const { return useCharmVtr_; }
    /// Past the end of the fitting gems chooses none.
    void setChoiceMaterial(int usableIndex);
    /// Sets the gem chosen into the piece's first empty hole.
    void inlay(const CharmGoods& piece);

    /// Gems set into the piece chosen.
    int mosaicNum() const { return mosaicNum_; }
    /// The hole chosen, from 0; -1 for none.
    int previousIndex() const { return previousIndex_; }
    /// The hole that the next inlay or removal addresses; -1 while none is known empty.
    int equipPits() const { return equipPits_; }

protected:
    void clearMemory() override;
    void letGoChoice() override;

private:
    void onEquipStoneDataCallBack(const InlayData& data);
    void onEquipStoneAddCallBack(const InlayResult& result);
    void onEquipStoneOutCallBack(const RemovalResult& result);
    void showList(const InlayData& data);
    void showHoles(const InlayData& data);
    /// Rebuilds the fitting gems for a part, and shows them in the lower grid.
    void filterAllCharmVtrToUseCharmVtr(int part);
    void selectHole(int hole);
    /// Takes the mark off the hole last chosen.
    void unmarkHole();
    void gridDesCriptionRefresh();

    std::vector<CharmGoods> useCharmVtr_;
    int mosaicNum_ = 0;
    int previousIndex_ = -1;
    int equipPits_ = 0;
};

}  // namespace nimbo
