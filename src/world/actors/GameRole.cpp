/*
 * Dresses the shared actor as a player, with a plate of VIP icon and name, a title above it and
 * the guild's name below. The name starts where the icon ends, so a change to either must be
 * followed by a new layout of the plate. The labels are made once and refilled, while the title
 * and the icon are replaced. Hits and experience update the role's own numbers and leave the
 * display to the base class.
 */
#include "world/actors/GameRole.h"

#include <fmt/format.h>

#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "world/actors/FloatingNumber.h"

namespace nimbo {
namespace {

constexpr Rgb nameColor{246, 226, 198};
constexpr Rgb hitColor{128, 128, 128};
constexpr std::string_view nameOutline = "<m>76,33,13<m/>";
constexpr std::string_view guildOutline = "<m>34,51,5<m/>";
constexpr float plateY = 60, titleY = 73, guildY = -12;
constexpr float plateHeight = 12;
constexpr int vipIconTag = 0, nameLabelTag = 1;
constexpr int levelUpEffect = 1030;

std::string nameMarkup(std::string_view name, Rgb color, std::string_view outline) {
    return fmt::format("<html><t>{}<t/><c>{},{},{}<c/>{}<html/>", name, color.r, color.g, color.b, outline);
}

/// 0 has no icon.
int vipTier(int level) {
    // Levels 1 to 4 give 1, 5 to 7 give 2, and 8 to 10 give 3.
    if (level < 1 || level > 10) return 0;
    return level <= 4 ? 1 : level <= 7 ? 2 : 3;
}

}  // namespace

GameRole::GameRole(std::string_view model, std::string_view name, int title, bool showName, int vipLevel)
    : GameAction(model), vipLv(vipLevel) {
    actionName = name;
    actionType = ActorKind::player;
    assumeAvatar(0, AvatarPart::weapon);

    plate_ = add(make<Node>(), {.at = {width() / 2, plateY}, .anchor = anchor::bottom, .z = nameTag, .tag = nameTag});
    nameLabel_ = plate_->add(getRichLabel(showName ? nameMarkup(name, nameColor, nameOutline) : ""),
                             {.z = nameLabelTag, .tag = nameLabelTag});
    layOutPlate();
    // Needs the plate and the name label made above, as it adds the icon to the one and then lays
    // out both.
    if (showName) updateVipTitle(vipLevel);
    updateRoleTitle(title);
    confLabel_ = add(getRichLabel(""),
                     {.at = {width() / 2, guildY}, .anchor = anchor::bottom, .z = confNameTag, .tag = confNameTag});
}

void GameRole::setConfName(std::string_view name) {
    // An unchanged name leaves the label alone, which spares parsing the same markup again.
    if (name == confName_) return;
    confName_ = name;
    confLabel_->setString(name.empty() ? "" : nameMarkup(name, nameColor, guildOutline));
}

void GameRole::updateNameColor(Rgb color) {
    nameLabel_->setString(nameMarkup(actionName, color, nameOutline));
    layOutPlate();
}

void GameRole::updateRoleTitle(int title) {
    removeTagged(titleTag);
    // Title 0 only takes the old one off.
    if (title == 0) return;
    add(getSprite(fmt::format("title/{}", title)),
        {.at = {width() / 2, titleY}, .anchor = anchor::bottom, .z = titleTag, .tag = titleTag});
}

void GameRole::updateVipTitle(int vipLevel) {
    const int tier = vipTier(vipLevel);
    Sprite* icon = tier == 0 ? nullptr : getSprite(fmt::format("npic/vip_{}", tier));
    if (!icon) return;
    // The old icon goes only once its successor has been loaded.
    discard(vipIcon_);
    vipIcon_ = plate_->add(icon, {.at = icon->size().center(), .tag = vipIconTag});
    layOutPlate();
}

void GameRole::layOutPlate() {
    // An icon 16 wide and a name 40 wide give a plate 56 wide with the name at 16. The plate hangs
    // by its bottom centre, so the pair stays centred on the role.
    const Size icon = sizeOf(vipIcon_);
    nameLabel_->setPosition({icon.width, 0});
    plate_->setSize({icon.width + nameLabel_->width(), vipIcon_ ? icon.height : plateHeight});
}

void GameRole::delHp(int kind, int32_t value, int blinkEffect) {
    changeActionGroupsColor(hitColor);
    setBeAttackBlink(blinkEffect);
    // Overwritten by each hit, not summed.
    delHpNum = value;
    delType = kind;
    takeHit({kind, value, blinkEffect}, digitStrip(7));
}

void GameRole::addExp(int32_t amount) {
    // The number shown is the amount gained, not the new total.
    showAttck(FloatingNumber::experienceKind, amount, "action/role_mp", true);
    exp = saturatedSum(exp, amount);
}

void GameRole::playLevelUp() {
    GameEffectCache::playCartoon_Recycle(
        this, levelUpEffect,
        {.tag = levelUpTag, .frameDelay = 0.2f, .at = {width() / 2 + 50, frameSize().height / 2}, .scale = 2});
}

void GameRole::setActionPlayStatus() {
    // A role that has been taken out of the scene no longer reports its attack steps.
    if (onAttackStep && parent()) onAttackStep(*this);
}

}  // namespace nimbo
