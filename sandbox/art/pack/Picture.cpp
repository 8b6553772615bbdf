/*
 * Turns one catalogue entry into an image. The options become a Look, the Look and the size text
 * decide how large the image is, and the style text, split at '+', names the layers from the
 * bottom up. Malformed text throws on the way, so a caller gets a finished picture or an
 * exception.
 */
#include "pack/Picture.h"

#include <stdexcept>

namespace sandbox::art {
namespace {

constexpr double defaultFontSize = 12;

template <typename T>
T choose(const std::string& name, std::initializer_list<std::pair<std::string_view, T>> choices) {
    // Gathers the names it passes, so a failed search can list them: "east" as a direction gives
    // "'east' is none of right down left up".
    std::string names;
    for (const auto& [candidate, value] : choices) {
        if (candidate == name) return value;
        names.append(" ").append(candidate);
    }
    throw std::runtime_error("'" + name + "' is none of" + names);
}

Color toColor(const std::string& name) {
    using namespace palette;
    // Takes just the seven-character form: "#ff8000" is read as hexadecimal, while "#fff" falls
    // through to the names and throws.
    if (name.size() == 7 && name[0] == '#') return rgb(std::stoul(name.substr(1), nullptr, 16));
    return choose<Color>(name,
                         {{"none", clear},  {"black", black},     {"ink", ink},   {"white", white},   {"cream", cream},
                          {"paper", paper}, {"yellow", yellow},   {"gold", gold}, {"bronze", bronze}, {"brown", brown},
                          {"wood", wood},   {"leather", leather}, {"dark", dark}, {"orange", orange}, {"red", red},
                          {"pink", pink},   {"purple", purple},   {"navy", navy}, {"blue", blue},     {"cyan", cyan},
                          {"teal", teal},   {"green", green},     {"lime", lime}, {"silver", silver}, {"grey", grey}});
}

State toState(const std::string& name) {
    using enum State;
    return choose<State>(name, {{"normal", normal},
                                {"n", normal},
                                {"pressed", pressed},
                                {"p", pressed},
                                {"selected", pressed},
                                {"s", pressed},
                                {"disabled", disabled},
                                {"d", disabled}});
}

Direction toDirection(const std::string& name) {
    using enum Direction;
    return choose<Direction>(name, {{"right", right}, {"down", down}, {"left", left}, {"up", up}});
}

Look toLook(const Entry& entry) {
    Look look{.caption = entry.caption, .number = entry.number};
    // The caption and number are set before the loop, so the option "n" overrides the number found
    // in the name. No two options write the same field, so the map's order doesn't matter.
    for (const auto& [key, value] : entry.options) {
        if (key == "state")
            look.state = toState(value);
        else if (key == "color")
            look.color = toColor(value);
        else if (key == "text")
            look.textColor = toColor(value);
        else if (key == "edge")
            look.edge = toColor(value);
        else if (key == "dir")
            look.direction = toDirection(value);
        else if (key == "emblem")
            look.emblem = value;
        else if (key == "font")
            look.fontSize = toNumber(value);
        else if (key == "n")
            look.number = std::abs(static_cast<int>(toNumber(value)));
        else if (key == "cols")
            look.columns = std::max(1, static_cast<int>(toNumber(value)));
        else if (key == "rows")
            look.rows = std::max(1, static_cast<int>(toNumber(value)));
        else if (key == "phase")
            look.phase = toNumber(value);
        else if (key == "overlap")
            look.overlap = toNumber(value);
        else if (key == "band")
            look.band = toNumber(value);
        else if (key != "alpha" && key != "pad" && key != "frames" && key != "at") {
            // "alpha", "pad" and "at" pass because they are read from the entry itself further
            // down. Any other unknown key throws, so a misspelt option can't go unnoticed.
            throw std::runtime_error("there is no option '" + key + "'");
        }
    }
    // Found anywhere in the style, so a layered "plate+vword" counts as vertical too.
    look.vertical = entry.style.find("vword") != std::string::npos;
    return look;
}

/// "58x24", "40" for a square; "?" for a side that follows the caption, and for both when it stands alone.
Size toSize(const Entry& entry, const Look& look) {
    const auto sides = split(entry.size, 'x');
    if (sides.size() > 2) throw std::runtime_error("'" + entry.size + "' is not a size");
    const auto side = [](const std::string& text) { return text == "?" ? 0 : toNumber(text); };
    Size size{side(sides.front()), side(sides.back())};
    // Zero marks an open side, which is what "?" turns into.
    if (size.width == 0 || size.height == 0) {
        const bool bare = entry.style == "word" || entry.style == "vword" || entry.style == "heading";
        // Measured at font size 1, so multiplying by a font size gives the caption's extent.
        const Size ems = measureText(look.caption, {.size = 1, .vertical = look.vertical});
        // Bare lettering takes its font from the side that is given; the open side adds 0 and
        // loses the max. If the caption measures 4 by 1.2, "?x24" gives max(0, 20) = 20 and a
        // width of 80 before padding. With both sides open the result is 0.
        double font = bare ? std::max(size.width / ems.width, size.height / ems.height) : 0;
        // An explicit font wins over the one fitted to the size, and the default serves when
        // nothing was fitted.
        if (look.fontSize > 0 || font == 0) font = look.lettering(defaultFontSize).size;
        const double padding = 2 * toNumber(entry.option("pad", "0"));
        if (size.width == 0) size.width = std::ceil(ems.width * font + padding + (bare ? 0 : 16));
        if (size.height == 0) size.height = std::ceil(ems.height * font + padding + (bare ? 0 : 8));
    }
    return size;
}

/// Where the top layer goes: "at=x,y,width,height" from the top left corner, less "pad" all round.
Rect topLayerBox(const Entry& entry, Rect whole) {
    if (entry.options.contains("at")) {
        const auto numbers = split(entry.options.at("at"), ',');
        if (numbers.size() != 4) throw std::runtime_error("at= takes x,y,width,height");
        whole = {toNumber(numbers[0]), toNumber(numbers[1]), toNumber(numbers[2]), toNumber(numbers[3])};
    }
    return whole.inset(toNumber(entry.option("pad", "0")));
}

}  // namespace

Image drawPicture(const Entry& entry, std::optional<double> phase) {
    Look look = toLook(entry);
    // The caller's phase wins over the entry's own "phase" option.
    look.phase = phase.value_or(look.phase);
    Image image(toSize(entry, look));
    auto layers = split(entry.style, '+');
    // Looked up before anything is drawn. Once the last name is popped, `layers` holds only what
    // lies beneath the top.
    const Style top = Styles::find(layers.back());
    layers.pop_back();

    // The caption, the emblem and the colours belong to the top layer.
    const Look ground{.number = look.number, .state = look.state, .phase = look.phase};
    image.faded(toNumber(entry.option("alpha", "1")), [&] {
        // Lower layers cover the whole picture; "at" and "pad" move the top one alone.
        for (const auto& layer : layers) image.scoped([&] { Styles::find(layer)(image, image.bounds(), ground); });
        top(image, topLayerBox(entry, image.bounds()), look);
    });
    // Comes after the layers, since it works on what is already drawn.
    if (look.state == State::disabled) image.desaturate();
    return image;
}

}  // namespace sandbox::art
