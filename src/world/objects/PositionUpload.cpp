/*
 * Runs a named repeating timer on the world; each tick sends the own role's doubled coordinates
 * and its direction, or nothing while there is no role.
 */
#include "world/objects/PositionUpload.h"

#include "core/requests/GameApp.h"
#include "world/actors/GameRole.h"

namespace nimbo {
namespace {

constexpr std::string_view uploadTimer = "position upload";

}  // namespace

void PositionUpload::makeFTP(float interval) {
    world().every(uploadTimer, interval, [this] { onSendUpload(); });
}

void PositionUpload::clearFTP() {
    world().stopTimer(uploadTimer);
}

void PositionUpload::onSendUpload() {
    const GameRole* own = role();
    if (!own) return;
    // A role at x 150 is sent as 300.
    GameApp::send_Request_Upload(static_cast<int16_t>(own->x * 2), static_cast<int16_t>(own->y * 2),
                                 static_cast<int8_t>(own->dir()), 0);
}

}  // namespace nimbo
