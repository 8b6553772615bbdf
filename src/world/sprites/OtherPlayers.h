#pragma once

#include "world/sprites/GameSpriteManage.h"

namespace nimbo {

/// Other players on the map, with their pets. Their positions are not interpolated: each update becomes a route from
/// where the node stands, which it then walks like the own role.
class OtherPlayers {
public:
    explicit OtherPlayers(GameSpriteManage& manage);

    /// Replaces a node of the same id.
    void addOtherPlayer(const MemberOfPlayer& record);
    void logicOtherPlayer();
    void callBackOtherPlayer(GameAction& node);

private:
    struct Move;
    struct Leaving;

    void onGetPlayerMovesCallBack(BuffPacket& packet);
    void applyMove(const Move& move, Node* layer);
    void onGetOtherPlayerDelCallBack(const Leaving& leaving);
    void followPet(GameRole& node, int16_t id);
    void copyRecord(GameRole& node, const MemberOfPlayer& record);

    GameSpriteManage& manage_;
};

}  // namespace nimbo
