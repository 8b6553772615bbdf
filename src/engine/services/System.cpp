/*
 * Serves both calls from the current engine's setup; a message goes to the log when the setup has
 * no message box.
 */
#include "engine/services/System.h"

#include "engine/Engine.h"
#include "platform/Log.h"

namespace nimbo {

void showMessageBox(std::string_view title, std::string_view message) {
    if (const auto& show = Engine::current().setup().messageBox) {
        show(title, message);
    } else {
        logLine("message", "{}: {}", title, message);
    }
}

const std::string& systemLanguage() {
    return Engine::current().setup().language;
}

}  // namespace nimbo
