/*
 * Collects recipes under unique names and turns what they draw into named bytes, all stored
 * through Output::file, where a repeated name replaces the earlier bytes.
 */
#include "pack/Pack.h"

#include <stdexcept>

#include <fmt/core.h>

#include "kit/Sheet.h"

namespace sandbox::art {

void Output::picture(const std::string& name, const Image& image) {
    file(name + "@2x.png", image.png());
}

void Output::sheet(const std::string& name, Sheet& sheet) {
    picture(name, sheet.pack());
    file(name + "@2x.plist", sheet.propertyList(name.substr(name.rfind('/') + 1) + "@2x.png"));
}

void Output::table(const std::string& name, const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + row[i];
        text += "\r\n";
    }
    file(name, std::move(text));
}

void Pack::add(Recipe recipe) {
    if (const auto taken = recipes_.find(recipe.name); taken != recipes_.end()) {
        throw std::runtime_error(fmt::format("{} is listed twice, also at {}", recipe.name, taken->second.origin));
    }
    const std::string name = recipe.name;
    recipes_.emplace(name, std::move(recipe));
}

void Pack::add(const std::string& name, std::function<void(Output&)> make) {
    add({.name = name, .origin = "the painter of " + name, .make = std::move(make)});
}

std::vector<Painter::Plan>& Painter::plans() {
    // Built on first use, so painters in other source files can register during static
    // initialisation in whatever order.
    static std::vector<Plan> plans;
    return plans;
}

}  // namespace sandbox::art
