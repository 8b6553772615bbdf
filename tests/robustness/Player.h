#pragma once

#include <optional>
#include <string>

#include "support/engine/EngineTest.h"
#include "support/game/WindowRows.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/WindowFrame.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

/// Closes every window left open as the player would: a tap beside one that closes so, else the close button of the
/// one on top, in the container or over it, as the dialogue of an NPC is.
inline void closeEveryWindow(EngineTest& test) {
    static const std::string closeCross = npic(1055);
    for (int tries = 0; tries < 64; ++tries) {
        const auto tapBeside =
            std::ranges::find_if(windowRows(), [](const WindowRow& row) { return row.closeTap && findWindow(row.id); });
        // The cross on top, of a window or of a dialog inside one.
        SkButton* close = nullptr;
        for (Sprite* cross : findSprites(closeCross)) {
            auto* button = enclosing<SkButton>(cross);
            if (button && (enclosing<GameOtherGui>(button) || enclosing<WindowFrame>(button))) close = button;
        }
        if (tapBeside != windowRows().end()) {
            test.tap(*tapBeside->closeTap);
        } else if (close) {
            test.tap(close);
        } else {
            break;
        }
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
