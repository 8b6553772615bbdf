/*
 * Places scenery pictures and, as the view moves, creates and removes their sprites. The
 * constructor gets the textures and files each item under the map quarters it touches, so that an
 * update can skip quarters the view does not reach. An item's index is both its tag and its z: it
 * finds the sprite again and keeps the drawing order of the list.
 */
#include "world/map/SceneryLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/draw/Sprite.h"
#include "widgets/Pictures.h"
#include "world/map/GameMapObjectCache.h"

namespace nimbo {
namespace {

struct Turn {
    bool mirrored;
    float degrees;
};

// Indexed by transform: 2 mirrors, 5 turns by 90 degrees, 7 does both.
constexpr std::array<Turn, 8> turns{
    {{false, 0}, {true, 180}, {true, 0}, {false, 180}, {true, 270}, {false, 90}, {false, 270}, {true, 90}}};
// From here on the turns are by 90 or 270 degrees, which swap width and height.
constexpr int firstQuarterTurn = 4;

}  // namespace

Sprite* setTranchar(Sprite* sprite, int transform) {
    if (!sprite) return nullptr;
    sprite->setAnchor(anchor::center);
    // Any other transform leaves the flip and the rotation as they are.
    if (transform >= 0 && transform < std::ssize(turns)) {
        sprite->setFlippedX(turns[transform].mirrored);
        sprite->setRotation(turns[transform].degrees);
    }
    return sprite;
}

// Gives the picture's centre with y upwards. A 40 x 20 picture at 100, 50 with transform 5 covers
// 20 x 40, so on a map 600 high its centre is 110, 530.
Point changeCoordinate(Size picture, int x, int y, int transform, int mapHeight) {
    const Size turned = transform >= firstQuarterTurn ? Size{picture.height, picture.width} : picture;
    return {std::trunc(x + turned.width / 2), std::trunc(mapHeight - y - turned.height / 2)};
}

SceneryLayer::SceneryLayer(std::span<const SceneryItem> items, const MapRect& map, const MapRect& area) {
    // This must come before the first sprite, since `show` takes the map's height from the layer.
    setSize({map.width, map.height});
    const int halfWidth = map.width / 2;
    const int halfHeight = map.height / 2;
    for (int i = 0; i < std::ssize(quadrants_); ++i) {
        // Quarters 0 to 3 are top left, top right, bottom left and bottom right.
        quadrants_[i].area = {i % 2 * halfWidth, i / 2 * halfHeight, halfWidth, halfHeight};
    }

    for (int index = 0; index < std::ssize(items); ++index) {
        const SceneryItem& item = items[index];
        const TexturePtr texture =
            GameMapObjectCache::getInstance().getSceneTextureByKey(HD_PNG(fmt::format("scene/{}", item.picture)));
        // An item without a picture is left out, but the others keep their indexes.
        if (!texture) continue;

        const Size picture = texture->size();
        const MapRect box{item.x, item.y, static_cast<int>(picture.width), static_cast<int>(picture.height)};
        const Article article{box, item.transform, index, texture};
        for (Quadrant& quadrant : quadrants_) {
            // An item across a border goes into several quarters.
            if (box.overlaps(quadrant.area)) quadrant.articles.push_back(article);
        }
        if (box.overlaps(area)) show(article);
    }
}

void SceneryLayer::upDataSceneItem(const MapRect& view) {
    for (const Quadrant& quadrant : quadrants_) {
        if (!quadrant.area.overlaps(view)) continue;
        // Such an item can come up more than once in an update, so its sprite is looked for before
        // a new one is made.
        for (const Article& article : quadrant.articles) {
            if (!article.area.overlaps(view)) {
                removeTagged(article.index);
            } else if (!child(article.index)) {
                show(article);
            }
        }
    }
}

void SceneryLayer::show(const Article& article) {
    Sprite* sprite = setTranchar(Sprite::fromTexture(article.texture), article.transform);
    const Point center =
        changeCoordinate(sprite->size(), article.area.x, article.area.y, article.transform, static_cast<int>(height()));
    add(sprite, {.at = center, .z = article.index, .tag = article.index});
}

}  // namespace nimbo
