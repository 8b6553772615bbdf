#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/engine/EngineTest.h"
#include "support/game/WindowRows.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/WindowFrame.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

/// The close crosses of the windows, and of the dialogs in them or over them as the dialogue of an NPC is, top first.
inline std::vector<Weak<SkButton>> closeCrosses() {
    static const std::string cross = npic(1055);
    std::vector<Weak<SkButton>> found;
    for (Sprite* picture : findSprites(cross)) {
        auto* button = enclosing<SkButton>(picture);
        if (button && (enclosing<GameOtherGui>(button) || enclosing<WindowFrame>(button))) found.emplace_back(button);
    }
    std::ranges::reverse(found);
    return found;
}

/// Closes every window left open as the player would: a tap beside one that closes so, else the cross on top; where
/// that takes no tap, as under a dialog that asks for its touches first, the next one down; and last the control by
/// which a window closes itself.
inline void closeEveryWindow(EngineTest& test) {
    // The first open window that closes by a control of its own just now.
    const auto ownCloseControl = []() -> Node* {
        for (const WindowRow& row : windowRows()) {
            WorldWindow* window = row.closeControl ? findRow(row) : nullptr;
            if (Node* control = window ? row.closeControl(*window) : nullptr) return control;
        }
        return nullptr;
    };
    // Damaged replies may have piled up hundreds of dialogs, each of which takes its tap.
    for (int tries = 0; tries < 1000; ++tries) {
        const auto tapBeside =
            std::ranges::find_if(windowRows(), [](const WindowRow& row) { return row.closeTap && findRow(row); });
        if (tapBeside != windowRows().end()) {
            test.tap(*tapBeside->closeTap);
            test.wait(0.5f);
            continue;
        }
        bool closed = false;
        for (Weak<SkButton>& cross : closeCrosses()) {
            const size_t before = closeCrosses().size();
            if (!cross || !cross->shown()) continue;
            // A window that slides in from off the screen is closed once its cross has come on to it.
            std::ignore =
                test.waitUntil([&] { return !cross || !shownPart(*cross).intersection(screenArea()).empty(); }, 1);
            if (!cross) continue;
            test.tap(Spot::shownPartOf(cross.get()));
            test.wait(0.4f);
            if (closeCrosses().size() >= before) test.wait(0.6f);  // some slide away first
            if (closeCrosses().size() < before) {
                closed = true;
                break;
            }
        }
        if (closed) continue;
        // Where no cross is left to close a window, its own way out: the gift box's button, the end of a run.
        Node* control = ownCloseControl();
        if (!control) break;
        test.tap(control);
        test.wait(0.5f);
    }
}

/// The tags of the windows in the container, bottom first.
inline std::string windowsLeft() {
    std::string tags;
    if (GameOtherGui* container = windowContainer()) {
        for (Node* child : container->children()) {
            if (dynamic_cast<WorldWindow*>(child)) tags += std::to_string(child->tag()) + " ";
        }
    }
    return tags;
}

}  // namespace nimbo
