#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Singleton.h"
#include "widgets/TouchPriority.h"

namespace nimbo {

class Node;
class Window;
class WorldWindow;
struct GoodsInfo;
struct sGoods;

/// The two pages of the VIP window.
enum class VipPage { privileges = 0, recharge = 1 };

/// What one feature makes for another that may not include it. The game fills them in as it is wired; a build without
/// the maker leaves them empty, and the caller then goes without.
struct FeatureSeams : Singleton<FeatureSeams> {
    /// The mall's buy dialog for one offer of a shop, for the caller to add to itself.
    std::function<Node*(const sGoods& offer, int32_t shopId)> mallBuyDialog;
    /// Another player's sheet, for the caller to add to itself; it asks for the player at once.
    std::function<Node*(int32_t playerId, int priority)> otherPlayerSheet;
    /// Opens the whisper window with a player over the opener.
    std::function<void(Window& opener, int32_t playerId, std::string_view name, int priority)> openWhisper;
    /// The VIP window, for a window to add to itself and then initialise: it draws its privileges, and that page from
    /// the next reply on. Its controls are one step more urgent than the host's. `openNestedVip` does all that.
    std::function<WorldWindow*(VipPage page, int hostPriority)> nestedVip;
};

inline FeatureSeams& featureSeams() {
    return FeatureSeams::getInstance();
}

/// Opens the VIP window over its host, at that z, on the page that the host names, and asks the server for what it
/// shows. A second opening gives the window that is open. Null in a build without the window.
WorldWindow* openNestedVip(Window& host, VipPage page, int hostPriority = priority::window, int z = 2);

/// The NPC shop, which buys what the bag beside it sells.
class OpenShop {
public:
    virtual int32_t getShopID() const = 0;

protected:
    ~OpenShop() = default;
};

/// A window that works on the item it is handed, as the enhancement window does on its tabs.
class TakesGoods {
public:
    virtual void sendGoodsToReinforcement(const GoodsInfo& item, int tab) = 0;

protected:
    ~TakesGoods() = default;
};

}  // namespace nimbo
