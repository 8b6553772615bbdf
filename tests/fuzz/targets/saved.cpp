#include "core/storage/GameDataBase.h"
#include "core/update/GameResManager.h"
#include "core/util/SkBinData.h"
#include "fuzz/support/Target.h"
#include "fuzz/support/Town.h"

// The client's own files in its data directory, which another program or a damaged card may have changed: the
// settings, the record of the last log-in and the updater's record of the files it fetched; and a binary table image.
// The first byte chooses the file.

namespace nimbo::fuzz {
namespace {

const Registered saved(
    "saved",
    [](std::span<const uint8_t> input) {
        if (input.empty()) return;
        Town& town = Town::stage();
        const auto file = input.subspan(1);
        const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
        switch (input[0] % 4) {
            case 0:
                town.writeFile("option.bin", bytes);
                GameDataBase::getInstance().getOption();
                break;
            case 1:
                town.writeFile("loginsrv.bin", bytes);
                GameDataBase::getInstance().getService();
                break;
            case 2: {
                town.writeFile("version.bin", bytes);
                GameResManager& updater = GameResManager::getInstance();
                updater.readLocalVersionConfigureFile();
                updater.filterVersion();
                break;
            }
            case 3: SkBinData::LoadSkBinData(file); break;
        }
    },
    [] { Town::stage(); });

}  // namespace
}  // namespace nimbo::fuzz
