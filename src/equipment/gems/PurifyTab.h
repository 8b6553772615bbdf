#pragma once

#include "equipment/gems/GemstoneTab.h"

namespace nimbo {

struct PurifyData;
struct PurifyResult;

/// A gem purified, with or without luck: the gems that may be purified above, the other gems below.
class PurifyTab : public GemstoneTab {
public:
    explicit PurifyTab(GameGemstone& window);

    void request() override;
    void requestDetail(const CharmGoods& record) override;
    void chosen(const CharmGoods& record, bool fromBag) override;
    void tapCell(int cell) override;
    void act(int action, const CharmGoods& chosen) override;

    /// Where the list's second group of gems starts.
    int luckyIndex() const { return luckyIndex_; }

private:
    void onStonePureDataCallBack(const PurifyData& data);
    void onStonePureCallBack(const PurifyResult& result);

    int luckyIndex_ = -1;
};

}  // namespace nimbo
