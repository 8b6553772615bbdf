#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "windows/CurrencyStrip.h"

namespace nimbo {

class Sprite;

/// How the amount of a price is written: as plain text in a colour, in the shadowed figures of the windows' boxes, or
/// as mark-up in the windows' usual look.
enum class PriceText { plain, shadowed, markup };

struct PriceTagOptions {
    /// The coin beside the amount; none for a bare amount.
    std::optional<Currency> coin;
    /// Whether the coin stands after the amount rather than before it.
    bool coinAfter = false;
    /// Between the coin and the amount, or the plate it is written on: edge to edge when the coin stands before it,
    /// and from that edge to the coin's middle when it stands after it.
    float gap = 2;
    /// The plate that the amount is written on, by picture name; empty for none.
    std::string plate;
    /// How far the amount's left edge stands into its plate; without it the amount is centred on the plate.
    std::optional<float> inset;
    PriceText text = PriceText::plain;
    float textSize = 10;
    Rgb colour = color::white;  ///< Of plain text.
};

/// A price: the amount beside the coin of its currency, both on one middle line, the coin's middle where there is a
/// coin. Anchored at its lower left corner, as wide as its parts and as high as the highest.
class PriceTag : public Node {
public:
    explicit PriceTag(PriceTagOptions options, int64_t amount = 0);

    /// Writes another amount; the tag keeps its left edge.
    void setAmount(int64_t amount);
    /// How high over its lower edge the middle line lies.
    float line() const { return line_; }
    /// Puts the tag's left end, on its middle line, at that point of its parent.
    void placeAt(Point leftMiddle);

    Sprite* coin() const { return coin_; }
    Node* plate() const { return plate_; }
    Node* amount() const { return amount_; }

private:
    void layOut();

    PriceTagOptions options_;
    Sprite* coin_ = nullptr;
    Node* plate_ = nullptr;
    Node* amount_ = nullptr;
    float line_ = 0;
};

/// A price told in mark-up: a template that names the coin's picture and then the amount, as "%s" and "%d".
std::string priceMarkup(std::string_view markup, Currency currency, int64_t amount);

}  // namespace nimbo
