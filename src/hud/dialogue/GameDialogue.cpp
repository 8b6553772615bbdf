/*
 * Shows an NPC's words and a tappable list of answers in a box built once, in the constructor,
 * from a trimmed copy of the data. Options without a row picture are skipped, so a list row and an
 * option index can differ; rowOptions_ translates between them and is rebuilt together with the
 * rows. A tap runs from the list's callback through that mapping to choose(), which sends the
 * answer and then takes the box off the scene. The close button takes it off without sending an
 * answer.
 */
#include "hud/dialogue/GameDialogue.h"

#include "core/requests/GameApp.h"
#include "core/util/Strings.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "hud/dialogue/GuideHint.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr int panelTag = 1, contentTag = 2;
// textInset comes to 18, so in a panel 216 wide the text area is 216 - 2 * 18 = 180 points wide,
// and the options' list 180 + 50 = 230.
constexpr float textAreaHeight = 50, optionsHeight = 135, margin = 10, textInset = margin + 8;
/// The options' list shows this much right of its rows, where the arrow that points at a guided option lies.
constexpr float arrowRoom = 50;
constexpr Rgb nameColour{255, 255, 0}, textColour{80, 29, 12};

}  // namespace

GameDialogue::GameDialogue(const GameDialogueData& data) : data_(data) {
    data_.name = trimmed(data_.name);
    data_.body = trimmed(data_.body);
    setSize(windowSize());
    listenForTouches({.priority = touchPriority});
    build();
}

void GameDialogue::build() {
    const Size screen = size();
    auto* panel = add(make<Node>(), {.z = panelTag, .tag = panelTag});
    panel->setSize(screen);
    panel->setAnchor(anchor::center);
    panel->setPosition(screen.center());

    auto* frame = panel->add(make<WindowFrame>(FrameOptions{.size = panelSize,
                                                            .inner = {panelSize.width - 12, panelSize.height - 22},
                                                            .innerBottom = 6,
                                                            .priority = touchPriority,
                                                            .onClose = [this] { disappear(); }}),
                             {.at = screen.center()});
    closeButton_ = frame->closeButton();

    auto* content = frame->add(make<Node>(), {.z = contentTag, .tag = contentTag});
    content->setSize(panelSize);
    const Size box = content->size();
    content->add(makePanel(Panel::content, {200, 84}), {.at = {box.width / 2, box.height - 42 - 20}});

    name_ = content->add(getRichLabel(data_.name, {.size = 14, .color = nameColour, .wrap = {box.height - 6, 0}}),
                         {.z = 1, .tag = 1});
    name_->setAnchor(anchor::topLeft);
    name_->setPosition({20, box.height - 28});

    // The words stand inside the plate, clear of its rim, where the name begins.
    const float areaWidth = box.width - 2 * textInset;
    // The area hangs 3 points under the name, however tall that is: a name 16 high spans 224 down
    // to 208, so the area runs from 205 down to 155.
    auto* area =
        content->add(make<ScrollView>(Size{areaWidth, textAreaHeight}, ScrollDirection::vertical),
                     {.at = {textInset, box.height - (name_->height() + 28) - textAreaHeight - 3}, .z = 2, .tag = 2});
    area->setTouchPriority(touchPriority);
    text_ = getRichLabel(data_.body, {.size = 10, .color = textColour, .wrap = {areaWidth, 0}});
    area->container().add(text_, {.tag = 0});
    // The content is at least as high as the view, so short words stay at the top: a text 20 high
    // gets y = 50 - 20 = 30, while one 80 high gets a content of 80 and y = 0.
    area->setContentSize({areaWidth, std::max(text_->height(), textAreaHeight)});
    text_->setPosition({0, area->contentSize().height - text_->height()});
    area->scrollToTop();

    // Without a scroll bar, which would stand beside the arrow, outside the frame.
    options_ = content->add(make<ScrollList>(ScrollListOptions{.size = {areaWidth + arrowRoom, optionsHeight},
                                                               .priority = touchPriority - 1,
                                                               .indicator = false,
                                                               .onTap =
                                                                   [this](int row) {
                                                                       if (row < static_cast<int>(rowOptions_.size())) {
                                                                           choose(rowOptions_[row]);
                                                                       }
                                                                   }}),
                            {.at = {margin, 8}, .z = 3, .tag = 3});
    // Needs options_ already set, since it takes the row width from the list.
    showOptions();

    // Only the panel grows from half to full size; the layer keeps the window's size throughout.
    panel->setScale(0.5f);
    panel->run(act::scaleTo(0.1f, 1));
}

void GameDialogue::showOptions() {
    std::vector<Node*> rows;
    rowOptions_.clear();
    const float listWidth = options_->width() - arrowRoom;
    for (int index = 0; index < static_cast<int>(data_.options.size()); ++index) {
        const GameDialogueData::Option& option = data_.options[index];
        Sprite* row = getSprite(npic(1455));
        // Row and index are pushed together or not at all, which keeps rowOptions_ as long as the
        // list of rows.
        if (!row) continue;
        SkLabelExtHTML* label =
            getRichLabel(option.text, {.size = 10, .color = color::black, .wrap = {listWidth - 10, 0}});
        row->add(label, {.at = {5, row->height() / 2}, .anchor = anchor::left});
        if (option.kind != 0) addGuideHint(*row, HintSide::right);
        rows.push_back(row);
        rowOptions_.push_back(index);
    }
    options_->setRows(rows);
}

Node* GameDialogue::optionRow(int option) const {
    // With rowOptions_ {0, 2}, option 2 gives row 1 and option 1 gives null.
    for (int row = 0; row < static_cast<int>(rowOptions_.size()); ++row) {
        if (rowOptions_[row] == option) return options_->row(row);
    }
    return nullptr;
}

void GameDialogue::choose(int option) {
    // An index out of range sends nothing and leaves the box open.
    if (option < 0 || option >= static_cast<int>(data_.options.size())) return;
    const GameDialogueData::Option chosen = data_.options[option];
    askAndWait(chosen.value, &GameApp::send_ComUI_Login, chosen.command);
    disappear();
}

void GameDialogue::disappear() {
    // A further call, once the box has no parent, does nothing.
    if (parent()) detach();
}

}  // namespace nimbo
