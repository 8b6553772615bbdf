#pragma once

#include "equipment/gems/GemstoneTab.h"

namespace nimbo {

struct GemList;
struct GemSynthesisData;
struct PureSynthesisData;

/// Five gems of a grade, for silver, make one of the next. Its first list holds every gem of the bag, its second those
/// of them that are five or more.
class SynthesisTab : public GemstoneTab {
public:
    explicit SynthesisTab(GameGemstone& window);

    void request() override;
    void requestDetail(const CharmGoods& record) override;
    void act(int action, const CharmGoods& chosen) override;

private:
    void onStoneSyntheticDataCallBack(const GemSynthesisData& data);
    void onStoneSyntheticCallBack(const GemList& list);
    void takeList(const std::vector<CharmGoods>& gems);
    void reportListToGuide();
};

/// Five purified gems of a grade make one of the next, for nothing.
class PureSynthesisTab : public GemstoneTab {
public:
    explicit PureSynthesisTab(GameGemstone& window);

    void request() override;
    void requestDetail(const CharmGoods& record) override;
    void chosen(const CharmGoods& record, bool fromBag) override;
    void act(int action, const CharmGoods& chosen) override;

private:
    void onPureStoneSyntheticDataCallBack(const PureSynthesisData& data);
    void onPureStoneSyntheticCallBack(const GemList& list);
    void takeList(const std::vector<CharmGoods>& gems);
};

}  // namespace nimbo
