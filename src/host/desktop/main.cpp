/*
 * Runs the game on the desktop, from the command line to the exit status. After the options are
 * parsed, play prepares the directories, the crash handler, the window and the engine, then
 * repeats input, update, drawing, messages and pacing until the engine asks for the end. A
 * std::runtime_error from any of this travels up to main, which prints it and returns 1.
 */
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SDL_locale.h>
#include <unistd.h>

#include "app/AppDelegate.h"
#include "engine/scene/Stage.h"
#include "host/desktop/DesktopInput.h"
#include "host/desktop/DesktopOptions.h"
#include "host/desktop/DesktopWindow.h"
#include "host/machine/MachineBridge.h"
#include "platform/CrashHandler.h"
#include "platform/Log.h"

namespace nimbo {
namespace {

// Holds copies, because the engine's callback gets only views and the box is shown after it has
// returned.
struct Message {
    std::string title;
    std::string text;
};

/// Sleeps out what is left of each frame. Time that is lost is not made up for.
class FramePacer {
public:
    void wait(float interval) {
        due_ += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<float>(interval));
        // With 16 ms frames and the last one due at 100, the next is due at 116. At 110 this
        // sleeps 6 ms; at 140 the due time moves to 140 and the frame after it is due at 156, so
        // no burst of short frames follows a stall.
        due_ = std::max(due_, Steady::now());
        std::this_thread::sleep_until(due_);
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point due_ = Steady::now();
};

std::string preferredLanguage() {
    // SDL returns one allocated block, freed here as a whole. Its first entry is the most
    // preferred, and an entry with a null language ends the list, so both pointers are tested.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : EngineSetup().language;
}

void checkDirectories(const DesktopOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.resources, error)) {
        throw std::runtime_error(fmt::format("no resource directory at {}", options.resources));
    }
    // A directory that exists already is no error, so only a real failure reaches the throw.
    std::filesystem::create_directories(options.data, error);
    if (error) throw std::runtime_error(fmt::format("no data directory at {}: {}", options.data, error.message()));
}

/// Nobody collects dumps from a desktop: the player is told where it lies.
bool reportDump(const MinidumpDescriptor& descriptor, void*, bool succeeded) {
    // Runs in a crashed process, where the heap may be broken: plain write calls need neither
    // allocation nor stdio, so the line goes out in pieces.
    const std::string_view opening = succeeded ? "nimbo: crashed; the dump is " : "nimbo: crashed; no dump at ";
    [[maybe_unused]] auto written = write(STDERR_FILENO, opening.data(), opening.size());
    written = write(STDERR_FILENO, descriptor.path, std::strlen(descriptor.path));
    written = write(STDERR_FILENO, "\n", 1);
    return succeeded;
}

void play(const DesktopOptions& options) {
    // Comes before the crash handler, which is given the data directory for its dumps.
    checkDirectories(options);
    installCrashHandler(options.data, reportDump);
    // Declared before the engine, and so destroyed after it: the GL context still exists while the
    // engine is torn down. The same order keeps the message list alive for the callback that
    // refers to it.
    DesktopWindow window(options.width, options.height);

    std::vector<Message> messages;  // shown between frames, as a box holds up whoever opens it
    Engine engine({.surfacePixels = window.surfacePixels(),
                   .resourceDirectory = options.resources,
                   .writableDirectory = options.data,
                   .language = preferredLanguage(),
                   .messageBox = [&](std::string_view title, std::string_view text) {
                       logLine("message", "{}: {}", title, text);
                       messages.push_back({std::string(title), std::string(text)});
                   }});
    DesktopInput input(engine);
    setDeviceBridge(std::make_unique<MachineBridge>());
    if (!engine.launch(std::make_unique<AppDelegate>(options.config))) throw std::runtime_error("the launch failed");

    FramePacer pacer;
    while (!engine.endRequested()) {
        input.pump();
        engine.update();
        if (!engine.paused()) {
            engine.render();
            window.present();
        }
        // The exchange empties the list before the first box opens, so a message that arrives
        // meanwhile goes into the fresh list and waits for the next frame instead of upsetting
        // this loop.
        for (const auto& [title, text] : std::exchange(messages, {})) window.showMessage(title, text);
        pacer.wait(stage().frameInterval());
    }
}

}  // namespace
}  // namespace nimbo

int main(int argc, char** argv) {
    const auto options = nimbo::DesktopOptions::parse(argc, argv);
    if (const int* status = std::get_if<int>(&options)) return *status;

    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        nimbo::play(std::get<nimbo::DesktopOptions>(options));
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "nimbo: {}\n", error.what());
        return 1;
    }
}
