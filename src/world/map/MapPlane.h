#pragma once

#include <span>

#include "engine/scene/Node.h"
#include "world/map/MapData.h"

namespace nimbo {

/// A rectangle in map space: points from the map's top left corner, y downwards.
struct MapRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Touching edges count.
    constexpr bool overlaps(const MapRect& other) const {
        return x <= other.x + other.width && other.x <= x + width && y <= other.y + other.height &&
               other.y <= y + height;
    }
    constexpr bool operator==(const MapRect&) const = default;
};

/// What the ground and the scenery above the actors share: a surface as large as the map, moved under the window.
class MapPlane : public Node {
public:
    int mapWidth() const { return mapWidth_; }
    int mapHeight() const { return mapHeight_; }
    const MapRect& view() const { return view_; }
    /// Where a map point is on the screen.
    Point toScreen(int x, int y) const;

    /// Moves the view's origin, held so that a view of that size stays on the map.
    void upDataMapCoordinate(int x, int y, int width, int height);

protected:
    void setMapSize(int width, int height);
    MapRect wholeMap() const { return {0, 0, mapWidth_, mapHeight_}; }
    /// Replaces the surface with an empty one, placed for that view.
    Node& makeSurfaceLayer(const MapRect& view, int tag);
    /// Plays the effects in a new layer of the surface.
    void addEffectLayer(std::span<const DynamicObject> effects, int tag, bool scaled);
    /// The view has moved.
    virtual void upDataMap() = 0;

private:
    void setSurfaceLayer();

    int mapWidth_ = 0;
    int mapHeight_ = 0;
    MapRect view_;
    Node* surface_ = nullptr;
};

}  // namespace nimbo
