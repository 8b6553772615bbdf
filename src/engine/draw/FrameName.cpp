#include "engine/draw/FrameName.h"

#include <functional>
#include <unordered_set>

namespace nimbo {
namespace {

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

}  // namespace

FrameName::FrameName(std::string_view text) {
    if (text.empty()) return;
    // The nodes of the set never move and the set is never freed, so that a name stays good until the process has
    // ended, also in whatever is destroyed at exit.
    static auto& names = *new std::unordered_set<std::string, TextHash, std::equal_to<>>;
    auto found = names.find(text);
    if (found == names.end()) found = names.emplace(text).first;
    text_ = &*found;
}

}  // namespace nimbo
