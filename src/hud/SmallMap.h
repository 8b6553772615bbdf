#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace nimbo {

class ScrollView;
class Sprite;
struct MemberOfNpc;

/// The map in the top right corner: a picture of the current map, scrolled with the own role, with dots for the role,
/// NPCs and their quest marks, monsters, other players and exits. A tap opens the world map.
class SmallMap : public Node {
public:
    enum Layer { roleLayer = 0, npcLayer = 1, monsterLayer = 2, playerLayer = 3, exitLayer = 4 };
    enum Child { viewTag = 0, backdropTag = 1, nameTag = 2, buttonTag = 3 };

    SmallMap(std::string_view mapName, int pictureNo, std::function<void()> onTap);

    /// Follows the role and the players; the sprite manager calls it every frame.
    void updateSmallMapPanel();
    void addNpcInSmallMapPanel(const MemberOfNpc* npc);
    void updateNpcStatusInSmallMap(int npcId, int8_t status);
    void addOtherPlayerInSmallMapPanel(int32_t id);
    void deleteOtherPlayerInSmallMapPanel(int32_t id);
    void resetMonsterInSmallMapPaenel();
    /// Exits are known only once the map has loaded.
    void showExit(int32_t mapId, int block);

    /// Null without the map's picture.
    Sprite* picture() const { return picture_; }
    Node* layer(Layer which) const;

private:
    void addNpcDot(const MemberOfNpc& npc);
    void addMonsterDots();
    /// A map point as a point of the picture; empty when there is no map to measure by.
    std::optional<Point> pictureAt(int x, int y) const;
    std::optional<Point> pictureAtBlock(int block) const;

    ScrollView* view_ = nullptr;
    Sprite* picture_ = nullptr;
};

/// The quest mark's picture for a status, empty for none.
std::string questMarkPicture(int8_t status);

}  // namespace nimbo
