#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sandbox::art {

class Image;
class Sheet;

/// The files that one recipe makes. Names are relative to the pack's root.
class Output {
public:
    void file(const std::string& name, std::string bytes) { files[name] = std::move(bytes); }
    /// NAME@2x.png
    void picture(const std::string& name, const Image& image);
    /// NAME@2x.png and NAME@2x.plist
    void sheet(const std::string& name, Sheet& sheet);
    /// A CSV file with CR LF line ends.
    void table(const std::string& name, const std::vector<std::vector<std::string>>& rows);

    std::map<std::string, std::string> files;
};

/// One unit of work. It runs on any thread, again only when its inputs or the generator's code have changed,
/// and reports a fault by throwing.
struct Recipe {
    std::string name;    ///< Unique in the pack.
    std::string origin;  ///< Where to look when it fails.
    std::string inputs;  ///< Everything besides code that decides the result.
    std::function<void(Output&)> make;
};

/// All that the pack is to hold.
class Pack {
public:
    /// Throws when the name is taken.
    void add(Recipe recipe);
    /// A recipe that depends on code alone.
    void add(const std::string& name, std::function<void(Output&)> make);

    const std::map<std::string, Recipe>& recipes() const { return recipes_; }

private:
    std::map<std::string, Recipe> recipes_;
};

/// Defining one at namespace scope adds its recipes to the pack. `plan` runs on every build: draw in the recipes.
///
///     const Painter flags([](Pack& pack) { pack.add("flag", [](Output& out) { out.picture("pic/flag", flag()); }); });
class Painter {
public:
    using Plan = void (*)(Pack&);

    explicit Painter(Plan plan) { plans().push_back(plan); }

    static std::vector<Plan>& plans();
};

}  // namespace sandbox::art
