/*
 * Turns the command line into a DesktopOptions. The struct first gets default directories worked
 * out from the executable's place and the environment; the parser then writes into its fields,
 * directly or through callbacks. The caller gets the filled struct or an exit status, so it has to
 * look which of the two it holds.
 */
#include "host/desktop/DesktopOptions.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <CLI/CLI.hpp>

namespace nimbo {
namespace {

namespace fs = std::filesystem;

/// The pack lies beside the folders of the builds.
std::string defaultResources() {
    // A link that cannot be read gives an empty path, and the result is then the relative
    // "resources". Otherwise two levels go: /opt/nimbo/build/nimbo gives /opt/nimbo/resources.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources";
}

std::string defaultData() {
    // An empty XDG_DATA_HOME counts as unset. Without HOME too, the data goes below the working
    // directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "nimbo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/nimbo";
}

void readSize(const std::string& text, DesktopOptions& options) {
    const auto isSide = [](int pixels) { return pixels >= 64 && pixels <= 8192; };
    std::istringstream in(text);
    char separator = 0;
    in >> options.width >> separator >> options.height;
    // The eof test refuses anything after the height: "960x640" passes, "960x640px" does not. A
    // number too large for an int fails the read.
    if (in.fail() || !in.eof() || separator != 'x' || !isSide(options.width) || !isSide(options.height)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192");
    }
}

}  // namespace

std::variant<DesktopOptions, int> DesktopOptions::parse(int argc, char** argv) {
    DesktopOptions options{.resources = defaultResources(), .data = defaultData()};

    CLI::App arguments("Nimbo, on the desktop.");
    arguments.footer("The mouse is a finger, its right button a second one. Esc is the back key; the arrow keys tilt.");
    // Options copy these defaults as they are added, so this must come first. With --size given
    // twice, the last one wins.
    arguments.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    arguments.add_option("--resources", options.resources, "The installed resources")
        ->type_name("DIR")
        ->capture_default_str();
    arguments.add_option("--data", options.data, "Where settings and downloads are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // The default_str is only text for the help; the real defaults are the initialisers of width
    // and height, and the two must agree.
    arguments
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { readSize(text, options); }, "The window, in pixels")
        ->type_name("WxH")
        ->default_str("960x640");
    arguments
        .add_option_function<std::string>(
            "--config", [&](const std::string& path) { options.config = fs::absolute(path); },
            "Take the log-in server from this file, not from the resources' config.plist")
        ->check(CLI::ExistingFile);

    try {
        arguments.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an exception too, and its status is 0.
        return arguments.exit(error);
    }
    return options;
}

}  // namespace nimbo
