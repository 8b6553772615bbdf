#pragma once

#include <functional>

#include "windows/GoodsCell.h"

namespace nimbo {

class SkButton;

/// A goods cell that takes a tap, as the shops' cards show their goods: centred on the button's position, at the
/// windows' touch priority.
SkButton* makeGoodsButton(const GoodsLook& look, std::function<void()> onTap);

}  // namespace nimbo
