#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Node.h"

namespace nimbo {

class GameAction;
struct MemberOfPlayer;

/// A player's figure as the sheets show it: sex and job, and the seven parts in the records' order.
struct AvatarLook {
    enum Part { weapon, body, wings, hair, face, tiara, mask, partCount };

    int sex = 0;
    int job = 0;
    std::array<int8_t, partCount> parts{};

    static AvatarLook of(const MemberOfPlayer& player);
};

/// A dressed figure standing on a glow, anchored at its lower left corner; the holder is as large as asked.
class AvatarPreview : public Node {
public:
    static constexpr int glowEffect = 10100;
    /// Where the figure stands, above the holder's bottom.
    static constexpr float feetHeight = 35;
    enum class Glow { shown, none };

    explicit AvatarPreview(const AvatarLook& look, Size holder = {150, 150}, float scale = 1.5f,
                           Glow glow = Glow::shown);

    /// Puts on other parts; a part that is worn already stays.
    void dress(const std::array<int8_t, AvatarLook::partCount>& parts);
    GameAction* figure() const { return figure_; }

private:
    GameAction* figure_ = nullptr;
};

}  // namespace nimbo
