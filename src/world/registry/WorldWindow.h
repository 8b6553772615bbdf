#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"
#include "widgets/TouchPriority.h"
#include "world/registry/WindowId.h"

namespace nimbo {

class BuffPacket;

/// The quest that the quest window opens on.
struct TaskFocus {
    int8_t type = 0;
    int32_t id = 0;
    int8_t isFinished = 0;
    bool fuc = false;
};

struct TreasureSpot {
    int32_t mapId = 0;
    int16_t title = 0;
    int16_t row = 0;
    int16_t col = 0;
};

/// What a goto tells the window it opens; each window reads the fields that concern it.
struct WindowArguments {
    Point at;
    int tab = 0;                      ///< The tab, page or kind to open on.
    int priority = priority::window;  ///< Of the controls of a window that opens over others.
    bool implant = false;             ///< The bag lies inside the character sheet.
    TaskFocus task;
    TreasureSpot treasure;
};

/// A feature window, as far as the world knows it.
class WorldWindow : public Layer {
public:
    /// Builds what the window shows. For most windows this follows entering the stage.
    virtual void gameInit() {}
    /// A goto found the window open: it stays, at the new point, and takes what of the new arguments concerns it. By
    /// default it shows what it showed, and the request or reply that follows the goto brings it up to date.
    virtual void reopen(const WindowArguments&) {}
    /// A reply that the world listens for on this window's behalf.
    virtual void receiveForwarded(BuffPacket&) {}
    /// The server named this window's screen while it was open.
    virtual void refresh() {}
    /// In the middle of a run of requests, during which the wait overlay stays up.
    virtual bool busy() const { return false; }

    /// What the registry last opened it with.
    const WindowArguments& openedWith() const { return openedWith_; }

private:
    friend WorldWindow* openWindow(WindowId id, const WindowArguments& arguments);

    WindowArguments openedWith_;
};

}  // namespace nimbo
