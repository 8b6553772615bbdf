/*
 * Supplies the stars that the bag, the ring and the store begin with, and draws any one of them as
 * a cell. The data and the picture are separate: takeStar changes a record only, and the cell
 * shows the change once show is called with that record. A cell keeps its ground for good, while
 * the star on it is one child node that is replaced whole. The money form at the end is
 * independent of the stars.
 */
#include "equipment/soulstar/SoulStarInfo.h"

#include "core/texts/CommonTexts.h"
#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "core/texts/ItemTexts.h"
#include "core/texts/Palette.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CurrencyStrip.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr int openGround = 5272, lockedGround = 5273, lockPicture = 5263;
constexpr int bagCells = 15, ringSlots = 8, storeEntries = 7;
constexpr int openBagCells = 10, emptyBagCell = 9, openRingSlots = 3;
constexpr int sampleIcon = 2;
constexpr float lockRise = 3;
/// The points' row stands this far above the start of the gold and silver row.
constexpr float pointsRise = 16;

enum CellTag { groundTag = 0, lockTag = 1, faceTag = 2 };

// The other fields keep their defaults, open and empty among them, so each caller sets only what
// differs.
SoulStarInfo sample() {
    return {.name = "nil"};
}

}  // namespace

/// What an open cell shows of the star that it holds: its picture, and its level under it where the cell shows one.
class SoulStarFace : public Node {
public:
    SoulStarFace(const SoulStarInfo& star, bool withLevel) {
        setSize({SoulStarCell::side, SoulStarCell::side});
        icon_ = add(getSprite(propsPicture(star.icon)), {.at = size().center()});
        // Without a level level_ stays null, and levelLabel() then returns null even though the
        // cell holds a star.
        if (!withLevel) return;
        level_ = add(make<SkLabelExtHTML>(text::fill(text::soulStarLevel, star.level),
                                          RichTextStyle{.size = 10, .color = levelColour(star.quality)}),
                     {.z = 1});
        // Centred by the label's measured width, so this must follow the making of its text.
        placeCorner(level_, {(width() - level_->width()) / 2, 0});
    }

    Node* icon() const { return icon_; }
    SkLabelExtHTML* levelLabel() const { return level_; }

private:
    Node* icon_ = nullptr;
    SkLabelExtHTML* level_ = nullptr;
};

// Leaves isOpen and price as they were. The source is const and keeps its star, so moving a star
// also needs the source's isEmpty set by the caller.
void SoulStarInfo::takeStar(const SoulStarInfo& star) {
    isEmpty = false;
    id = star.id;
    name = star.name;
    icon = star.icon;
    quality = star.quality;
    level = star.level;
}

std::vector<SoulStarInfo> sampleBag() {
    std::vector<SoulStarInfo> bag;
    // Cells 0 to 8 hold stars, 9 is empty and 10 to 14 are locked. The locked ones have isEmpty
    // false as well, so test with holdsStar(), not with isEmpty alone. The cell at index 7 gets
    // quality 7 % 5 = 2 and level 7.
    for (int index = 0; index < bagCells; ++index) {
        SoulStarInfo star = sample();
        star.isOpen = index < openBagCells;
        star.isEmpty = index == emptyBagCell;
        star.icon = sampleIcon;
        star.quality = static_cast<int8_t>(index % 5);
        star.level = static_cast<int16_t>(index);
        bag.push_back(star);
    }
    return bag;
}

std::vector<SoulStarInfo> sampleRing() {
    std::vector<SoulStarInfo> ring;
    for (int index = 0; index < ringSlots; ++index) {
        // Every slot stays empty by default; only the first three, 0 to 2, are open.
        SoulStarInfo slot = sample();
        slot.isOpen = index < openRingSlots;
        ring.push_back(slot);
    }
    return ring;
}

std::vector<SoulStarInfo> sampleStore() {
    SoulStarInfo entry = sample();
    entry.isEmpty = false;
    // Copies of a single entry, so all have the same id and a price of 0.
    return std::vector<SoulStarInfo>(storeEntries, entry);
}

Rgb levelColour(int quality) {
    // The range is checked before the cast, since a negative quality would turn into a huge index.
    // A quality of -1 gives white.
    return quality >= 0 && quality < static_cast<int>(palette::nameColours.size())
               ? palette::nameColours[static_cast<size_t>(quality)]
               : color::white;
}

SoulStarCell::SoulStarCell(const SoulStarInfo& star, bool withLevel) : withLevel_(withLevel) {
    setSize({side, side});
    add(getSprite(npic(star.isOpen ? openGround : lockedGround)), {.at = size().center(), .tag = groundTag});
    // A locked cell gets its lock and returns before any star is drawn, whatever the record says
    // of one.
    if (!star.isOpen) {
        add(getSprite(npic(lockPicture)), {.at = size().center() + Point{0, lockRise}, .tag = lockTag});
        return;
    }
    show(star);
}

void SoulStarCell::show(const SoulStarInfo& star) {
    // A locked record changes nothing, so the lock drawn by the constructor stays.
    if (!star.isOpen) return;
    removeTagged(lockTag);
    // The old face goes before the new one is added, so that two never lie on each other. For an
    // empty cell the removal is all that happens, and face_ becomes null.
    removeTagged(faceTag);
    face_ = star.isEmpty ? nullptr : add(make<SoulStarFace>(star, withLevel_), {.z = 1, .tag = faceTag});
}

Node* SoulStarCell::icon() const {
    return face_ ? face_->icon() : nullptr;
}

SkLabelExtHTML* SoulStarCell::levelLabel() const {
    return face_ ? face_->levelLabel() : nullptr;
}

// The lower row starts at 0 and the points at 16, so the form's height is 16 plus that of the
// points' row, and its width that of the wider row. With a points' row 12 high it is 28.
Node* makeCoinsForm() {
    auto* form = make<Node>();
    const auto addRow = [form](std::vector<Currency> currencies, float rise) {
        return form->add(make<CurrencyStrip>(CurrencyStripOptions{.currencies = std::move(currencies),
                                                                  .label = CurrencyLabel::caption}),
                         {.at = {0, rise}});
    };
    Node* money = addRow({Currency::gold, Currency::silver}, 0);
    Node* points = addRow({Currency::points}, pointsRise);
    form->setSize({std::max(money->width(), points->width()), pointsRise + points->height()});
    return form;
}

}  // namespace nimbo
