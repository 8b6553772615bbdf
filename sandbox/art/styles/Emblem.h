#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/Image.h"

namespace sandbox::art {

/// A small outlined drawing on a 100 x 100 grid.
struct Emblem {
    /// As a piece's colour: whatever colour the emblem is drawn in.
    static constexpr Color tinted{0, 0, 0, -1};

    struct Piece {
        Color color;
        const char* path;
        double lineWidth = 0;  ///< 0 fills and outlines the path; `flat` only fills it; more draws it as a line.
    };
    static constexpr double flat = -1;

    const char* name;
    Color tint;
    std::vector<Piece> pieces;

    /// Fills the largest square in the middle of `box`.
    void draw(Image& image, Rect box, std::optional<Color> color = {}) const;

    static const std::vector<Emblem>& all();
    /// Throws when there is none of that name.
    static const Emblem& named(const std::string& name);
};

}  // namespace sandbox::art
