#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace nimbo {

class ProgressSprite;
class SkButton;
class StripLabel;
class TextLabel;

/// What a bar shows for a value of a maximum, in per cent: never below 1 for any life left, never above 100, and a
/// maximum of 0 or less counts as 1.
float barPercent(int64_t value, int64_t maximum);

/// A picture cut from the left to a share of its width, with an optional "57%" over its middle; anchored at its left
/// middle.
class StrandBar : public Node {
public:
    StrandBar(std::string_view picture, float labelSize);

    /// Per cent, held to 0 to 100.
    void setPercent(float percent);
    float percent() const { return percent_; }
    TextLabel* label() const { return label_; }

private:
    ProgressSprite* bar_ = nullptr;
    TextLabel* label_ = nullptr;
    float percent_ = 0;
};

struct PortraitLook {
    std::string name;
    int portrait = 0;  ///< Sex times ten and job.
    int level = 0;
    int64_t hp = 0, maxHp = 0, mp = 0, maxMp = 0;
    int vipLevel = 0;
};

/// The own role in the top left corner: picture, name, level, life and magic, and the VIP badge. A tap anywhere on it
/// switches the control panel's mode.
class PortraitFrame : public Node {
public:
    enum class Bar { hp, mp };

    PortraitFrame(const PortraitLook& look, std::function<void()> onTap, std::function<void()> onVip);

    void setHaemalStand(Bar bar, int64_t value, int64_t maximum);
    void setLevel(int level);
    void setVipLevel(int vip);

    StrandBar* bar(Bar which) const { return which == Bar::hp ? hp_ : mp_; }
    SkButton* vipButton() const { return vip_; }

private:
    StrandBar* hp_ = nullptr;
    StrandBar* mp_ = nullptr;
    StripLabel* level_ = nullptr;
    StripLabel* vipDigits_ = nullptr;
    SkButton* vip_ = nullptr;
};

/// The icons of the first four active buffs, lowest first; as wide as they are and of no height.
Node* makePortraitBuffer(const std::vector<int8_t>& buffs);
/// The buffs that a role's state bits hold, lowest first.
std::vector<int8_t> activeBuffs(int64_t actionStatus);

/// The experience bar, as large as its trough.
class ExpBar : public Node {
public:
    explicit ExpBar(float percent);
    void setPercent(float percent);
    float percent() const;

private:
    StrandBar* ratio_ = nullptr;
};

}  // namespace nimbo
