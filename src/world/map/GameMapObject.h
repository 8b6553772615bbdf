#pragma once

#include <vector>

#include "world/map/MapPlane.h"

namespace nimbo {

class SceneryLayer;

/// The scenery and effects that stand in front of the actors. It is scrolled together with the map.
class GameMapObject : public MapPlane {
public:
    static constexpr int surfaceTag = 1;
    enum SurfaceTag { sceneryTag, effectsTag };

    /// Takes the map's size and its sky scenery.
    explicit GameMapObject(const MapData& map);
    ~GameMapObject() override;

    /// Builds the drawing. With `refresh` the scenery has sprites only while it is in view.
    void analyticMap(const MapRect& view, bool refresh = false);
    void analyticDynamicObject(std::span<const DynamicObject> effects);

protected:
    void upDataMap() override;

private:
    std::vector<SceneryItem> items_;
    bool refresh_ = false;
    SceneryLayer* scenery_ = nullptr;
};

}  // namespace nimbo
