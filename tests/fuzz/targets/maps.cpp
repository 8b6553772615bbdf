#include "core/util/Strings.h"
#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"
#include "world/map/GameMap.h"
#include "world/map/MapData.h"

// A map file as a downloaded update leaves it in the data directory: read, built into its background, tile and scenery
// layers on stage, and drawn; and the array text that the map tools write.

namespace nimbo::fuzz {
namespace {

const Registered maps(
    "maps",
    [](std::span<const uint8_t> input) {
        if (input.empty()) return;
        Town& town = Town::stage();
        const std::string_view file(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
        if (input[0] % 2 == 1) {
            readMapDataText(file);
            return;
        }
        town.writeFile("mapData/77777@2x.dat", file);
        auto* map = town.scene().add(make<GameMap>());
        if (map->analyticMapDataOther("mapData/77777@2x.dat")) {
            map->analyticMap({.x = 0, .y = 0, .width = 480, .height = 320});
            for (int row = -1; row <= map->rows(); ++row) map->cell(row, map->cols() / 2);
            town.step();
            town.engine().render();
        }
        town.scene().remove(map);
        town.step();
    },
    [] { Town::stage(); });

}  // namespace
}  // namespace nimbo::fuzz
