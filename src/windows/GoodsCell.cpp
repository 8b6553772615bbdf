/*
 * Turns item, reward and offer records into one plain look, and draws that look as a stack of
 * child sprites. The of() functions decide which picture, border and number a record gets, so the
 * cell itself knows nothing of records. Each show() rebuilds the children from nothing, and only
 * the selection flag outlives it.
 */
#include "windows/GoodsCell.h"

#include "core/data/CommonGoodsInfo.h"
#include "core/data/GameData.h"
#include "core/data/GoodsInfo.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"

namespace nimbo {
namespace {

// Picture, number and selection use their tag as z too. A window's marks with a z from 5 to 9
// therefore lie over the number and under the selection.
enum ChildTag { pictureTag = 2, effectTag = 3, numberTag = 4, selectionTag = 10 };

constexpr float numberInset = 7;
constexpr int outgrownLevels = 9;
constexpr int levelDigitStyle = 2;

std::string rewardPicture(const CommonGoodsInfo& reward) {
    switch (reward.kind) {
        case CommonGoodsInfo::silverKind: return npic(1852);
        case CommonGoodsInfo::goldKind: return npic(1851);
        case CommonGoodsInfo::itemKind: return propsPicture(reward.icon);
        // An unknown kind gives an empty name, for which show() draws no picture.
        default: return {};
    }
}

}  // namespace

std::string propsPicture(int number) {
    return "props/" + std::to_string(number);
}

GoodsLook GoodsLook::of(const GoodsInfo& item, int leastCount) {
    if (item.isEmpty) return {};
    GoodsLook look{.picture = propsPicture(item.icon),
                   .quality = item.quality,
                   .effect = item.effectId,
                   .numberIsLevel = item.category == GoodsCategory::equipment};
    if (item.count >= leastCount) look.number = item.count;
    return look;
}

GoodsLook GoodsLook::of(const CommonGoodsInfo& reward) {
    GoodsLook look{.picture = rewardPicture(reward),
                   .quality = reward.quality,
                   .effect = reward.effectId,
                   .numberIsLevel = reward.digitStyle == levelDigitStyle};
    // A level shows from 1 but a count only from 2: an amount of 1 is written on equipment and
    // left off a stack.
    if (reward.amount() > (look.numberIsLevel ? 0 : 1)) look.number = reward.amount();
    return look;
}

// Unlike of(), this reads count rather than amount() and never marks the number as a level.
GoodsLook GoodsLook::ofIcon(const CommonGoodsInfo& goods) {
    GoodsLook look{.picture = propsPicture(goods.icon), .quality = goods.quality, .effect = goods.effectId};
    if (goods.count >= 2) look.number = goods.count;
    return look;
}

GoodsLook GoodsLook::of(const sGoods& offer) {
    return {.picture = propsPicture(offer.icon), .quality = offer.frame, .effect = offer.effect};
}

bool isOutgrown(const GoodsInfo& item) {
    const auto& own = GameData::getInstance().ownPlayer;
    const int ownLevel = own ? own->level : 0;
    // At own level 30 an item of level 20 is outgrown and one of level 21 is not. With no own
    // player the level counts as 0, so the bound is -9.
    return !item.isEmpty && item.category == GoodsCategory::equipment && item.itemLevel < ownLevel - outgrownLevels;
}

// Call this after show(), which removes the arrow with the other children. The two moves cancel
// out, so the arrow does not drift.
void markOutgrown(GoodsCell& cell) {
    if (Sprite* arrow = cell.add(getSprite(npic(10023)),
                                 {.at = cell.size().center(), .z = GoodsCell::markZ, .tag = GoodsCell::markZ})) {
        constexpr float rise = 6, seconds = 0.4f;
        arrow->run(act::forEver(act::sequence({act::moveBy(seconds, {0, rise}), act::moveBy(seconds, {0, -rise})})));
    }
}

GoodsCell::GoodsCell(const GoodsLook& look) {
    setSize({side, side});
    show(look);
}

void GoodsCell::show(const GoodsLook& look) {
    removeChildren();
    const Point middle = size().center();
    add(getSprite(npic(1057)), {.at = middle});
    if (look.backdrop > 0) add(getSprite(propsPicture(look.backdrop)), {.at = middle});
    add(makeQualityFrame(look.quality), {.at = middle});
    if (!look.picture.empty()) add(getSprite(look.picture), {.at = middle, .z = pictureTag, .tag = pictureTag});
    GameEffectCache::playCartoon_UnRecycle(this, look.effect, {.tag = effectTag});
    if (look.number) {
        // The number's lower right corner stands at (48, 7), 7 points in from the cell's right and
        // bottom edges.
        add(makeNumberFrame(digitStrip(look.numberIsLevel ? 2 : 3), *look.number, 11, look.numberIsLevel),
            {.at = {side - numberInset, numberInset}, .anchor = anchor::bottomRight, .z = numberTag, .tag = numberTag});
    }
    // removeChildren() took the selection picture as well, so it is put back from the flag.
    setSelected(selected_);
}

void GoodsCell::setSelected(bool selected) {
    selected_ = selected;
    // Removing the old picture first keeps a repeated selection from stacking two.
    removeTagged(selectionTag);
    if (selected) add(getSprite(pic(1012)), {.at = size().center(), .z = selectionTag, .tag = selectionTag});
}

Node* makeQualityFrame(int quality) {
    if (quality <= 0) return nullptr;
    Sprite* frame = getSkSprite(HD_PNG(std::to_string(quality)), HD_NAME("props/color", "plist"));
    place(frame, {.scale = 2});
    return frame;
}

}  // namespace nimbo
