/*
 * Draws an emblem from its pieces on a 100 x 100 grid and finds emblems by name. Drawing takes two
 * passes over the pieces, first ink, then colour.
 */
#include "styles/Emblem.h"

#include <stdexcept>

namespace sandbox::art {

void Emblem::draw(Image& image, Rect box, std::optional<Color> color) const {
    const Rect square = box.square();
    const double contour = std::clamp(150 / square.width, 3.0, 11.0);  // about a point at any size
    image.scoped([&] {
        image.translate(square.at(0, 0)).scale(square.width / 100, square.height / 100);
        for (const Piece& piece : pieces) {
            // All ink goes down before any colour, so one piece's outline never covers another's
            // face.
            if (piece.lineWidth != flat) image.path(piece.path).stroke(palette::ink, piece.lineWidth + contour * 1.3);
        }
        for (const Piece& piece : pieces) {
            // A negative alpha marks a `tinted` piece; pieces with a colour of their own ignore
            // `color`.
            const Color base = piece.color.a < 0 ? color.value_or(tint) : piece.color;
            const auto lit = Paint::linear({25, 5}, {70, 100}, {base.lighter(0.45), base, base.darker(0.35)});
            image.path(piece.path);
            if (piece.lineWidth == flat) {
                image.fill(base);
            } else if (piece.lineWidth > 0) {
                image.stroke(lit, piece.lineWidth);
            } else {
                image.stroke(base.darker(0.75), contour * 0.8).fill(lit);
            }
        }
    });
}

const Emblem& Emblem::named(const std::string& name) {
    const auto found = std::ranges::find_if(all(), [&](const Emblem& emblem) { return emblem.name == name; });
    // Comparing with end() needs all() to return the same vector on both calls.
    if (found == all().end()) throw std::runtime_error("there is no emblem '" + name + "'");
    return *found;
}

}  // namespace sandbox::art
