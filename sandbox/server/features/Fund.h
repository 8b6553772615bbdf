#pragma once

#include <cstdint>

namespace sandbox {

class Session;

/// Whether a purchase of the fund (1621) names one of the fund's plans rather than the growth fund, whose ids never
/// meet.
bool isFundPlan(int16_t id);
/// Deposits the plan's gold, and sends the fund's view anew.
void deposit(Session& session, int16_t id);

}  // namespace sandbox
