#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace nimbo {

class SkLabelExtHTML;
class SoulStarFace;

/// A soul star, or the cell that holds one: of the bag, of the ring or of the store.
struct SoulStarInfo {
    bool isOpen = true;  ///< A locked cell shows its lock and nothing else.
    bool isEmpty = true;
    int32_t id = 0;
    std::string name;
    int16_t icon = 0;
    int8_t quality = 0;  ///< 0 to 4: the colour of its level.
    int16_t level = 0;
    int32_t price = 0;  ///< In the store.

    bool holdsStar() const { return isOpen && !isEmpty; }
    /// Takes the star of another: what it is, not whether its cell is open.
    void takeStar(const SoulStarInfo& star);
};

/// Nothing tells the client of the player's soul stars yet: the window shows these. The bag has stars in its first
/// nine cells, an empty one and five locked; the ring three open slots and five locked.
std::vector<SoulStarInfo> sampleBag();
std::vector<SoulStarInfo> sampleRing();
/// What the store offers.
std::vector<SoulStarInfo> sampleStore();

/// The colour of a star's level by its quality; white for one outside 0 to 4.
Rgb levelColour(int quality);

/// A cell of the bag, the ring or the store, 51 points square: its ground, and its lock, or its star with the level
/// under it when `withLevel`.
class SoulStarCell : public Node {
public:
    static constexpr float side = 51;

    SoulStarCell(const SoulStarInfo& star, bool withLevel);
    /// Shows the star anew, as it has moved in or out.
    void show(const SoulStarInfo& star);
    /// Null while the cell holds no star.
    Node* icon() const;
    SkLabelExtHTML* levelLabel() const;

private:
    bool withLevel_;
    /// The star shown, which goes whole when another moves in or the cell is emptied.
    Weak<SoulStarFace> face_;
};

/// The own gold and silver on a row, and the points on a row above, as names with their amounts, which follow every
/// change of the money; anchored at its lower left corner.
Node* makeCoinsForm();

}  // namespace nimbo
