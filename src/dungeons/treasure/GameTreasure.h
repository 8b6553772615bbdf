#pragma once

#include <cstdint>
#include <optional>

#include "windows/Window.h"

namespace nimbo {

class SkButton;

/// Where a tile's marker stands on a picture of the whole map, from the picture's lower left corner, for a map of
/// `cols` x `rows` tiles. None for a map without tiles.
std::optional<Point> treasureMarkerAt(int32_t title, int cols, int rows, Size picture);

/// Where a treasure map's treasure lies: the map's picture with a marker on the treasure's tile, and the two ways
/// there, flying and walking. A tap on the window outside its buttons asks for the walk too.
class GameTreasure : public Window {
public:
    static constexpr int flyTag = 1, walkTag = 2;

    explicit GameTreasure(const WindowArguments& arguments);

    void gameInit() override;
    void touchEnded(const Touch& touch) override;

    const TreasureSpot& spot() const { return spot_; }
    SkButton* button(int tag) const;
    SkButton* closeButton() const { return close_; }
    /// Null without the map's picture.
    Node* mapPicture() const { return map_; }
    Node* marker() const { return marker_; }

private:
    void makeBasicTreasurePanel();
    void setTreasureLocationInMap();
    void onSelectBtnItemCallBack(int tag);
    void askForTheWay() const;

    TreasureSpot spot_;
    Node* holder_ = nullptr;
    Node* content_ = nullptr;
    Node* map_ = nullptr;
    Node* marker_ = nullptr;
    SkButton* fly_ = nullptr;
    SkButton* walk_ = nullptr;
    SkButton* close_ = nullptr;
    /// A tap that a button took is the button's alone.
    bool buttonTapped_ = false;
};

}  // namespace nimbo
