#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace nimbo {

class ScrollList;
class SkLabelExtHTMLDelegate;
struct MapInfoStruct;

/// The map window's first tab: the picture of the map the player is on, with the own role, NPCs, players, monsters
/// and exits marked and, once the lines are known, the line the player is on; beside it the list of the NPCs to walk
/// or transfer to. It goes whole when the other tab is chosen.
class CurrentMapPage : public Node {
public:
    enum Tag { mapPanelTag = 0, pictureTag = 1, npcPanelTag = 1, lineTag = 20 };

    struct Actions {
        /// The pin of an NPC's row.
        std::function<void(int16_t npcId)> goToNpc;
        /// Hears a tap on an NPC's name.
        SkLabelExtHTMLDelegate* names = nullptr;
        std::function<void()> showLines;
    };

    /// `info` is null where the map is not known: the panel stands empty.
    CurrentMapPage(Size size, const MapInfoStruct* info, Actions actions);

    Node& mapPanel() const { return *mapPanel_; }
    /// Null where the map is not known.
    Node* picture() const { return mapPanel_->child(pictureTag); }
    /// Null where there is no NPC on the map.
    ScrollList* npcList() const { return npcs_; }
    Node* npcRow(int16_t npcId) const;
    /// Null before the lines are known.
    Node* lineButton() const { return mapPanel_->child(lineTag); }
    /// The player is on that line: its button, which lists the lines, in place of the one shown.
    void showLine(int8_t circuitId);

private:
    void makeNpcList();
    void setMarkers();

    Actions actions_;
    Node* mapPanel_ = nullptr;
    ScrollList* npcs_ = nullptr;
    std::vector<int16_t> npcIds_;
};

/// The map window's second tab: the world with its villages, the one the player is in flagged. A village's button
/// calls `chooseVillage` with the map and the world point that it stands on.
class WorldMapPage : public Node {
public:
    WorldMapPage(Size size, std::function<void(int32_t mapId, Point at)> chooseVillage);

    /// The world's picture, which holds the villages' buttons and the flag.
    Node* picture() const;

private:
    void makeVillageButtons(int zone);

    std::function<void(int32_t, Point)> chooseVillage_;
    Node* panel_ = nullptr;
};

}  // namespace nimbo
