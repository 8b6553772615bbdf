#include "windows/AvatarPreview.h"

#include "core/data/WorldRecords.h"
#include "widgets/GameEffectCache.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

/// Where each of the records' parts goes on the figure.
constexpr std::array<AvatarPart, AvatarLook::partCount> layers{AvatarPart::weapon, AvatarPart::body, AvatarPart::wings,
                                                               AvatarPart::hair,   AvatarPart::face, AvatarPart::tiara,
                                                               AvatarPart::mask};

}  // namespace

AvatarLook AvatarLook::of(const MemberOfPlayer& player) {
    return {.sex = player.sex,
            .job = player.job,
            .parts = {player.weapon, player.body, player.wings, player.hair, player.face, player.tiara, player.mask}};
}

AvatarPreview::AvatarPreview(const AvatarLook& look, Size holder, float scale, Glow glow) {
    setSize(holder);
    if (glow == Glow::shown) GameEffectCache::playCartoon_UnRecycle(this, glowEffect, {.scale = 2});
    figure_ =
        add(make<GameAction>(roleModel(look.sex, look.job)), {.at = {holder.width / 2, feetHeight}, .z = 1, .tag = 1});
    figure_->setScale(scale);
    dress(look.parts);
    figure_->switchAction(ActionType::stand);
}

void AvatarPreview::dress(const std::array<int8_t, AvatarLook::partCount>& parts) {
    // The body goes first, so that the wings and the weapon are drawn on the right body.
    for (int part : {AvatarLook::body, AvatarLook::wings, AvatarLook::weapon, AvatarLook::hair, AvatarLook::face,
                     AvatarLook::tiara, AvatarLook::mask}) {
        figure_->setAvatar(parts[part], layers[part]);
    }
}

}  // namespace nimbo
