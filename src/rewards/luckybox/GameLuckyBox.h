#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rewards/luckybox/LuckyBoxRecords.h"
#include "windows/Window.h"

namespace nimbo {

class CellGrid;
class GoodsCell;
class ScrollList;
class SkLabelExtHTML;
class WindowFrame;

/// Twelve closed boxes, one of which the player opens by tapping it twice, for a prize or a share of the jackpot; the
/// free openings and the cost of a bought one, the prizes that may come out, and the latest winners. The server
/// decides what an opening yields and sends the view anew.
class GameLuckyBox : public Window {
public:
    static constexpr int boxCount = 12, prizeCells = 12;
    static constexpr int openingEffect = 1087;

    GameLuckyBox();

    void gameInit() override;

    const std::optional<LuckyBoxView>& view() const { return view_; }
    Node* box(int index) const;
    GoodsCell* prizeCell(int index) const;
    SkLabelExtHTML* newestWinner() const { return newestWinner_; }
    ScrollList* winners() const { return winners_; }
    SkLabelExtHTML* freeLabel() const { return freeLabel_; }
    SkLabelExtHTML* costLabel() const { return costLabel_; }
    SkLabelExtHTML* purchasesLabel() const { return purchasesLabel_; }
    SkLabelExtHTML* jackpotLabel() const { return jackpotLabel_; }

private:
    void onGetLuckyBoxViewCallBack(const LuckyBoxView& view);
    void onGetLuckyBoxOptionCallBack();
    void updateLeftTitlePanel();
    void makeTitlePanel(Node& content);
    void makeRecordPanel();
    static Node* getRecordTableCellNode(const std::string& record, float width);
    void makePondPanel(Node& panel);
    void updatePondPanel();
    void makeAllPrizePanel(Node& panel);
    void updateAllPrizePanel();
    void onBoxTapped(int cell);
    void onPrizeTapped(int cell);

    std::optional<LuckyBoxView> view_;
    WindowFrame* frame_ = nullptr;
    SkLabelExtHTML* newestWinner_ = nullptr;
    Node* winnersPanel_ = nullptr;
    ScrollList* winners_ = nullptr;
    SkLabelExtHTML* freeLabel_ = nullptr;
    SkLabelExtHTML* costLabel_ = nullptr;
    SkLabelExtHTML* purchasesLabel_ = nullptr;
    SkLabelExtHTML* jackpotLabel_ = nullptr;
    CellGrid* boxes_ = nullptr;
    Node* prizesPanel_ = nullptr;
    CellGrid* prizes_ = nullptr;
};

}  // namespace nimbo
