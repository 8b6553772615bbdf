#pragma once

#include <cstdint>

#include "hud/worldmap/GameWorldMapExt.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Window.h"
#include "windows/WindowFrame.h"

namespace nimbo {

class CurrentMapPage;
class ScrollList;
class SkButton;
class TabBar;
class WindowFrame;

/// The map window. Its first tab shows the map the player is on, with the own role, NPCs, players, monsters and exits
/// marked, a list of the NPCs to walk or transfer to, and the line the player is on; touching the picture walks there.
/// Its second shows the world with its villages, each of which opens a pop-up to walk or transfer there.
class GameWorldMap : public Window, public SkLabelExtHTMLDelegate {
public:
    static constexpr Size frameSize = wideFrame;
    enum Tab { currentMap = 0, world = 1 };
    enum Tag { popupTag = 2, flagTag = 0 };

    GameWorldMap();

    void gameInit() override;
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    TabBar* tabs() const { return tabs_; }
    /// The map or world picture of the tab on show.
    Node* picture() const;
    ScrollList* npcList() const;
    /// The row of that NPC, or null.
    Node* npcRow(int16_t npcId) const;
    /// The line button, drawn once the lines are known.
    Node* lineButton() const;
    GameWorldMapExt* popup() const;
    int8_t circuitId() const { return circuitId_; }
    int32_t curSelectMapId() const { return curSelectMapId_; }
    const LineTable& lines() const { return lines_; }

    void onSelectSignCallback(int tab);
    void gotoVillage(int32_t mapId, Point at);
    /// Asks for a route to the map and walks it; nothing for the map the player is on.
    void autoGotoVillage(int32_t mapId);
    void quickGotoVillage(int32_t mapId);
    void quickGoToNPC(int16_t npcId);
    void onShowLinesCallBack();
    void closeMap() { close(); }

    void skLabelExtHTMLTouchedEnded(SkLabelExtHTML&, Node&, const CStringHTML& run) override;

private:
    void onGetCircuitInfoCallBack(const MapLines& reply);
    void makeCurrentMapPanel();
    void makeWorldMapPanel();
    void loadSwitchingCircuit();
    /// The first tab's page, while it is shown.
    CurrentMapPage* currentMapPage() const;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    Node* content_ = nullptr;
    /// The tab's page: a `CurrentMapPage` or a `WorldMapPage`.
    Weak<Node> page_;
    LineTable lines_;
    int8_t circuitId_ = 0;
    int32_t curSelectMapId_ = 0;
    bool touchOnPopup_ = false;
};

/// "{12,34}" as a point; (0, 0) for anything else.
Point pointFromString(std::string_view text);

}  // namespace nimbo
