#pragma once

#include "world/objects/ObjectConcern.h"

namespace nimbo {

/// Tells the server where the own role is, once a second from the moment a map stands until the next switch.
class PositionUpload : public ObjectConcern {
public:
    using ObjectConcern::ObjectConcern;

    void makeFTP(float interval);
    void clearFTP();
    void onSendUpload();

    void mapReady() override { makeFTP(1); }
    void mapLeaving() override { clearFTP(); }
    void worldLeft() override { clearFTP(); }
};

}  // namespace nimbo
