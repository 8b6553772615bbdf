#pragma once

#include <string>
#include <variant>

namespace nimbo {

struct DesktopOptions {
    std::string resources;
    std::string data;
    std::string config = "config.plist";
    int width = 960;
    int height = 640;

    /// The options or, once the help or a complaint has been printed, the status to exit with.
    static std::variant<DesktopOptions, int> parse(int argc, char** argv);
};

}  // namespace nimbo
