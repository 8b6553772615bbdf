#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/Texture.h"
#include "world/map/MapPlane.h"

namespace nimbo {

class Sprite;

/// Mirrors and turns a sprite about its centre by one of the eight transforms of the map and model files.
Sprite* setTranchar(Sprite* sprite, int transform);

/// The centre, on a surface with y up, of a transformed picture whose top left corner is at that map point.
Point changeCoordinate(Size picture, int x, int y, int transform, int mapHeight);

/// One list of scenery pictures. An item's z and tag are its place in the list; one without a picture is left out.
class SceneryLayer : public Node {
public:
    /// Shows the items that overlap `area`.
    SceneryLayer(std::span<const SceneryItem> items, const MapRect& map, const MapRect& area);

    /// Shows what has come into view and drops what has left it, looking only at the map's quarters in view.
    void upDataSceneItem(const MapRect& view);

private:
    struct Article {
        MapRect area;
        int transform = 0;
        int index = 0;
        TexturePtr texture;
    };
    struct Quadrant {
        MapRect area;
        std::vector<Article> articles;
    };

    void show(const Article& article);

    std::array<Quadrant, 4> quadrants_;
};

}  // namespace nimbo
