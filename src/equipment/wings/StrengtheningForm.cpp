/*
 * Lays out the strengthening tab once and then refreshes it in place as data arrives. The
 * constructor stacks its parts from the top edge down, with y growing upwards, and leaves the
 * labels empty. The wings' data then fills the texts and puts each label where its new size needs
 * it, starting from the height that the constructor kept. The list's cells are replaced as a
 * whole, while the auto-use box only changes its texture. Taps and button presses go straight to
 * the callbacks that the caller handed in.
 */
#include "equipment/wings/StrengtheningForm.h"

#include <algorithm>

#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "equipment/wings/StrengtheningTab.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/PerfectionStars.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr Size cellSize{GoodsCell::side, 82};
constexpr float listTop = 3;
constexpr float textGap = 2;
/// Between the lines of a stage, and between the labels under the stars.
constexpr float lineGap = 2, labelGap = 3;
constexpr int stagePanel = 5287, stageArrow = 5280;
constexpr int autoUseCaption = 5367, boxClear = 1040, boxTicked = 1041;

// Tags of a cell's parts; the goods tag is how the marking finds the picture again when the choice
// changes.
enum CellTag { goodsTag = 0, nameTag = 1, statusTag = 2 };

RichTextStyle formText(int size) {
    return {.size = size};
}

/// The status under a wings, or none for a status that the game does not know.
std::string_view statusText(WingsStatus status) {
    // A negative status turns into a huge unsigned index, so the one comparison below rejects
    // values on both sides of the table: -1 fails it just as a number past the end does.
    const auto index = static_cast<size_t>(status);
    return index < text::useStates.size() ? text::useStates[index] : std::string_view{};
}

GoodsCell* goodsForm(const WingsInfo* wings) {
    return make<GoodsCell>(wings ? GoodsLook{.picture = propsPicture(wings->icon)} : GoodsLook{});
}

/// A cell of the list: the wings' picture with its name and status under it, or an empty frame.
Node* makeIntensifyTableViewItem(const WingsInfo* wings) {
    // The cell is filled from the bottom up: status, name, then picture. A wings without a status
    // text lets its name drop to the bottom edge.
    auto* cell = make<Node>();
    cell->setSize(cellSize);
    if (!wings) {
        // The empty frame carries the same tag as a filled one, so marking works on it too.
        cell->add(goodsForm(nullptr), {.at = {0, 26}, .tag = goodsTag});
        return cell;
    }
    float bottom = 0;
    if (const std::string_view status = statusText(wings->status); !status.empty()) {
        auto* label = cell->add(make<SkLabelExtHTML>(status, formText(10)), {.tag = statusTag});
        placeCorner(label, {(cellSize.width - label->width()) / 2, bottom});
        bottom += label->height() + textGap;
    }
    auto* name = cell->add(make<SkLabelExtHTML>(wingsName(*wings), formText(10)), {.tag = nameTag});
    placeCorner(name, {(cellSize.width - name->width()) / 2, bottom});
    bottom += name->height() + textGap;
    // The cap holds the picture down when the texts are tall: it then overlaps them instead of
    // rising past the height that the cell leaves for it.
    cell->add(goodsForm(wings), {.at = {0, std::min(bottom, cellSize.height - GoodsCell::side)}, .tag = goodsTag});
    return cell;
}

// Handed to the grid, which has only a plain node to give; a cell without goods under the tag is
// left alone.
void markWingsCell(Node& cell, bool chosen) {
    if (auto* goods = cell.childAs<GoodsCell>(goodsTag)) goods->setSelected(chosen);
}

/// The picture of the auto-use switch with its box on the left.
Node* getOptionForm(bool ticked, Sprite*& box) {
    // The box comes back through the reference, because the caller later swaps its texture without
    // building the switch again.
    auto* form = make<Node>();
    form->setAnchor(anchor::center);
    box = getSprite(npic(ticked ? boxTicked : boxClear));
    Sprite* caption = getSprite(npic(autoUseCaption));
    const Size boxSize = sizeOf(box);
    const Size captionSize = sizeOf(caption);
    // Two points part the box from the caption. A box 20 wide and a caption 40 wide make a form of
    // 62, with the box centred at 10 and the caption at 42, so that it spans 22 to 62.
    form->setSize({captionSize.width + boxSize.width + 2, std::max(captionSize.height, boxSize.height) + 2});
    form->add(box, {.at = {boxSize.width / 2, form->height() / 2}, .tag = 1});
    form->add(caption, {.at = {boxSize.width + 2 + captionSize.width / 2, form->height() / 2}, .tag = 0});
    return form;
}

}  // namespace

StrengtheningForm::StrengtheningForm(Size size, int cellsPerPage, bool autoUse, Actions actions) {
    setSize(size);
    Node& box = *this;

    // One row with as many columns as a page has cells, turned sideways. Each callback is moved
    // out of the actions separately, so none of them may be used again afterwards.
    list_ = box.add(make<PagedGrid>(PagedGridOptions{.columns = cellsPerPage,
                                                     .rows = 1,
                                                     .cell = cellSize,
                                                     .gap = {0, 0},
                                                     .vertical = false,
                                                     .onTap = std::move(actions.choose),
                                                     .mark = markWingsCell}),
                    {.tag = 1});
    placeCorner(list_, {size.width / 2 - list_->width() / 2, size.height - listTop - cellSize.height});

    // From here on, top is the lower edge of what is already placed. In a form 300 high the list's
    // bottom is at 215 and the next part starts at 212.
    float top = size.height - listTop - cellSize.height - 3;
    // A divider that could not be made takes no height, and what follows moves up.
    if (Node* line = box.add(makeDivider(size.width - 10), {.at = {size.width / 2, top}, .anchor = anchor::top})) {
        top -= line->height();
    }
    Node* block = box.add(makeCommonIntensifyAttributionForm(), {.tag = 3});
    placeCorner(block, {size.width / 2 - block->width() / 2, top - block->height()});
    top -= block->height();
    if (Node* line = box.add(makeDivider(size.width - 10), {.at = {size.width / 2, top}, .anchor = anchor::top})) {
        top -= line->height();
    }

    // These are neither filled nor placed here, since their sizes depend on the data.
    stars_ = box.add(make<PerfectionStars>(0), {.tag = 4});
    cost_ = box.add(make<SkLabelExtHTML>("", formText(12)), {.tag = 5});
    levelLimit_ = box.add(make<SkLabelExtHTML>("", formText(12)), {.tag = 6});
    exp_ = box.add(make<SkLabelExtHTML>("", formText(12)), {.tag = 7});
    // Kept because each refresh must start again from the same height; going on from the last
    // label would push the texts further down every time.
    labelsTop_ = top;

    // The holder is as large as the form, so the buttons are placed by the form's own measures,
    // and their tags 0 and 1 stay apart from those of the form's children.
    auto* holder = box.add(make<Node>(), {.tag = 8});
    holder->setSize(size);
    strengthenButton_ =
        makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(5283), std::move(actions.strengthen));
    holder->add(strengthenButton_, {.at = {size.width / 2 + 4, strengthenButton_->height() / 2 + 2}, .tag = 0});
    autoUse_ = make<SkButton>(priority::window, std::move(actions.flipAutoUse));
    // The picture goes in before the button is placed, as the placing reads the button's width and
    // height. The switch starts as the caller's flag says, so a rebuilt form keeps the player's
    // choice.
    autoUse_->setImageForState(getOptionForm(autoUse, autoUseBox_), ButtonState::normal);
    holder->add(autoUse_, {.at = {size.width - autoUse_->width() / 2 - 4, autoUse_->height() / 2 + 8}, .tag = 1});
}

// Sets the current stage's panel on the left, the next one's on the right and the arrow between
// them. With panels 100 wide and an arrow of 20, the arrow is centred at 112, the second panel
// starts at 124 and the block is 224 wide.
Node* StrengtheningForm::makeCommonIntensifyAttributionForm() {
    auto* block = make<Node>();
    Sprite* arrow = getSprite(npic(stageArrow));
    const Size arrowSize = sizeOf(arrow);
    float x = 0;
    float height = arrowSize.height;
    for (int side = 0; side < 2; ++side) {
        Sprite* panel = getSprite(npic(stagePanel));
        const Size panelSize = sizeOf(panel);
        auto* holder = block->add(make<Node>(), {.at = {x, 0}, .tag = side});
        holder->setSize(panelSize);
        holder->add(panel, {.at = panelSize.center()});
        float top = panelSize.height - 2;
        stageLabels_[side] = holder->add(make<SkLabelExtHTML>("", formText(10)), {.tag = side * 10});
        placeCorner(stageLabels_[side], {0, top});
        for (int line = 0; line < 4; ++line) {
            lines_[side][line] = holder->add(make<SkLabelExtHTML>("", formText(10)), {.tag = side * 10 + line + 1});
        }
        x += panelSize.width;
        height = std::max(height, panelSize.height);
        if (side == 0) {
            block->add(arrow, {.at = {x + arrowSize.width / 2 + 2, 0}});
            x += arrowSize.width + 4;
        }
    }
    block->setSize({x, height});
    // The arrow's height has to wait for this point, because the block's height is known only
    // after both panels are measured.
    if (arrow) arrow->setY(height / 2);
    return block;
}

// May be called any number of times: every text is set first and its label placed afterwards,
// since centring and stacking use the size of the new text.
void StrengtheningForm::showData(const WingsData& data) {
    const std::array<int32_t, 2> life{data.hpNow, data.hpNext};
    for (int side = 0; side < 2; ++side) {
        SkLabelExtHTML* stage = stageLabels_[side];
        Node* panel = stage->parent();
        const float middle = panel->width() / 2;
        // Side 0 shows the current stage and side 1 the one after it: stage 3 gives 3 and 4.
        stage->setString(text::fill(text::wingsStep, data.stage + side));
        float top = panel->height() - 2;
        placeCorner(stage, {middle - stage->width() / 2, top - stage->height()});
        top -= stage->height();
        for (int line = 0; line < 4; ++line) {
            SkLabelExtHTML* label = lines_[side][line];
            // The four lines differ in their text, but all are given the same life value of their
            // side.
            label->setString(text::fill(text::lifeAndClosedSlots[static_cast<size_t>(line)], life[side]));
            top -= lineGap;
            placeCorner(label, {middle - label->width() / 2, top - label->height()});
            top -= label->height();
        }
    }
    stars_->setPerfection(data.perfect);
    float top = labelsTop_ - labelGap;
    stars_->setPosition({6 + stars_->width() / 2, top - stars_->height() / 2});
    top -= stars_->height();
    cost_->setString(text::fill(text::wingsEnhanceCost, data.cost, data.costText));
    levelLimit_->setString(text::fill(text::wingsLevelLimit, data.levelLimit));
    // Experience comes in tenths, so 123 is written from 12 and 3, and 5 from 0 and 5.
    exp_->setString(text::fill(text::wingsExperience, data.exp / 10, data.exp % 10));
    for (SkLabelExtHTML* label : {cost_, levelLimit_, exp_}) {
        top -= labelGap;
        placeCorner(label, {6, top - label->height()});
        top -= label->height();
    }
}

void StrengtheningForm::showWings(const std::vector<WingsInfo>& wings, int cellsPerPage) {
    const int count = static_cast<int>(wings.size());
    // Rounds up to whole pages: 7 wings at 5 to a page give 10 cells, 5 give 5, and none give no
    // cells at all. The page size must be above zero.
    const int cells = (count + cellsPerPage - 1) / cellsPerPage * cellsPerPage;
    std::vector<Node*> nodes;
    for (int index = 0; index < cells; ++index) {
        // The pointer into the caller's list is read only while the cell is being made.
        nodes.push_back(makeIntensifyTableViewItem(index < count ? &wings[static_cast<size_t>(index)] : nullptr));
    }
    list_->setCells(nodes);
}

void StrengtheningForm::showAutoUse(bool on) {
    // If the texture cannot be had, the box keeps the picture it shows.
    if (const TexturePtr box = getTexture(npic(on ? boxTicked : boxClear)); box && autoUseBox_) {
        autoUseBox_->setTexture(box);
    }
}

}  // namespace nimbo
