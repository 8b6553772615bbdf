/*
 * Builds a row for a pet in a list, with portrait, level and combat power, and switches its
 * selection mark. makeTableViewItem adds the mark under a fixed tag whether or not the row is
 * selected, and markChosenRow finds it by that tag, so a change of choice needs no rebuilt row.
 */
#include "pets/layer/CandidateRow.h"

#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "pets/PetLooks.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size rowSize{110, 75};
constexpr int selectionTag = 10;

}  // namespace

Node* makeTableViewItem(int32_t power, int model, int level, bool divider, bool selected) {
    auto* row = make<Node>();
    row->setSize(rowSize);
    Sprite* frame = getSprite(npic(1057));
    const Size frameSize = sizeOf(frame);
    // The frame's top touches the row's top: a frame 50 high in the row of 75 has its centre at 75
    // - 25 = 50.
    const Point frameCentre{rowSize.width / 2, rowSize.height - frameSize.height / 2};
    row->add(frame, {.at = frameCentre});
    addCentered(frame, getSprite(petPortrait(model)));
    Node* levelLine = row->add(makePetLevelLine(level, 12), {.z = 1});
    // Placed by its corner, so its own width is taken off: the text ends 6 inside the frame's
    // right edge, however many digits the level has.
    placeCorner(levelLine, {frameCentre.x + frameSize.width / 2 - 6 - levelLine->width(),
                            frameCentre.y - frameSize.height / 2 + 4});
    Node* powerLine =
        row->add(make<SkLabelExtHTML>(text::fill(text::petCombatPower, power), RichTextStyle{.size = 12}), {.z = 1});
    placeCorner(powerLine, {(rowSize.width - powerLine->width()) / 2, 4});
    if (divider) {
        if (Node* line = makeDivider(rowSize.width / 2)) row->add(line, {.at = {rowSize.width / 2, 2}});
    }
    Sprite* mark = getSprite(pic(1012));
    row->add(mark, {.at = {rowSize.width / 2, rowSize.height - sizeOf(mark).height / 2}, .z = 2, .tag = selectionTag});
    showIf(mark, selected);
    return row;
}

// The row must come from makeTableViewItem, as the mark is looked up among its direct children.
void markChosenRow(Node& row, bool chosen) {
    showIf(row.child(selectionTag), chosen);
}

}  // namespace nimbo
