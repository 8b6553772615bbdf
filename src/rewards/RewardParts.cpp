#include "rewards/RewardParts.h"

#include "core/data/CommonGoodsInfo.h"
#include "engine/scene/Layer.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

constexpr int stampTag = 11;

}  // namespace

GoodsCell* makeGoodsForm(const CommonGoodsInfo* goods, bool selected, bool signedIn) {
    auto* cell = make<GoodsCell>(goods ? GoodsLook::of(*goods) : GoodsLook{});
    cell->setSelected(selected);
    if (signedIn) stampSigned(*cell);
    return cell;
}

void stampSigned(GoodsCell& cell) {
    if (Node* stamp = cell.child(stampTag)) {
        stamp->setVisible(true);
        return;
    }
    auto* veil = cell.add(make<ColorLayer>(Rgba{128, 128, 128, 128}, cell.size()), {.z = stampTag, .tag = stampTag});
    addCentered(veil, getSprite(npic(2000)));
}

bool isStamped(const Node& cell) {
    const Node* stamp = cell.child(stampTag);
    return stamp && stamp->visible();
}

}  // namespace nimbo
