/*
 * Keeps the table from style names to drawing functions and settles a caption's lettering from the
 * options of its picture.
 */
#include "styles/Style.h"

#include <map>
#include <stdexcept>

namespace sandbox::art {
namespace {

// The static is built on first use, so Styles objects in other files can register before main in
// whatever order they are constructed.
std::map<std::string, Style>& registry() {
    static std::map<std::string, Style> styles;
    return styles;
}

}  // namespace

TextStyle Look::lettering(double size, Color normal) const {
    return {.size = fontSize > 0 ? fontSize : size,
            .color = textColor.value_or(state == State::pressed ? palette::yellow : normal),
            .vertical = vertical};
}

Styles::Styles(std::initializer_list<std::pair<const char*, Style>> styles) {
    for (const auto& [name, style] : styles) {
        if (!registry().emplace(name, style).second)
            throw std::logic_error(std::string("two styles are called ") + name);
    }
}

Style Styles::find(const std::string& name) {
    const auto found = registry().find(name);
    if (found == registry().end()) throw std::runtime_error("there is no style '" + name + "'");
    return found->second;
}

}  // namespace sandbox::art
