#pragma once

#include <optional>

#include "support/engine/EngineTest.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"
#include "windows/WindowFrame.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {

/// Closes every window left open as the player would: a tap beside one that closes so, else the close button of the
/// one on top.
inline void closeEveryWindow(EngineTest& test) {
    for (int tries = 0; tries < 64 && windowContainer(); ++tries) {
        const auto tapBeside =
            std::ranges::find_if(windowRows(), [](const WindowRow& row) { return row.closeTap && findWindow(row.id); });
        WindowFrame* frame = nullptr;
        for (WindowFrame* each : findAll<WindowFrame>(windowContainer())) {
            if (each->closeButton()) frame = each;
        }
        if (tapBeside != windowRows().end()) {
            test.tap(*tapBeside->closeTap);
        } else if (frame) {
            test.tap(frame->closeButton());
        } else {
            break;
        }
        test.wait(0.5f);
    }
}

}  // namespace nimbo
