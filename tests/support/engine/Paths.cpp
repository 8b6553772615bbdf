/*
 * Wraps the directory macros in functions, so that callers get plain strings.
 */
#include "support/engine/Paths.h"

namespace nimbo {

std::string packDirectory() {
    return PACK_DIRECTORY;
}

std::string screensDirectory() {
    return SCREENS_DIRECTORY;
}

std::string catalogueDirectory() {
    return CATALOGUE_DIRECTORY;
}

}  // namespace nimbo
