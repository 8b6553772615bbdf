#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace nimbo {

struct CommonGoodsInfo;
struct GoodsInfo;
struct sGoods;

/// "props/12".
std::string propsPicture(int number);

/// What a goods cell shows; as it is made, nothing. Start from a record's look and change what a window has otherwise.
struct GoodsLook {
    std::string picture;
    int quality = 0;                ///< The coloured border, when above 0.
    int backdrop = 0;               ///< A "props" picture behind the goods, when above 0.
    int effect = 0;                 ///< Looped over the goods, when above 0.
    std::optional<int64_t> number;  ///< In the lower right corner.
    bool numberIsLevel = false;     ///< Drawn as equipment's enhancement level rather than as a count.

    /// Counts below `leastCount` are left out. An empty cell gives the empty look.
    static GoodsLook of(const GoodsInfo& item, int leastCount = 1);
    /// An item with its count, or a currency with its amount.
    static GoodsLook of(const CommonGoodsInfo& reward);
    static GoodsLook of(const sGoods& offer);
    /// Its own icon whatever its kind, as for the records that carry none; a count from 2.
    static GoodsLook ofIcon(const CommonGoodsInfo& goods);
};

/// The 55-point square that holds one item, anchored at its lower left corner. Marks of a window's own go on it as
/// children, with a z from `markZ` up.
class GoodsCell : public Node {
public:
    static constexpr float side = 55;
    static constexpr int markZ = 5;

    explicit GoodsCell(const GoodsLook& look = {});

    /// Keeps the selection, and drops the window's marks.
    void show(const GoodsLook& look);
    void setSelected(bool selected);
    bool selected() const { return selected_; }

private:
    bool selected_ = false;
};

/// Equipment far enough below the own role's level to be worth replacing.
bool isOutgrown(const GoodsInfo& item);
/// The arrow that bobs in the middle of a cell of outgrown equipment, as the cell's first mark.
void markOutgrown(GoodsCell& cell);

/// The border of a quality, at the size of a cell; null below quality 1.
Node* makeQualityFrame(int quality);

}  // namespace nimbo
