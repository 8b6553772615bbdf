#include "equipment/EquipmentWindows.h"

#include "equipment/enhancement/Reinforcement.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

void registerEquipmentWindows() {
    WindowRegistry::getInstance().add({.id = WindowId::rein, .make = makeWindow<Reinforcement>});
}

}  // namespace nimbo
