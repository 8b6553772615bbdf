/*
 * Hands tabs the window's own pet by reference, so that what one writes the window and other tabs
 * see.
 */
#include "pets/layer/PetTab.h"

#include "pets/layer/GamePetLayer.h"

namespace nimbo {

MemberOfPet& PetTab::pet() const {
    return host().pet();
}

}  // namespace nimbo
