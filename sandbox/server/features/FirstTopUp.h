#pragma once

namespace sandbox {

class Session;

/// Pays the gifts that the first top-up window promises, once a player's first top-up is credited.
void payFirstTopUpGifts(Session& session);

}  // namespace sandbox
