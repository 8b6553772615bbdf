#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "platform/Singleton.h"

namespace nimbo {

class Node;
class SkButton;

/// The features that the control panel offers as icons, by their fixed numbers.
namespace feature {
inline constexpr int8_t more = 0, role = 1, task = 2, giftBox = 3, daily = 4, mail = 5, reputationShop = 6,
                        exchange = 7, bank = 8, businessman = 9, shoppingMall = 10, hang = 11, options = 12,
                        rechargeGift = 13, vipRecharge = 14, vip = 15, skill = 16, pet = 17, compound = 18, social = 19,
                        wings = 20, gemstone = 21, welfare = 22, luckyBox = 23, multiDuplicate = 24, colosseum = 25,
                        challenge = 26, petLottery = 27, soulStar = 28, exchangeSliver = 29, dailySchedule = 30,
                        welfareTwin = 31, ranking = 32, guild = 33, arena = 34, hitMoney = 35, getGem = 36,
                        dragonTower = 37;
inline constexpr int count = 38;

/// Whether the number names a feature; no other gets an icon or a handler.
constexpr bool known(int id) {
    return id >= 0 && id < count;
}
/// The picture that "csi_%d" is made from; empty for an unknown id.
std::optional<int> picture(int id);
/// "CIDTYPE_MORE"; empty for an unknown id.
std::string name(int id);
}  // namespace feature

/// One entry of the table of features that the server has opened for the player.
struct ControlerPanel_Icon {
    Point position;  ///< Where the server placed it; carried, not drawn.
    int8_t imageNo = 0;
    int8_t iconId = 0;
    bool isOpen = false;
    std::string name;
    int8_t group = 3;  ///< The picture's class; kept for the server's sake.

    bool operator==(const ControlerPanel_Icon&) const = default;
};

/// The table of open features, and the places of the upper icon panel. It lives for the whole process: a map switch
/// empties it, loading fills in the defaults, and the server's function-open messages add to it.
class FeatureIconTable : public Singleton<FeatureIconTable> {
public:
    /// The features that every player has; an id already present keeps its entry.
    void controlerIconMapInit();
    /// An id already present takes only the open flag of the argument. Unknown ids are refused.
    void addControlerIconItem(const ControlerPanel_Icon& icon);
    bool iconIsOpen(int id) const;
    const ControlerPanel_Icon* getFromMap(int id) const;
    const std::map<int8_t, ControlerPanel_Icon>& getControlerIconMap() const { return icons_; }
    /// Features that live in the More panel answer with the More icon's place.
    Point getControlerIconPosition(int id) const;
    void clearControlIconMap() { icons_.clear(); }

    /// The places of the upper icon panel, by slot; (0, 0) for a slot not yet laid out.
    Point getFunctionPosXYPosition(int slot) const;
    void setFunctionPosition(int slot, Point at) { positions_[static_cast<int8_t>(slot)] = at; }

private:
    std::map<int8_t, ControlerPanel_Icon> icons_;
    std::map<int8_t, Point> positions_;
};

inline FeatureIconTable& featureIcons() {
    return FeatureIconTable::getInstance();
}

/// The icon of a feature: the button (tag 0), its looping effect (1), the badge (2) and the number on it (3), in a
/// node of the button's size. Null for an unknown id or a missing picture. A press runs the feature's handler.
Node* getSkButtonWithIcon(int id, int touchPriority, bool showEffect, int effectId, bool disabled);
/// Counts of 100 and more show as 99. Nothing for null.
void updateIconButtonWithNum(Node* icon, int8_t count, bool showEffect, bool showBadge);
/// Shows or hides the effect, badge and number of the icon that holds the button.
void setIconEffectPlayed(Node* button, bool show);
/// Runs the feature's handler as a press on its icon would; nothing for a feature without one.
void pressFeature(int id, SkButton* sender = nullptr);

}  // namespace nimbo
