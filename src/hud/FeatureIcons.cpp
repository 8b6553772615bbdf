/*
 * Turns a feature's number into an icon and a press on that icon into an action. A static table
 * indexed by the number gives the picture, the flags and the handler; the icon builder wires its
 * button to pressFeature, which checks the flags and runs the handler. Which features are open is
 * kept apart from it, in FeatureIconTable, and pressFeature does not consult that. The count,
 * badge and effect of a built icon are found again by child tag, so these functions need no more
 * than the icon or its button.
 */
#include "hud/FeatureIcons.h"

#include <array>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/GameControlPanel.h"
#include "hud/HudWorld.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GamePopUp.h"
#include "windows/Asking.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

// The numbers serve as tags and as drawing order, so the effect lies over the button and the
// number over its badge. GameControlPanel::updateTime reads children 0 and 1 of the gift icon by
// plain number, so a renumbering has to reach there too.
enum IconChild { buttonTag = 0, effectTag = 1, badgeTag = 2, numberTag = 3 };

constexpr int32_t businessmanNpc = 1057;
constexpr int shopOfMall = 10;
constexpr int badgeLimit = 99;
constexpr Size lowerIconSize{42, 50};

// Single bits, so that a row can join them with |. The next flag would have to be 4.
enum Flags : unsigned { plain = 0, hidesBadge = 1, waitsForCartoon = 2 };

// A handler asks the server only for a window that opened: one that is not built leaves the game as it was. What a
// window asks for when it opens is its own, in its descriptor; the table keeps what belongs to the icon.

struct Feature {
    const char* name;
    // Goes into the file name: 45 becomes "csi_45", with "csi_45_2" as the grey look where there
    // is one.
    int8_t picture;
    unsigned flags = plain;
    std::function<void()> open;  ///< Empty for a feature without a handler.
};

// The lower left corner of a 480 by 320 sheet centred in the window: (160, 80) for a window of 800
// by 480. The table calls it inside a handler, so the size is the one at the moment of the press.
Point sheetCorner() {
    const Size screen = windowSize();
    return {(screen.width - 480) / 2, (screen.height - 320) / 2};
}

// The hook may be unset, and calling an empty std::function throws, hence the test.
void clear(HudWorld::Counter counter) {
    if (hudWorld().clearCounter) hudWorld().clearCounter(counter);
}

/// Every quest, with the finished ones first in view.
constexpr TaskFocus everyQuest{.type = -1, .id = -1, .isFinished = 1, .fuc = true};

/// Opens what a player opens from the icon, asking the server for what it shows.
std::function<void()> opens(WorldWindow* (*open)()) {
    // The opener is a plain function pointer, copied into the handler. Lambdas in the table
    // convert to it only as long as they capture nothing.
    return [open] { askOnOpening(open()); };
}

/// The same, and the icon's count goes once the window is open.
std::function<void()> opens(WorldWindow* (*open)(), HudWorld::Counter counter) {
    return [open, counter] {
        // When askOnOpening answers false the count stays, so the player is still told of what he
        // has not seen.
        if (askOnOpening(open())) clear(counter);
    };
}

// A row's place is its feature number, so the rows must keep the order of the constants in
// namespace feature: row 16 is skill, with picture 43. Insert a row only together with a new
// constant and a new count. Too few rows would still compile and leave null names at the end, from
// which feature::name would build a string.
const std::array<Feature, feature::count>& features() {
    using Counter = HudWorld::Counter;
    // Built on the first call and kept from then on; callers may hold references into it.
    static const std::array<Feature, feature::count> table{{
        {"CIDTYPE_MORE", 38, plain, [] { GameControlPanel::showMorePanel(); }},
        {"CIDTYPE_ROLE", 44, plain, opens([] { return gotoPortrait(sheetCorner(), 0); })},
        {"CIDTYPE_TASK", 25, hidesBadge | waitsForCartoon,
         opens([] { return gotoTask(everyQuest); }, Counter::mission)},
        {"CIDTYPE_GIFTBOX", 8, plain, opens([] { return gotoGifiBox(); })},
        {"CIDTYPE_DAILY", 36, hidesBadge, opens([] { return gotoDailyActivity(); }, Counter::activity)},
        {"CIDTYPE_MAIL", 0, plain, opens([] { return gotoMail(); })},
        {"CIDTYPE_REPUTATIONSHOP", 34, plain, opens([] { return gotoReputationShop(); })},
        {"CIDTYPE_EXCHANGE", 35, plain, opens([] { return gotoExchange(0); })},
        {"CIDTYPE_BANK", 32, plain, opens([] { return gotoBank(); })},
        {"CIDTYPE_BUSINESSMAN", 39, plain, [] { askAndWait(msg::merchantView, businessmanNpc, 1); }},
        {"CIDTYPE_SHOPINGMALL", 3, waitsForCartoon, [] { askAndWait(msg::shopView, shopOfMall); }},
        {"CIDTYPE_HANG", 27, hidesBadge, opens([] { return gotoHangs(); }, Counter::hangMachine)},
        {"CIDTYPE_OPTIONS", 14, plain, opens([] { return gotoGameOption(); })},
        {"CIDTYPE_RECHARGEGIFT", 19, plain, opens([] { return gotoRechargeGift(); })},
        {"CIDTYPE_VIPRECHARGE", 28, plain, opens([] { return gotoVip(1); })},
        {"CIDTYPE_VIP", 28},
        {"CIDTYPE_SKILL", 43, hidesBadge | waitsForCartoon, opens([] { return gotoSkill(); }, Counter::skill)},
        {"CIDTYPE_PET", 6, hidesBadge | waitsForCartoon, opens([] { return gotoPetBook(0); })},
        {"CIDTYPE_COMPOUNDTYPE", 45, hidesBadge | waitsForCartoon, opens([] { return gotoReinforcement(0); })},
        {"CIDTYPE_SOCIAL", 24, hidesBadge | waitsForCartoon, opens([] { return gotoSocial(0); })},
        {"CIDTYPE_WINGS", 10, hidesBadge | waitsForCartoon, opens([] { return gotoWings(); })},
        {"CIDTYPE_GEMSTONE", 16, hidesBadge, opens([] { return gotoGemstone(0); })},
        {"CIDTYPE_WELFARE", 49, plain, opens([] { return gotoRewardRecieve(0); })},
        {"CIDTYPE_LUCKYBOX", 22, hidesBadge, opens([] { return gotoLuckybox(); })},
        {"CIDTYPE_MULTIDUPLICATE", 7, plain, opens([] { return gotoMultiDuplicate(); })},
        {"CIDTYPE_COLOSSEUM", 33, plain, opens([] { return gotoColosseum(); })},
        {"CIDTYPE_CHALLENGE", 46, plain, opens([] { return gotoChallenge(); })},
        {"CIDTYPE_PETLOTTERY", 29, plain, opens([] { return gotoPetLottery(); })},
        {"CIDTYPE_SOULSTAR", 31, waitsForCartoon, opens([] { return gotoSoulStar(); })},
        {"CIDTYPE_EXCHANGESLIVER", 47, plain, opens([] { return gotoExchangeSliver(); })},
        {"CIDTYPE_DAILYSCHEDULE", 26, plain, opens([] { return gotoDailySchedule(); })},
        {"CIDTYPE_WELFARE", 49},
        {"CIDTYPE_RANKING", 50, plain, opens([] { return gotoRanking(); })},
        // A member of a guild sees his guild; anyone else the list of guilds to join.
        {"CIDTYPE_UNION", 12, plain, opens([] { return gotoConsortia(); })},
        {"CIDTYPE_ARENA", 52, plain, [] { askAndWait(msg::arenaList, &GameApp::send_Instance_Arena_List); }},
        {"CIDTYPE_HITMONEY", 51, plain, opens([] { return gotoInstanceGold(); })},
        {"CIDTYPE_GETGEM", 53, plain, opens([] { return gotoLdStoneView(); })},
        {"CIDTYPE_DRAGONTOWER", 54, plain, opens([] { return gotoDragonTower(); })},
    }};
    return table;
}

/// The class of a feature's picture, which the server's records carry.
int8_t groupOf(int picture) {
    // Takes the picture and not the feature number: mail has picture 0 and gets 0, options has
    // picture 14 and gets 2, and the More icon with picture 38 falls through to 3.
    if (picture == 1 || picture == 2) return 1;
    if (picture == 0 || (picture >= 3 && picture <= 5) || picture == 10) return 0;
    if (picture == 9 || (picture >= 11 && picture <= 14)) return 2;
    return 3;
}

/// The icons of the lower panel have a locked look and a fixed size.
bool hasLockedLook(int id) {
    return id == feature::skill || id == feature::pet || id == feature::compound || id == feature::gemstone ||
           id == feature::social || id == feature::guild;
}

// Role and task take the lower size without having a grey picture, so the two questions are kept
// apart.
bool hasLowerSize(int id) {
    return hasLockedLook(id) || id == feature::role || id == feature::task;
}

// Feature numbers, not pictures. Each must be below feature::count, because controlerIconMapInit
// indexes the table with them unchecked.
constexpr std::array<int8_t, 13> defaultFeatures{0, 1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15, 22};

}  // namespace

namespace feature {

std::optional<int> picture(int id) {
    // Must come before the lookup, since operator[] of std::array checks no range.
    if (!known(id)) return std::nullopt;
    return features()[id].picture;
}

std::string name(int id) {
    return known(id) ? features()[id].name : std::string();
}

}  // namespace feature

void FeatureIconTable::controlerIconMapInit() {
    for (int8_t id : defaultFeatures) {
        const int8_t picture = features()[id].picture;
        // try_emplace leaves an entry that is already there untouched, so a second call changes
        // nothing and a feature that was closed stays closed. The entries made here have no
        // position.
        icons_.try_emplace(id, ControlerPanel_Icon{.imageNo = picture,
                                                   .iconId = id,
                                                   .isOpen = true,
                                                   .name = feature::name(id),
                                                   .group = groupOf(picture)});
    }
}

void FeatureIconTable::addControlerIconItem(const ControlerPanel_Icon& icon) {
    if (!feature::known(icon.iconId)) return;
    if (auto found = icons_.find(icon.iconId); found != icons_.end()) {
        // The argument's name, picture and position are dropped here. That lets updateTime close
        // or open the gift box with a record that holds just the id and the flag.
        found->second.isOpen = icon.isOpen;
        return;
    }
    ControlerPanel_Icon added = icon;
    // A later arrival gets class 3 whatever its record says; groupOf is applied to the defaults
    // alone.
    added.group = 3;
    icons_.emplace(icon.iconId, added);
}

// A closed feature and one without an entry give the same answer; getFromMap tells them apart.
bool FeatureIconTable::iconIsOpen(int id) const {
    const ControlerPanel_Icon* icon = getFromMap(id);
    return icon && icon->isOpen;
}

const ControlerPanel_Icon* FeatureIconTable::getFromMap(int id) const {
    // Has to precede the cast: 256 would narrow to 0 and find the More icon. The pointer returned
    // stays good until the map is cleared, as a std::map does not move its entries when others are
    // added.
    if (!feature::known(id)) return nullptr;
    const auto found = icons_.find(static_cast<int8_t>(id));
    return found == icons_.end() ? nullptr : &found->second;
}

Point FeatureIconTable::getControlerIconPosition(int id) const {
    // These sit in the More panel, which opens from the More icon.
    const bool inMorePanel = id == feature::reputationShop || id == feature::exchange || id == feature::bank ||
                             id == feature::options || id == feature::petLottery;
    const ControlerPanel_Icon* icon = getFromMap(inMorePanel ? feature::more : id);
    // The origin means no entry or an entry without a place, as the defaults are.
    return icon ? icon->position : Point{};
}

Point FeatureIconTable::getFunctionPosXYPosition(int slot) const {
    // Slots are narrowed the same way in setFunctionPosition, so they must fit into int8_t to stay
    // distinct.
    const auto found = positions_.find(static_cast<int8_t>(slot));
    return found == positions_.end() ? Point{} : found->second;
}

// The tests that can refuse a press come before anything changes, so a refused press leaves the
// badge as it was. The sender may be null, as it is by default.
void pressFeature(int id, SkButton* sender) {
    if (!feature::known(id)) return;
    const Feature& feature = features()[id];
    if (!feature.open) return;
    if ((feature.flags & waitsForCartoon) && hudWorld().asks(hudWorld().cartoonPlaying)) return;
    // Hides the marks on screen only; the count itself is cleared by handlers that were given a
    // counter. It is done first, so the sender is not touched after the handler has run.
    if (feature.flags & hidesBadge) setIconEffectPlayed(sender, false);
    feature.open();
}

Node* getSkButtonWithIcon(int id, int touchPriority, bool showEffect, int effectId, bool disabled) {
    const std::optional<int> picture = feature::picture(id);
    if (!picture) return nullptr;
    const std::string normal = HD_PNG(fmt::format("csi_{}", *picture));
    // Looked up just to learn whether the picture exists, before a button is built on it.
    if (!getSpriteWithFileNameFromCache(normal)) return nullptr;

    SkButton* button = getButtonFromSpriteFrameCache(
        {.normal = normal,
         .disabled = hasLockedLook(id) ? HD_PNG(fmt::format("csi_{}_2", *picture)) : std::string(),
         .priority = touchPriority});
    // The button holds this handler, so it refers to itself weakly; if it is gone, pressFeature
    // gets null.
    button->onClick = [id, weak = Weak<SkButton>(button)] { pressFeature(id, weak.get()); };
    // A grey icon stands for a feature that the server has not opened yet, and says so when tapped.
    button->onDisabledClick = [] { GamePopUp::notice(text::featureNotOpen); };
    // Comes before the holder is made, because the holder copies the button's size and the badge
    // is placed by it.
    if (hasLowerSize(id)) button->setSize(lowerIconSize);

    auto* icon = make<Node>();
    icon->setSize(button->size());
    icon->add(button, {.at = icon->size().center(), .z = buttonTag, .tag = buttonTag});
    button->setDisable(disabled);
    if (Sprite* effect = GameEffectCache::playCartoon_UnRecycle(icon, effectId, {.tag = effectTag})) {
        // The effect is created even when it is not wanted yet, so that later updates have only to
        // switch its visibility.
        effect->setVisible(showEffect);
    }
    Sprite* badge = getSpriteWithFileNameFromCache(HD_PNG("iconNumBg"));
    // The badge's centre, set so that its corner meets the icon's: in an icon of 42 by 50 a badge
    // of 16 by 16 is centred at (34, 42). The number shares that point.
    const Point corner = icon->size().at(anchor::topRight) - sizeOf(badge).center();
    icon->add(badge, {.at = corner, .z = badgeTag, .tag = badgeTag});
    showIf(badge, false);
    StripLabel* number = makeStripLabel("ncontrolPanel/digit02", "0", 10);
    icon->add(number, {.at = corner, .anchor = anchor::center, .z = numberTag, .tag = numberTag});
    showIf(number, false);
    return icon;
}

// Works on the holder that getSkButtonWithIcon returns, not on the button. A count of 0 hides
// effect, number and badge whatever the two flags say; 120 with both flags set shows all three and
// the text 99.
void updateIconButtonWithNum(Node* icon, int8_t count, bool showEffect, bool showBadge) {
    if (!icon) return;
    showIf(icon->child(effectTag), count != 0 && showEffect);
    auto* number = icon->childAs<StripLabel>(numberTag);
    if (number) {
        number->setText(std::to_string(std::min<int>(count, badgeLimit)));
        number->setVisible(count != 0 && showBadge);
    }
    // The badge follows the number, so neither stands alone; without a number node the badge is
    // hidden.
    showIf(icon->child(badgeTag), number && number->visible());
}

// Takes the button and goes up to its holder. With show set, all three appear whatever the count
// is, so to show a count use updateIconButtonWithNum.
void setIconEffectPlayed(Node* button, bool show) {
    Node* icon = button ? button->parent() : nullptr;
    if (!icon) return;
    for (int tag : {effectTag, badgeTag, numberTag}) showIf(icon->child(tag), show);
}

}  // namespace nimbo
