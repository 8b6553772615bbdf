#pragma once

#include <vector>

#include "engine/draw/Clipping.h"
#include "engine/draw/Texture.h"

namespace nimbo {

/// One wheel of a counter: a column of the ten digits behind a window one digit high.
class TTCounterDownLabel : public ClipBox {
public:
    TTCounterDownLabel(int number, const TexturePtr& digits, Size digitSize);

    int getLastNumber() const { return number_; }
    /// Rolls to that digit. It jumps when it is still rolling, or leaves 0 counting up or 9 counting down.
    void setNumber(int number, bool down);
    void setNumberDirect(int number);
    void setNumberWithAnimation(int number);

    float playTime = 0.5f;  ///< Seconds that a roll takes.

private:
    Point stripPosition() const { return {0, -static_cast<float>(number_) * height()}; }

    Node* strip_;
    int number_ = 0;
};

/// A number on digit wheels, like a mechanical counter; 0 and less show nothing. The wheels run to the right of its
/// position, tagged from the last digit; the node itself has no size.
class TTCounterDown : public Node {
public:
    /// `digits` is a strip that begins with "0".
    TTCounterDown(int number, TexturePtr digits, Size digitSize);

    int number() const { return number_; }
    void setNumber(int number);
    void setPlayTime(float seconds);

    /// Least significant first.
    static std::vector<int> getIntArray(int number);

private:
    void setWheelCount(size_t count);

    TexturePtr digits_;
    Size digitSize_;
    std::vector<TTCounterDownLabel*> wheels_;
    int number_;
    float playTime_ = 0;
};

}  // namespace nimbo
