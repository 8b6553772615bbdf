#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "kit/Image.h"
#include "kit/Text.h"

namespace sandbox::art {

enum class State { normal, pressed, disabled };

/// In clockwise quarter turns from the right.
enum class Direction { right, down, left, up };

/// What a catalogue line asks of one picture. Each style takes the options that mean something to it.
struct Look {
    std::string caption;
    int number = 0;  ///< The last number in the picture's name; it varies emblems, faces and scenery.
    State state = State::normal;
    std::optional<Color> color;
    std::optional<Color> textColor;
    std::optional<Color> edge;
    std::optional<Direction> direction;
    std::string emblem;
    double fontSize = 0;
    bool vertical = false;
    int columns = 1;
    int rows = 1;
    double phase = 0.4;  ///< How far an animation has come, from 0 to below 1.
    /// Of a digit strip: how far the game draws each glyph over the one before; the cells leave that much blank.
    double overlap = 0;
    /// Of a frame: how deep the solid band across its top is, where its name is written over whatever lies behind.
    double band = 0;

    /// The caption's lettering, with the style's own choices where the line makes none.
    TextStyle lettering(double size = 0, Color normal = palette::cream) const;
};

/// Draws a picture into `box`.
using Style = void (*)(Image& image, Rect box, const Look& look);

/// Defining one at namespace scope offers its styles to the catalogue.
struct Styles {
    Styles(std::initializer_list<std::pair<const char*, Style>> styles);

    /// Throws when there is none of that name.
    static Style find(const std::string& name);
};

}  // namespace sandbox::art
