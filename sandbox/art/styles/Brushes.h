#pragma once

#include "styles/Style.h"

/// Strokes that several styles share.
namespace sandbox::art {

/// A gilt border, `width` thick, that fills `box`; returns what is left inside it.
Rect drawRim(Image& image, Rect box, double radius, Color metal, double width);

/// A shiny raised face, or a sunken one when pressed.
void drawGloss(Image& image, Rect box, double radius, Color color, State state = State::normal);

/// A soft round light.
void drawGlow(Image& image, Point centre, double radius, Color color);

/// Runs `draw` with a box whose right side is the side of `box` that faces `direction`.
void drawFacing(Image& image, Rect box, Direction direction, const std::function<void(Rect)>& draw);

/// The look's emblem, its caption, or the one beside the other.
void drawContent(Image& image, Rect box, const Look& look, double fontSize = 12);

/// The look's colour, or else one of a few bright ones by its number.
Color variedColor(const Look& look);

}  // namespace sandbox::art
