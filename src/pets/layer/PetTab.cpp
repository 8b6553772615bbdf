#include "pets/layer/PetTab.h"

#include "pets/layer/GamePetLayer.h"

namespace nimbo {

MemberOfPet& PetTab::pet() const {
    return layer_.pet();
}

bool PetTab::shown() const {
    return layer_.getCurType() == id_;
}

void PetTab::onReply(int16_t messageId, std::function<void(BuffPacket&)> handler) {
    awaitReply(layer_, messageId, std::move(handler));
}

}  // namespace nimbo
