#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "sandbox/server/Frames.h"
#include "support/game/Messages.h"
#include "world/registry/WindowId.h"
#include "world/registry/WorldWindow.h"

namespace nimbo {

/// One registered window: what it is opened with, the replies that the server gives it when it opens, and those that
/// the world hands on to it.
struct WindowRow {
    WindowId id;
    std::vector<sandbox::Reply> samples;
    std::vector<sandbox::Reply> forwarded = {};
    WindowArguments arguments = {};
    /// Where the game opens it on a screen of that size, in points, for a window that does not place itself; the
    /// arguments' point where there is none.
    Point (*place)(Size screen) = nullptr;
    /// What the server answers to what a new tab asks for.
    std::vector<sandbox::Reply> tabAnswers = {};
    /// Where a tap closes a window that has no close button.
    std::optional<Point> closeTap = {};
    /// For a window that closes by a control of its own, which no frame holds or which stands in for a close button
    /// that a state of the window disables (a run of the prize ladder): that control, or null while the window's close
    /// button serves.
    Node* (*closeControl)(WorldWindow& window) = nullptr;
    /// Where the window has no control of its own, for a tap that must reach the map once it is closed.
    Point idleSpot = {240, 40};
    /// For a window that its goto opens outside the window container: that goto, and where the window then lies.
    WorldWindow* (*open)(const WindowArguments& arguments) = nullptr;
    WorldWindow* (*find)() = nullptr;
};

/// Opens the row's window as the game does: through its own goto where it has one, else through the registry.
WorldWindow* openRow(const WindowRow& row, const WindowArguments& arguments);
inline WorldWindow* openRow(const WindowRow& row) {
    return openRow(row, row.arguments);
}
/// Hands the row's forwarded replies to its window as the world would, while the window stays open.
void handOnForwarded(const WindowRow& row, const Weak<WorldWindow>& window);
/// The row's window, while it is open.
WorldWindow* findRow(const WindowRow& row);
/// Closes every window at once, those outside the container too, as a test clears up between two.
void clearWindows();

void PrintTo(const WindowRow& row, std::ostream* out);

/// Where the server's screens open the bag, right of the middle, and the shop or warehouse that it serves, left of it.
Point rightOfMiddle(Size screen);
Point leftOfBag(Size screen);

/// A feature's rows, which its test folder registers before `main` as a file `*Rows.cpp` of their own, as a feature
/// of the sandbox registers itself: `const WindowRows shopRows([] { return std::vector<WindowRow>{...}; });`.
class WindowRows {
public:
    explicit WindowRows(std::vector<WindowRow> (*rows)());
};

/// The rows of every feature, by window id: each walk over the registry takes them all.
const std::vector<WindowRow>& windowRows();

/// One instance panel, by the map type that the world mounts it on, and what the server pushes to it there.
struct PanelRow {
    int8_t mapType = 0;
    std::vector<sandbox::Reply> samples;
    /// The tap that takes the panel into its game, where it shows a start button first.
    std::optional<Point> startTap = {};
};

void PrintTo(const PanelRow& row, std::ostream* out);

/// A feature's panels, registered in its `*Rows.cpp` as its windows are: `const PanelRows eventPanels([] {...});`.
class PanelRows {
public:
    explicit PanelRows(std::vector<PanelRow> (*rows)());
};

/// The rows of every feature's panels, by map type: the walks over the windows go through them too.
const std::vector<PanelRow>& panelRows();

/// Sees every touch that reaches the map, and takes none from it.
class MapProbe : public Node {
public:
    MapProbe();
    bool touchBegan(const Touch&) override;
    int taps = 0;
};

/// The ids that have a handler now.
std::set<int> listenedIds();

}  // namespace nimbo
