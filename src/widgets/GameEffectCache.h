#pragma once

#include <functional>
#include <vector>

#include "engine/draw/Sprite.h"

namespace nimbo {

struct EffectOptions {
    int tag = 0;  ///< Also its z.
    float frameDelay = 0.1f;
    Placement::OptionalPoint at;  ///< The parent's centre unless given.
    bool flip = false;
    float scale = 1;
    Point anchor = anchor::center;
};

/// Plays the numbered sprite-sheet effects on any node. Each call returns the sprite, or null, with nothing shown,
/// for a null parent, a number below 1 or a missing sheet.
class GameEffectCache {
public:
    GameEffectCache() = delete;

    /// Loops until it is removed.
    static Sprite* playCartoon_UnRecycle(Node* parent, int effect, const EffectOptions& options = {});
    /// Plays once, removes itself and calls `onEnd`.
    static Sprite* playCartoon_Recycle(Node* parent, int effect, const EffectOptions& options = {},
                                       std::function<void()> onEnd = {});
    /// Ends an effect before its time; its `onEnd` is not called.
    static void onCartoonRecycle(Node* sprite);
    /// Whether the parent has (with `remove`: had) a child with that tag.
    static bool isCartoonPlaying(Node* parent, int tag, bool remove = false);

    /// The named picture hops from the parent's bottom edge by `move` and back, then goes.
    static Sprite* playCartoon_Coin_Recycle(Node* parent, int tag, std::string_view name, Point move, float seconds);
    /// The named picture fades in at the parent's centre, stays and fades out.
    static Sprite* playCartoon_Flower_Recycle(Node* parent, int tag, std::string_view name, float seconds);

    /// In order; empty when there is no such effect.
    static std::vector<SpriteFrame> framesOf(int effect);
    /// Drops the frames that no sprite shows.
    static void purgeInstance();
};

}  // namespace nimbo
