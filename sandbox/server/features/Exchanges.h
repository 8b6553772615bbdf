#pragma once

#include <cstdint>

#include "sandbox/server/Fields.h"

namespace sandbox {

class Session;

/// The pages of the shops that take goods or reputation for goods, by the shop code that asks for them: the exchange
/// shop's 30 to 35 (35 is also the dragon-tower shop), the reputation shop's 40 to 42.
bool isExchangePage(int32_t code);
Fields exchangePage(Session& session, int32_t code);
/// Takes what the offer asks from the bag, or the reputation, and gives the offer; tells the player either way.
void exchange(Session& session, int32_t code, int32_t offerId);

}  // namespace sandbox
