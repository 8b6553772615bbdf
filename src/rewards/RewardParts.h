#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"

namespace nimbo {

class CellGrid;
struct CommonGoodsInfo;

/// A reward's cell; without goods only its slot. A signed cell is greyed and stamped.
GoodsCell* makeGoodsForm(const CommonGoodsInfo* goods, bool selected = false, bool signedIn = false);
/// Greys and stamps a cell once, or shows the stamp again.
void stampSigned(GoodsCell& cell);
bool isStamped(const Node& cell);

/// The offline experience offered at 2^option times its amount, in that option's colour.
std::string offlineExperienceText(int32_t exp, int option);

/// The most that a gift code may take, as the command that carries it is at most 127 bytes.
inline constexpr size_t longestGiftCode = 117;
/// Sends a gift code as typed, unless it would not fit the command or would add arguments to it: then the player is
/// told so, and nothing goes.
void sendGiftCode(const std::string& code);
/// The gift code's tip on its plate, centred over the banner whose top edge lies at bannerTop in the page's points,
/// clear of it, and wide enough for the hint to read on one line in its middle.
Node* addGiftCodeTip(Node& page, float middleX, float bannerTop, RichTextStyle style);

/// A tap on goods of one of two grids that show the same kind of goods: that one is chosen, the other grid's choice
/// goes, and the server is asked for its details. A cell without goods behind it does nothing.
void chooseGoods(CellGrid& tapped, CellGrid* other, const std::vector<CommonGoodsInfo>& goods, int index);

/// A gift strip's ground: its left end, its middle and its right end ("npic/npic_N", the middle a photograph) side by
/// side, as wide and as high as they come; pieces that are missing are left out.
Node* makeStripGround(int leftEnd, int middle, int rightEnd);

}  // namespace nimbo
