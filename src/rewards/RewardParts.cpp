/*
 * Supplies small pieces that several reward windows share: goods cells with a signed stamp, the
 * offline experience text, gift code sending and its tip, the choice between two grids, and a
 * ground made of three pictures. The functions keep no state of their own. Whether a cell is
 * signed is held by the cell itself, as a child under stampTag that stampSigned adds or shows and
 * isStamped looks for.
 */
#include "rewards/RewardParts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/data/CommonGoodsInfo.h"
#include "core/requests/GameApp.h"
#include "core/texts/RewardTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Layer.h"
#include "widgets/Pictures.h"
#include "widgets/popup/GamePopUp.h"
#include "windows/Asking.h"
#include "windows/CellGrid.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr int stampTag = 11;
struct FigureLook {
    Rgb colour, rim;
};
// Pure blue, green and red cannot all read on one ground: each figure has a rim of the other lightness.
constexpr std::array<FigureLook, 3> offlineLooks{FigureLook{{0, 0, 255}, color::white},
                                                 FigureLook{{0, 255, 0}, color::black},
                                                 FigureLook{{255, 0, 0}, color::white}};

}  // namespace

GoodsCell* makeGoodsForm(const CommonGoodsInfo* goods, bool selected, bool signedIn) {
    auto* cell = make<GoodsCell>(goods ? GoodsLook::of(*goods) : GoodsLook{});
    cell->setSelected(selected);
    if (signedIn) stampSigned(*cell);
    return cell;
}

// An existing veil is shown again instead of a second being added, since two half-transparent
// veils would grey the cell twice.
void stampSigned(GoodsCell& cell) {
    if (Node* stamp = cell.child(stampTag)) {
        stamp->setVisible(true);
        return;
    }
    auto* veil = cell.add(make<ColorLayer>(Rgba{128, 128, 128, 128}, cell.size()), {.z = stampTag, .tag = stampTag});
    addCentered(veil, getSprite(npic(2000)));
}

// A stamp that is present but hidden counts as not stamped.
bool isStamped(const Node& cell) {
    const Node* stamp = cell.child(stampTag);
    return stamp && stamp->visible();
}

// An experience of 500 at option 2 gives 500 * 4 = 2000, in red with a white rim. The clamp keeps
// the index within the three looks.
std::string offlineExperienceText(int32_t exp, int option) {
    const auto& [colour, rim] = offlineLooks[static_cast<size_t>(std::clamp(option, 0, 2))];
    // Computed wide: four times the largest experience does not fit 32 bits.
    return text::fill(text::offlineExperienceAmount, static_cast<double>(exp) * std::ldexp(1.0, option), colour.r,
                      colour.g, colour.b, rim.r, rim.g, rim.b);
}

void sendGiftCode(const std::string& code) {
    // The length is tested first, so a code of 118 bytes never reaches sendCommand. A refusal by
    // sendCommand shows the same message.
    if (code.size() > longestGiftCode || !GameApp::sendCommand(msg::giftCode, 0, TypedText{code})) {
        GamePopUp::toast(text::giftCodeRefused);
    }
}

void chooseGoods(CellGrid& tapped, CellGrid* other, const std::vector<CommonGoodsInfo>& goods, int index) {
    // Checked before either grid is touched, so a tap on an empty cell also leaves the present
    // choice as it was.
    if (index < 0 || index >= static_cast<int>(goods.size())) return;
    tapped.select(index);
    if (other) other->select(-1);
    askItemDetails(goods[static_cast<size_t>(index)]);
}

Node* addGiftCodeTip(Node& page, float middleX, float bannerTop, RichTextStyle style) {
    constexpr float inset = 4, gap = 6, height = 60, narrowest = 200;
    auto* hint = make<SkLabelExtHTML>(text::giftCodeHint, style);
    // A hint 230 wide gives a box of 238, while one of 150 gets the least width, 200.
    const float width = std::max(narrowest, hint->width() + 2 * inset);
    // The box's middle is 6 + 30 points above bannerTop, which leaves its lower edge 6 points
    // clear of the banner.
    Node* box = page.add(makePanel(Panel::content, {width, height}), {.at = {middleX, bannerTop + gap + height / 2}});
    box->add(hint, {.at = Point{width, height} / 2 - hint->size().center()});
    return box;
}

Node* makeStripGround(int leftEnd, int middle, int rightEnd) {
    auto* ground = make<Node>();
    float width = 0, height = 0;
    for (const auto& [name, tag] :
         {std::pair{FIT_STR(npic(leftEnd), "png"), 0}, std::pair{FIT_STR(npic(middle), "jpg"), 1},
          std::pair{FIT_STR(npic(rightEnd), "png"), 2}}) {
        // A missing picture adds no width, so the next one closes up to the last. Pieces 20, 100
        // and 20 wide stand at 0, 20 and 120 and make a ground of 140.
        Sprite* piece = getSkSprite(name);
        if (!piece) continue;
        ground->add(piece, {.at = {width, 0}, .anchor = anchor::bottomLeft, .z = tag, .tag = tag});
        width += piece->width();
        // The left end sets the height; when it is missing, the first piece found does.
        if (tag == 0 || height == 0) height = piece->height();
    }
    ground->setSize({width, height});
    return ground;
}

}  // namespace nimbo
