#include "core/util/CSVFile.h"
#include "engine/draw/Caches.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/services/UserDefaults.h"
#include "engine/services/Value.h"
#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"

// The pack's tables as their readers take them: property lists (the sprite sheets' frames and the particles'
// settings among them), JSON, the CSV tables and the user defaults. The first byte chooses the reader.

namespace nimbo::fuzz {
namespace {

/// Every value that a reader could ask of the tree.
void walk(const Value& value, int depth = 0) {
    value.asInt();
    value.asInt64();
    value.asDouble();
    value.asBool();
    value.asString();
    if (depth > 64) return;
    if (value.isArray()) {
        for (const Value& item : value.items()) walk(item, depth + 1);
        value.at(value.items().size());
    }
    if (value.isDictionary()) {
        for (const auto& [key, item] : value.entries()) walk(item, depth + 1);
        value["frames"];
    }
}

void readCsv(Town& town, std::string_view text) {
    const std::string path = town.writeFile("fuzz/table.csv", text);
    CSVFile table;
    if (!table.Open(CSVFile::Mode::read, path)) return;
    // The columns that the skill tables are read by, and one that none has.
    for (int rows = 0; rows < 4096 && table.CSVReadNextRow(); ++rows) {
        int32_t number = 0;
        int16_t small = 0;
        std::string word;
        for (std::string_view name : {"id", "name", "level", "icon", "sound", "none"}) {
            table.FindField(name);
            table.CSVRead(name, number);
            table.CSVRead(name, small);
            table.CSVRead(name, word);
        }
    }
    CSVFile::RowParse(text);
}

void readSheet(Town& town, std::string_view text) {
    const std::string path = town.writeFile("fuzz/sheet.plist", text);
    static const TexturePtr picture = textureCache().load("ncontrolPanel/controlPanel@2x.png");
    frameCache().addSheet(path, picture);
    frameCache().dropSheet(path);
}

/// On stage for a few frames, drawn.
void readParticles(Town& town, std::string_view text) {
    static const TexturePtr picture = textureCache().load("effect/particle_00@2x.png");
    auto* sparks = town.scene().add(make<ParticleEmitter>(parsePropertyList(text), picture), {.at = {240, 160}});
    town.step(4);
    town.engine().render();
    town.scene().remove(sparks);
}

void readDefaults(Town& town, std::string_view text) {
    const UserDefaults defaults(town.writeFile("fuzz/defaults.json", text));
    defaults.getBool("kUserDefaultKey_FirstInstall");
    defaults.getInt("volume");
    defaults.getString("volume");
}

const Registered tables(
    "tables",
    [](std::span<const uint8_t> input) {
        if (input.empty()) return;
        Town& town = Town::stage();
        const std::string_view text(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
        switch (input[0] % 6) {
            case 0: walk(parsePropertyList(text)); break;
            case 1: walk(parseJson(text)); break;
            case 2: readCsv(town, text); break;
            case 3: readSheet(town, text); break;
            case 4: readParticles(town, text); break;
            case 5: readDefaults(town, text); break;
        }
    },
    [] { Town::stage(); });

}  // namespace
}  // namespace nimbo::fuzz
