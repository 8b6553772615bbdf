#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "hud/worldmap/WorldMapRecords.h"

namespace nimbo {

class BuffPacket;
class GameWorldMap;
class ScrollList;
class SkButton;
class SkLabelExtHTML;

/// The line table: each line's index, and how busy it is.
using LineTable = std::map<int, int8_t>;

/// The small pop-ups of the world map: a village's, which walks or transfers there once the server has said that it
/// may be entered, and the list of the map's lines, from which the player changes line. Any touch beside its own
/// controls closes it.
class GameWorldMapExt : public Layer {
public:
    static constexpr int touchPriority = -131;
    enum Tag { villageTag = 0, textTag = 0, walkTag = 1, transferTag = 2, linesTag = 101 };
    /// Line status 3 is a line running as it should.
    static constexpr int8_t normalLine = 3;

    /// A line pop-up swallows the touches it closes on; a village pop-up lets them through to the map.
    explicit GameWorldMapExt(GameWorldMap& map, bool swallows);

    void makeOptionForm(Point at);
    void makeCircuitForm(Point at, LineTable lines);

    SkButton* villageButton(int tag) const;
    SkLabelExtHTML* villageText() const;
    ScrollList* lineList() const { return lines_; }

    void onSelectBtnCallBack(int tag);
    void onLineChosen(int line);
    bool touchBegan(const Touch& touch) override;

private:
    void onGetVillageInfoCallBack(const VillageInfo& village);
    Node* villageContent() const;

    GameWorldMap& map_;
    Node* base_ = nullptr;
    LineTable lineTable_;
    ScrollList* lines_ = nullptr;
};

}  // namespace nimbo
