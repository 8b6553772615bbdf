#include "support/engine/Paths.h"

namespace nimbo {

std::string packDirectory() {
    return PACK_DIRECTORY;
}

std::string screensDirectory() {
    return SCREENS_DIRECTORY;
}

}  // namespace nimbo
