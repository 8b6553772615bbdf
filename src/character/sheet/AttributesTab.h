#pragma once

#include "character/sheet/PortraitTab.h"

namespace nimbo {

struct CharacterSheet;

/// The character and his equipment on the left, his attributes and PK mode on the right.
class AttributesTab : public PortraitTab {
public:
    explicit AttributesTab(GamePortrait& sheet);

    void request() override;

private:
    void onGetPlayerAttCallBack(const CharacterSheet& read);
};

}  // namespace nimbo
