/*
 * Gathers the window and panel rows that features register through static objects, and opens,
 * finds, feeds and closes the windows they describe. A registration stores only a function
 * pointer; the first call of windowRows or panelRows runs those functions, sorts the rows and
 * keeps them, so a feature registered later is not seen. A row's own open and find take precedence
 * over the registry's.
 */
#include "support/game/WindowRows.h"

#include <algorithm>
#include <iterator>

#include "core/net/GameNetEngine.h"
#include "engine/input/Touch.h"
#include "windows/Window.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// Filled before `main`, and only read from then on.
std::vector<std::vector<WindowRow> (*)()>& features() {
    // Being local, the list is built on first use, so registering objects in other source files
    // can fill it whatever order their constructors run in.
    static std::vector<std::vector<WindowRow> (*)()> list;
    return list;
}

std::vector<std::vector<PanelRow> (*)()>& panelFeatures() {
    static std::vector<std::vector<PanelRow> (*)()> list;
    return list;
}

}  // namespace

void handOnForwarded(const WindowRow& row, const Weak<WorldWindow>& window) {
    for (const sandbox::Reply& reply : row.forwarded) {
        // Tested before each reply, since handling the one before may have closed the window.
        if (!window) return;
        BuffPacket packet(static_cast<MessageId>(reply.id), bytesOf(reply.payload));
        window->receiveForwarded(packet);
    }
}

void PrintTo(const PanelRow& row, std::ostream* out) {
    *out << "panel of map type " << int{row.mapType};
}

PanelRows::PanelRows(std::vector<PanelRow> (*rows)()) {
    panelFeatures().push_back(rows);
}

const std::vector<PanelRow>& panelRows() {
    static const std::vector<PanelRow> rows = [] {
        std::vector<PanelRow> all;
        for (const auto feature : panelFeatures()) std::ranges::move(feature(), std::back_inserter(all));
        std::ranges::sort(all, {}, &PanelRow::mapType);
        return all;
    }();
    return rows;
}

void PrintTo(const WindowRow& row, std::ostream* out) {
    *out << "window " << static_cast<int>(row.id);
}

WorldWindow* openRow(const WindowRow& row, const WindowArguments& arguments) {
    return row.open ? row.open(arguments) : openWindow(row.id, arguments);
}

WorldWindow* findRow(const WindowRow& row) {
    return row.find ? row.find() : findWindow(row.id);
}

void clearWindows() {
    otherGuiClear();
    for (const WindowRow& row : windowRows()) {
        // Rows without a find of their own are skipped here; the cast also gives null where find
        // returns nothing or a window that is no Window.
        if (auto* window = row.find ? dynamic_cast<Window*>(row.find()) : nullptr) window->close();
    }
}

Point rightOfMiddle(Size screen) {
    return {screen.width / 2, screen.height - 320};
}

Point leftOfBag(Size screen) {
    // On a 960 by 640 screen this is (244, 320).
    return {screen.width / 2 - 236, screen.height - 320};
}

WindowRows::WindowRows(std::vector<WindowRow> (*rows)()) {
    features().push_back(rows);
}

const std::vector<WindowRow>& windowRows() {
    static const std::vector<WindowRow> rows = [] {
        std::vector<WindowRow> all;
        for (const auto feature : features()) std::ranges::move(feature(), std::back_inserter(all));
        // Whatever order the linker gives the features, the walks go the same way.
        std::ranges::sort(all, {}, &WindowRow::id);
        return all;
    }();
    return rows;
}

MapProbe::MapProbe() {
    listenForTouches({.priority = priority::scene, .swallows = false});
}

bool MapProbe::touchBegan(const Touch&) {
    ++taps;
    return false;
}

std::set<int> listenedIds() {
    std::set<int> ids;
    // Probes 1000 to 2999 one by one; a handler for an id outside that range does not show in the
    // result.
    for (int id = 1000; id < 3000; ++id) {
        if (GameNetEngine::getInstance().hasListener(static_cast<MessageId>(id))) ids.insert(id);
    }
    return ids;
}

}  // namespace nimbo
