#include "app/Wiring.h"

namespace nimbo {

void wireGame() {}

}  // namespace nimbo
