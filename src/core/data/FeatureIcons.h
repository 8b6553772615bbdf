#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace nimbo {

/// A feature that the HUD offers as an icon.
struct ControlerPanel_Icon {
    Point position;      ///< Where its icon was when the feature opened.
    int8_t imageNo = 0;  ///< Names the icon's frames, "csi_%d".
    int8_t iconId = 0;
    bool isOpen = false;
    std::string name;  ///< The feature's name in the text table.
    int8_t group = 3;  ///< A class of the picture; nothing reads it.
};

/// The features open to the player, by id, and the places of the upper icon panel.
class FeatureIcons {
public:
    static constexpr int featureCount = 38;

    /// The icon's record as a feature of that id starts; nothing for an id that is no feature.
    static std::optional<ControlerPanel_Icon> featureIcon(int8_t id, bool open = true);
    static bool isFeature(int id) { return id >= 0 && id < featureCount; }

    /// Adds the features that every player has.
    void controlerIconMapInit();
    /// A known id only has its open flag set.
    void addControlerIconItem(const ControlerPanel_Icon& icon);
    bool iconIsOpen(int8_t id) const;
    const ControlerPanel_Icon* getFromMap(int8_t id) const;
    const std::map<int8_t, ControlerPanel_Icon>& getControlerIconMap() const { return icons_; }
    /// The features reached through the More icon take its place.
    Point getControlerIconPosition(int8_t id) const;
    void clearControlIconMap() { icons_.clear(); }

    /// Filled by the HUD as it lays out its upper panel; (0, 0) for a slot it has not filled.
    Point getFunctionPosXYPosition(int slot) const;
    std::map<int8_t, Point> iconPositionMap;

private:
    std::map<int8_t, ControlerPanel_Icon> icons_;
};

}  // namespace nimbo
