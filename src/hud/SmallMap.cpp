/*
 * Draws a map picture inside a scroll view, with a child layer for each kind of dot. The dots are
 * descendants of the picture, so they are placed in its unscaled points and scale and scroll along
 * with it. pictureAt and pictureAtBlock convert map points and block numbers to such points. The
 * constructor fills most layers from GameData, and later calls find a dot by its id, which is its
 * tag; updateSmallMapPanel sets scale, offset and the positions of moving players. Without a
 * picture layer() gives null, and the methods that work on a layer do nothing.
 */
#include "hud/SmallMap.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "world/actors/GameRole.h"
#include "world/map/GameMap.h"

namespace nimbo {
namespace {

constexpr float markScale = 0.4f;
// Both tags may be 0 because they are used under different parents: the mark hangs on an NPC's
// dot, the marker on the role layer.
constexpr int markTag = 0, markerTag = 0;
constexpr float exitDrop = 4;
constexpr float nameSecondsPerPoint = 0.1f;

Sprite* dot(std::string_view picture) {
    return getSprite(picture);
}

}  // namespace

std::string questMarkPicture(int8_t status) {
    switch (status) {
        case 0:
        case 5: return pic(1282);
        case 1: return pic(1284);
        case 2:
        case 3: return pic(1281);
        case 4: return pic(1283);
        default: return {};
    }
}

SmallMap::SmallMap(std::string_view mapName, int pictureNo, std::function<void()> onTap) {
    Sprite* backdrop = getSpriteWithFileNameFromCache(HD_PNG("miniMapBackdrop"));
    setSize(sizeOf(backdrop));
    setAnchor(anchor::center);
    add(backdrop, {.at = size().center(), .z = backdropTag, .tag = backdropTag});

    auto* name = getRichLabel(mapName, {.size = 8});
    auto* strip = add(make<ScrollView>(Size{std::max(width() - 50, 1.f), name->height()}, ScrollDirection::horizontal),
                      {.at = {25, height() - name->height() - 3}, .z = nameTag, .tag = nameTag});
    strip->setTouchEnabled(false);
    strip->add(name, {.at = {2, 0}});
    // The name starts 2 points in and keeps 2 free at the right. A name of 120 in a strip of 90
    // overflows by 34, so it slides for 3.4 seconds each way; one that fits stays still.
    const float overflow = name->width() - (strip->width() - 4);
    if (overflow > 0) {
        const float seconds = static_cast<float>(static_cast<int>(overflow)) * nameSecondsPerPoint;
        name->run(act::forEver(act::sequence(
            {act::moveBy(seconds, {-overflow, 0}), act::wait(0.2f), act::moveBy(seconds, {overflow, 0})})));
    }

    view_ = add(make<ScrollView>(Size{width() - 12, height() - 35}), {.at = {7, 7}, .z = viewTag, .tag = viewTag});
    view_->setTouchEnabled(false);
    picture_ = getSkSprite(HD_NAME(fmt::format("mapData/{}", pictureNo), "jpg"));
    if (picture_) {
        // Offset, scale and dot positions all count from the bottom left corner, so the picture
        // has to be anchored there.
        picture_->setAnchor(anchor::bottomLeft);
        view_->add(picture_, {.tag = 0});
        // Relies on the Layer values being consecutive, from roleLayer to exitLayer. The value is
        // both tag and z, so a new layer needs its place in that range.
        for (int index = roleLayer; index <= exitLayer; ++index) {
            auto* layer = picture_->add(make<Node>(), {.z = index, .tag = index});
            layer->setSize(picture_->size());
        }
        // Added without a position; updateSmallMapPanel at the end of the constructor places it.
        if (Node* role = layer(roleLayer)) role->add(dot(pic(1235)), {.tag = markerTag});
        for (const auto& [id, npc] : GameData::getInstance().npcs) addNpcDot(npc);
        addMonsterDots();
        for (const auto& [id, player] : GameData::getInstance().otherPlayers) {
            addOtherPlayerInSmallMapPanel(player.playerId);
        }
    }

    // A clear face as large as the panel makes all of it one button, while both scroll views have
    // their touches turned off.
    auto* button = make<SkButton>(priority::panel, std::move(onTap));
    button->setImageForState(makeClearFace(size()), ButtonState::normal);
    add(button, {.at = size().center(), .z = buttonTag, .tag = buttonTag});
    // Comes last because it needs the view, the picture and its layers.
    updateSmallMapPanel();
}

Node* SmallMap::layer(Layer which) const {
    return picture_ ? picture_->child(which) : nullptr;
}

// The whole division snaps a point to its tile, so dots move in steps of one tile. Rows count from
// the top but the picture's y from the bottom, hence the 1 minus. With tiles of 20, a map of 100
// by 50 tiles and a picture of 300 by 200, the point 410, 210 is column 20, row 10 and lands at
// 60, 160.
std::optional<Point> SmallMap::pictureAt(int x, int y) const {
    const auto* map = GameData::getInstance().getMap<GameMap>();
    if (!map || !picture_ || map->empty()) return std::nullopt;
    const int col = x / map->tile();
    const int row = y / map->tile();
    return Point{static_cast<float>(col) / static_cast<float>(map->cols()) * picture_->width(),
                 (1 - static_cast<float>(row) / static_cast<float>(map->rows())) * picture_->height()};
}

std::optional<Point> SmallMap::pictureAtBlock(int block) const {
    const auto* map = GameData::getInstance().getMap<GameMap>();
    // An empty map is turned away before cols() serves as a divisor.
    if (!map || map->empty()) return std::nullopt;
    // Blocks are numbered row by row: with 100 columns, block 205 is column 5 of row 2.
    return pictureAt(block % map->cols() * map->tile(), block / map->cols() * map->tile());
}

// A hidden NPC gets its dot too, only invisible, so that addNpcInSmallMapPanel can later switch it
// on.
void SmallMap::addNpcDot(const MemberOfNpc& npc) {
    Node* npcs = layer(npcLayer);
    const std::optional<Point> at = pictureAtBlock(npc.block);
    if (!npcs || !at) return;
    Sprite* spot = npcs->add(dot(pic(1234)), {.at = *at, .z = npc.npcId, .tag = npc.npcId});
    showIf(spot, npc.hidden == 0);
    // The mark is hung on the dot that is looked up by id, so the dot must have been added first.
    updateNpcStatusInSmallMap(npc.npcId, npc.taskStatus);
}

// A dot that exists is only shown or hidden; its place and its quest mark stay as they are. A
// hidden NPC without a dot gets none until a call finds it no longer hidden.
void SmallMap::addNpcInSmallMapPanel(const MemberOfNpc* npc) {
    Node* npcs = layer(npcLayer);
    if (!npc || !npcs) return;
    if (Node* spot = npcs->child(npc->npcId)) {
        spot->setVisible(npc->hidden == 0);
        return;
    }
    if (npc->hidden == 0) addNpcDot(*npc);
}

void SmallMap::updateNpcStatusInSmallMap(int npcId, int8_t status) {
    Node* npcs = layer(npcLayer);
    Node* spot = npcs ? npcs->child(npcId) : nullptr;
    if (!spot) return;
    // The old mark goes first, so a status without a picture leaves the dot bare and marks never
    // pile up.
    spot->removeTagged(markTag);
    const std::string mark = questMarkPicture(status);
    if (mark.empty()) return;
    if (Sprite* sign = getSprite(mark)) {
        sign->setScale(markScale);
        // The mark stands on the dot's upper edge: at a height of 20 it is drawn 8 high, so its
        // centre lies 4 above the edge.
        spot->add(sign, {.at = {spot->width() / 2, spot->height() + sign->height() * markScale / 2}, .tag = markTag});
    }
}

void SmallMap::addMonsterDots() {
    Node* monsters = layer(monsterLayer);
    if (!monsters) return;
    for (const auto& [id, monster] : GameData::getInstance().monsters) {
        const std::optional<Point> at = pictureAt(monster.x, monster.y);
        if (at) monsters->add(dot(pic(1233)), {.at = *at, .z = id, .tag = id});
    }
}

// Rebuilds the dots from GameData, so the monsters there must be up to date before the call. This
// is also how a monster's dot gets a new place, since updateSmallMapPanel only shows or hides it.
void SmallMap::resetMonsterInSmallMapPaenel() {
    Node* monsters = layer(monsterLayer);
    if (!monsters) return;
    monsters->removeChildren();
    addMonsterDots();
}

void SmallMap::addOtherPlayerInSmallMapPanel(int32_t id) {
    Node* players = layer(playerLayer);
    const MemberOfPlayer* player = GameData::getInstance().otherPlayers.GetFromMap(static_cast<int16_t>(id));
    if (!players || !player) return;
    const std::optional<Point> at = pictureAt(player->x, player->y);
    if (!at) return;
    // Moving the dot that is there keeps a repeated call from adding a second one under the same
    // tag.
    if (Node* spot = players->child(player->playerId)) {
        spot->setPosition(*at);
    } else {
        players->add(dot(pic(1235)), {.at = *at, .z = player->playerId, .tag = player->playerId});
    }
}

void SmallMap::deleteOtherPlayerInSmallMapPanel(int32_t id) {
    if (Node* players = layer(playerLayer)) players->removeTagged(id);
}

void SmallMap::showExit(int32_t mapId, int block) {
    Node* exits = layer(exitLayer);
    const std::optional<Point> at = pictureAtBlock(block);
    if (exits && at) exits->add(dot(pic(1232)), {.at = *at - Point{0, exitDrop}, .z = mapId, .tag = mapId});
}

void SmallMap::updateSmallMapPanel() {
    const auto* map = GameData::getInstance().getMap<GameMap>();
    if (!picture_ || !map || map->empty() || picture_->width() <= 0) return;
    const Size screen = windowSize();
    // The view shows as much of the map as the screen is wide. A view of 100 and a screen of 800
    // give 0.125, so a map 1600 wide is drawn 200 wide.
    const float k = view_->width() / screen.width;
    const float mapWidth = static_cast<float>(map->cols() * map->tile());
    const float mapHeight = static_cast<float>(map->rows() * map->tile());
    // Each axis has its own factor, so the picture covers the scaled map exactly, whatever its own
    // size or proportions.
    picture_->setScale(k * mapWidth / picture_->width(), k * mapHeight / picture_->height());
    // The lower bound stops the scrolling where the map's far edge meets the view's: with the
    // numbers above x runs from -100 to 0, and a screen that starts at 400 gives -50.
    const float x = std::clamp(-static_cast<float>(map->view().x) * k, view_->width() - mapWidth * k, 0.f);
    // The map's y counts from the top and the offset from the bottom, so the part below the screen
    // is what counts: map 1200, screen 600 and view y 200 leave 400, which is an offset of -50.
    const float y = std::clamp(-(mapHeight - screen.height - static_cast<float>(map->view().y)) * k,
                               view_->height() - mapHeight * k, 0.f);
    view_->setOffset({x, y});

    Node* roles = layer(roleLayer);
    if (const auto* role = GameData::getInstance().getPlayer<GameRole>(); role && roles) {
        if (std::optional<Point> at = pictureAt(role->x, role->y)) {
            if (Node* marker = roles->child(markerTag)) {
                marker->setPosition(*at);
            } else {
                roles->add(dot(pic(1235)), {.at = *at, .tag = markerTag});
            }
        }
    }
    if (Node* monsters = layer(monsterLayer)) {
        for (const auto& [id, monster] : GameData::getInstance().monsters) {
            showIf(monsters->child(id), monster.isPresent());
        }
    }
    // Moves only dots that exist; players who come or go need the add and delete calls.
    if (Node* players = layer(playerLayer)) {
        for (const auto& [id, player] : GameData::getInstance().otherPlayers) {
            if (Node* spot = players->child(player.playerId)) {
                if (std::optional<Point> at = pictureAt(player.x, player.y)) spot->setPosition(*at);
            }
        }
    }
}

}  // namespace nimbo
