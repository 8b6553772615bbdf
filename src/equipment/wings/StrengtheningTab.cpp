#include "equipment/wings/StrengtheningTab.h"

#include <algorithm>

#include "core/texts/EquipmentTexts.h"
#include "core/texts/Fill.h"
#include "core/texts/ItemTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "equipment/wings/GameWings.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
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

enum CellTag { goodsTag = 0, nameTag = 1, statusTag = 2 };

RichTextStyle formText(int size) {
    return {.size = size};
}

/// The status under a wings, or none for a status that the game does not know.
std::string_view statusText(WingsStatus status) {
    const auto index = static_cast<size_t>(status);
    return index < text::useStates.size() ? text::useStates[index] : std::string_view{};
}

GoodsCell* goodsForm(const WingsInfo* wings) {
    return make<GoodsCell>(wings ? GoodsLook{.picture = propsPicture(wings->icon)} : GoodsLook{});
}

/// A cell of the list: the wings' picture with its name and status under it, or an empty frame.
Node* makeIntensifyTableViewItem(const WingsInfo* wings) {
    auto* cell = make<Node>();
    cell->setSize(cellSize);
    if (!wings) {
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
    cell->add(goodsForm(wings), {.at = {0, std::min(bottom, cellSize.height - GoodsCell::side)}, .tag = goodsTag});
    return cell;
}

void markWingsCell(Node& cell, bool chosen) {
    if (auto* goods = cell.childAs<GoodsCell>(goodsTag)) goods->setSelected(chosen);
}

/// The picture of the auto-use switch with its box on the left.
Node* getOptionForm(bool ticked, Sprite*& box) {
    auto* form = make<Node>();
    form->setAnchor(anchor::center);
    box = getSprite(npic(ticked ? boxTicked : boxClear));
    Sprite* caption = getSprite(npic(autoUseCaption));
    const Size boxSize = sizeOf(box);
    const Size captionSize = sizeOf(caption);
    form->setSize({captionSize.width + boxSize.width + 2, std::max(captionSize.height, boxSize.height) + 2});
    form->add(box, {.at = {boxSize.width / 2, form->height() / 2}, .tag = 1});
    form->add(caption, {.at = {boxSize.width + 2 + captionSize.width / 2, form->height() / 2}, .tag = 0});
    return form;
}

}  // namespace

std::string wingsName(const WingsInfo& wings) {
    return text::fill(text::plainItemName, wings.name, text::plainItemOutline);
}

StrengtheningTab::StrengtheningTab(GameWings& window) : WingsTab(window, WingsTabId::strengthening) {
    onReply(msg::wingsStrengthenData, &StrengtheningTab::onGetWingsStrDataCallBack);
    onReply(msg::wingsStrengthen, &StrengtheningTab::onGetWingsStrOprCallBack);
}

void StrengtheningTab::request() {
    askAndWait(msg::wingsStrengthenData, &GameApp::send_WingsStr_Data);
    dropList();
    makeCommonIntensifyForm();
}

void StrengtheningTab::dropList() {
    wings_.clear();
    data_ = {};
    curWings_ = -1;
}

void StrengtheningTab::forget() {
    list_ = nullptr;
    stageLabels_ = {};
    lines_ = {};
    stars_ = nullptr;
    cost_ = levelLimit_ = exp_ = nullptr;
    strengthenButton_ = autoUse_ = nullptr;
    autoUseBox_ = nullptr;
}

void StrengtheningTab::makeCommonIntensifyForm() {
    Node& box = content();
    box.removeChildren();
    const Size size = box.size();

    list_ = box.add(make<PagedGrid>(PagedGridOptions{.columns = cellsPerPage,
                                                     .rows = 1,
                                                     .cell = cellSize,
                                                     .gap = {0, 0},
                                                     .vertical = false,
                                                     .onTap = [this](int cell) { choose(cell); },
                                                     .mark = markWingsCell}),
                    {.tag = 1});
    placeCorner(list_, {size.width / 2 - list_->width() / 2, size.height - listTop - cellSize.height});

    float top = size.height - listTop - cellSize.height - 3;
    if (Node* line = box.add(makeDivider(size.width - 10), {.at = {size.width / 2, top}, .anchor = anchor::top})) {
        top -= line->height();
    }
    Node* block = box.add(makeCommonIntensifyAttributionForm(), {.tag = 3});
    placeCorner(block, {size.width / 2 - block->width() / 2, top - block->height()});
    top -= block->height();
    if (Node* line = box.add(makeDivider(size.width - 10), {.at = {size.width / 2, top}, .anchor = anchor::top})) {
        top -= line->height();
    }

    stars_ = box.add(make<PerfectionStars>(0), {.tag = 4});
    cost_ = box.add(make<SkLabelExtHTML>("", formText(12)), {.tag = 5});
    levelLimit_ = box.add(make<SkLabelExtHTML>("", formText(12)), {.tag = 6});
    exp_ = box.add(make<SkLabelExtHTML>("", formText(12)), {.tag = 7});
    labelsTop_ = top;

    auto* holder = box.add(make<Node>(), {.tag = 8});
    holder->setSize(size);
    strengthenButton_ = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(5283), [this] { strengthen(); });
    holder->add(strengthenButton_, {.at = {size.width / 2 + 4, strengthenButton_->height() / 2 + 2}, .tag = 0});
    autoUse_ = make<SkButton>(priority::window, [this] { toggleAutoUse(); });
    autoUse_->setImageForState(getOptionForm(isAutoUse_, autoUseBox_), ButtonState::normal);
    holder->add(autoUse_, {.at = {size.width - autoUse_->width() / 2 - 4, autoUse_->height() / 2 + 8}, .tag = 1});

    showData();
}

Node* StrengtheningTab::makeCommonIntensifyAttributionForm() {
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
    if (arrow) arrow->setY(height / 2);
    return block;
}

void StrengtheningTab::showData() {
    if (!list_) return;
    const std::array<int32_t, 2> life{data_.hpNow, data_.hpNext};
    for (int side = 0; side < 2; ++side) {
        SkLabelExtHTML* stage = stageLabels_[side];
        Node* panel = stage->parent();
        const float middle = panel->width() / 2;
        stage->setString(text::fill(text::wingsStep, data_.stage + side));
        float top = panel->height() - 2;
        placeCorner(stage, {middle - stage->width() / 2, top - stage->height()});
        top -= stage->height();
        for (int line = 0; line < 4; ++line) {
            SkLabelExtHTML* label = lines_[side][line];
            label->setString(text::fill(text::lifeAndClosedSlots[static_cast<size_t>(line)], life[side]));
            top -= lineGap;
            placeCorner(label, {middle - label->width() / 2, top - label->height()});
            top -= label->height();
        }
    }
    stars_->setPerfection(data_.perfect);
    float top = labelsTop_ - labelGap;
    stars_->setPosition({6 + stars_->width() / 2, top - stars_->height() / 2});
    top -= stars_->height();
    cost_->setString(text::fill(text::wingsEnhanceCost, data_.cost, data_.costText));
    levelLimit_->setString(text::fill(text::wingsLevelLimit, data_.levelLimit));
    exp_->setString(text::fill(text::wingsExperience, data_.exp / 10, data_.exp % 10));
    for (SkLabelExtHTML* label : {cost_, levelLimit_, exp_}) {
        top -= labelGap;
        placeCorner(label, {6, top - label->height()});
        top -= label->height();
    }
}

void StrengtheningTab::reloadIntensifyTableView() {
    if (!list_) return;
    const int count = static_cast<int>(wings_.size());
    const int cells = (count + cellsPerPage - 1) / cellsPerPage * cellsPerPage;
    std::vector<Node*> nodes;
    for (int index = 0; index < cells; ++index) {
        nodes.push_back(makeIntensifyTableViewItem(index < count ? &wings_[static_cast<size_t>(index)] : nullptr));
    }
    list_->setCells(nodes);
    // The first cell is chosen even when there is none; the use button then has nothing to put on.
    curWings_ = 0;
    list_->select(0);
}

void StrengtheningTab::onGetWingsStrDataCallBack(const WingsStrengthening& view) {
    wings_ = view.wings;
    data_ = view.data;
    curWings_ = 0;
    if (!shown()) return;
    showData();
    reloadIntensifyTableView();
}

void StrengtheningTab::onGetWingsStrOprCallBack(const WingsStrengthenResult& result) {
    // The list and the form change only with the list that follows.
    if (result.wingsId && shown()) host().showWings(*result.wingsId);
}

void StrengtheningTab::choose(int cell) {
    if (!shown() || cell == curWings_ || cell < 0 || cell >= static_cast<int>(wings_.size())) return;
    curWings_ = cell;
    if (list_) list_->select(cell);
    host().showWings(wings_[static_cast<size_t>(cell)].id);
}

const WingsInfo* StrengtheningTab::chosen() const {
    return curWings_ >= 0 && curWings_ < static_cast<int>(wings_.size()) ? &wings_[static_cast<size_t>(curWings_)]
                                                                         : nullptr;
}

void StrengtheningTab::strengthen() const {
    askAndWait(msg::wingsStrengthen, 0, isAutoUse_ ? 1 : 0);
}

void StrengtheningTab::toggleAutoUse() {
    isAutoUse_ = !isAutoUse_;
    if (const TexturePtr box = getTexture(npic(isAutoUse_ ? boxTicked : boxClear)); box && autoUseBox_) {
        autoUseBox_->setTexture(box);
    }
}

void StrengtheningTab::wingsPutOn(int32_t wingsId) {
    putOn(wings_, wingsId);
    if (!shown()) return;
    reloadIntensifyTableView();
    // The figure wears what was put on, and the cell chosen is the one worn, so that the use button means it.
    host().showWings(wingsId);
    const auto worn = std::ranges::find(wings_, wingsId, &WingsInfo::id);
    if (worn == wings_.end()) return;
    curWings_ = static_cast<int>(worn - wings_.begin());
    list_->select(curWings_);
}

}  // namespace nimbo
