#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "world/MapInfo.h"
#include "world/WorldConcern.h"
#include "world/map/MapData.h"

namespace nimbo {

class BuffPacket;
class GameLoading;
class GameMap;
class GameRole;
class GameSpriteManage;

/// The road onto a map: the switch and its reply, the map's data, the six loading sections behind the loading screen,
/// and the exits that lead to the next switch. It builds and takes down the map, the actors' layer, the own role and
/// pet, the HUD and the instance panel.
class MapLoader : public WorldConcern {
public:
    /// Where the own role stands in an exit.
    static constexpr int exitHalfWidth = 30, exitHalfHeight = 40;

    explicit MapLoader(GameWorld& world);

    /// Null before the first switch reply.
    const MapInfoStruct* current() const { return current_ ? &*current_ : nullptr; }
    const std::vector<MemberOfMapExit>& getMapExit() const { return exits_; }
    const std::vector<DynamicObject>& getDynamicObjectZero() const { return behindTiles_; }
    const std::vector<DynamicObject>& getDynamicObjectTwo() const { return beforeTiles_; }
    const std::vector<DynamicObject>& getDynamicObjectFour() const { return aboveActors_; }

    /// In points; 0 before the first map is built.
    int16_t mapWidth = 0, mapHeight = 0;
    uint8_t mapTile = 0;

    // The loading and reconnect screens.
    void setLoading();
    void removeLoading();
    bool isLoading() const;
    void setLoadingRatio(int percent);
    void setLoadingStr(std::string_view text);
    void setReconnecting();
    void removeReconnecting();
    bool isReconnecting() const;

    /// Asks for the switch through the first exit that the own role stands in, unless one is under way or a map loads.
    void cutMap();
    bool isCutMap() const;
    /// The server refused the switch: exits work again.
    void switchRefused();

    /// Scrolls the view of the map and the scenery above the actors.
    void MapMove(int dx, int dy);
    /// Centres the view on the own role.
    void setMapXY();

    void petInit();
    void petClear();
    void convoyInit();
    void convoyClear();
    void forGuiInit();
    void forGuiClear();
    void forGuiExtClear();
    void mapClear();
    void spriteClear();
    void forEffectClear();
    void forTouchControlInit();
    void forTouchControlClear();
    void clearDynamicObjectDate();
    /// The other players of the map.
    void clearMemory_Player();

    /// The map's records: the map itself, its exits and scenery effects, its monsters, NPCs, collectables and players.
    void clearMemory() override;

private:
    struct Monsters;
    struct MapPage;
    struct MapExits;

    void onGetRequestSwitchCallBack(const MapInfoStruct& next);
    void onGetRequestDataCallBack(const MapPage& page);
    void onGetMapExitsCallBack(const MapExits& reply);
    void keepMonsters(const Monsters& monsters);
    void pageCutShort();
    void switchCutShort();

    void takeDown();
    void runSection(int section);
    void unpackNextSheet();
    void oneSectionLoading0();
    void oneSectionLoading1();
    void oneSectionLoading2();
    void oneSectionLoading3();
    void oneSectionLoading4();
    void oneSectionLoading5();
    void mapInit();
    void spriteInit();
    void exportInit(const GameMap& map);
    void forEventDuplicateInit(int8_t mapType);
    void forEventDuplicateClear(int8_t mapType);
    void forEffectInit();
    const MemberOfMapExit* exitAtOwnRole() const;
    static GameSpriteManage* spriteManager();
    static GameRole* ownRole();
    GameLoading* loading() const;

    std::optional<MapInfoStruct> current_;
    /// What the map showed the last time, unpacked a sheet a frame while it loads.
    std::vector<int> sheetsToUnpack_;
    /// A frame that ran a loading section has its hands full: it unpacks no sheet.
    bool sectionRan_ = false;
    std::vector<MemberOfMapExit> exits_;
    std::vector<DynamicObject> behindTiles_;
    std::vector<DynamicObject> beforeTiles_;
    std::vector<DynamicObject> aboveActors_;
    /// The first data page of this switch has not come yet; a second one builds nothing.
    bool awaitingFirstPage_ = false;
    /// The first page came cut short once on this map and was asked for again.
    bool firstPageAskedAgain_ = false;
    /// The first map's switch came cut short once and was asked for again; a second one cut short ends the entry.
    bool firstSwitchAskedAgain_ = false;
};

/// The way in to the current map's loader, or null outside the world.
MapLoader* mapLoader();

}  // namespace nimbo
