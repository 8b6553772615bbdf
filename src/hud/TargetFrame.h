#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "world/sprites/SpriteSeams.h"

namespace nimbo {

class SkLabelExtHTML;
class StrandBar;
class StripLabel;
class TextLabel;

/// The small frame at the top of the screen: name, level and life of the target.
class TargetFrame : public Node {
public:
    explicit TargetFrame(const TargetAsObject& target);

    void show(const TargetAsObject& target);
    /// Shown exactly while some life is left.
    void updateTargetHp(float percent);
    float percent() const;
    bool showsLife() const;
    bool showsLevel() const;
    /// The target's face on the round plate; null when the pack has no picture for it.
    const Node* face() const { return face_; }

private:
    Node* trough_ = nullptr;
    Node* plate_ = nullptr;
    Node* face_ = nullptr;
    TextLabel* name_ = nullptr;
    StripLabel* level_ = nullptr;
    StrandBar* hp_ = nullptr;
};

/// The boss's wider frame, whose life bar is four coloured layers of a quarter each.
class BossTargetFrame : public Node {
public:
    explicit BossTargetFrame(const TargetAsObject& target);

    void show(const TargetAsObject& target);
    /// The frame leaves its parent when the boss has no life left.
    void updateBossTargetHp(float percent);

    /// The layer counted from 0 that the front bar shows, the share of it, and how many layers are left.
    int frontLayer() const { return front_; }
    float frontShare() const;
    bool backShown() const;
    int layersLeft() const { return layers_; }

private:
    SkLabelExtHTML* name_ = nullptr;
    StripLabel* level_ = nullptr;
    Node* back_ = nullptr;
    StrandBar* frontBar_ = nullptr;
    SkLabelExtHTML* count_ = nullptr;
    int front_ = 0;
    int layers_ = 0;
};

}  // namespace nimbo
