#pragma once

#include "windows/WindowTab.h"

namespace nimbo {

class GamePetLayer;
struct MemberOfPet;

/// The pet window's tabs, by the numbers of their buttons.
enum class PetTabId { attributes = 0, fusion = 1, skills = 2, cultivation = 3, evolution = 5, qualityUp = 6 };

/// One tab of the pet window. Chosen, it builds itself into the window's emptied left panel and asks for what it
/// shows; its replies write into the window's copy of the pet and draw only while it is the tab shown. A tab holds the
/// nodes that it drew by weak handles, which turn null when the left panel is emptied for another tab.
class PetTab : public WindowTab<GamePetLayer, PetTabId> {
public:
    using WindowTab::WindowTab;

protected:
    GamePetLayer& layer() const { return host(); }
    MemberOfPet& pet() const;
};

}  // namespace nimbo
