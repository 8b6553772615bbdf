#pragma once

#include "character/sheet/PortraitTab.h"

namespace nimbo {

struct PortraitInfo;

/// The character and his equipment on the left, with the bag beside them on the right.
class EquipmentTab : public PortraitTab {
public:
    explicit EquipmentTab(GamePortrait& sheet);

    void request() override;

private:
    void onGetPlayerAttKnapsackCallBack(const PortraitInfo& info);
};

}  // namespace nimbo
