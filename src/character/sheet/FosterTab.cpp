/*
 * Runs training as three exchanges with the server: opening the view, rerolling, and saving. Their
 * replies meet in one method, which clears the sheet's shared memory, stores the new record,
 * prices and values, settles whether a result waits to be saved, and then redraws both halves. The
 * chosen option stands outside that cycle: it survives a reply, selects the price line and is the
 * number sent with the next training.
 */
#include "character/sheet/FosterTab.h"

#include <algorithm>

#include "character/sheet/GamePortrait.h"
#include "core/requests/GameApp.h"
#include "core/texts/PetTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CheckBox.h"
#include "windows/PriceTag.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

enum PanelChild { valuesTag = 4, counterTag = 5, dividerTag = 6, optionsTag = 8, costTag = 9, buttonsTag = 10 };
enum OptionChild { radioTag, pictureTag };
enum ValueChild { labelTag = 1, currentTag = 2, deltaTag = 3 };

/// Row by row from the bottom, which attribute it shows.
constexpr std::array<int, 4> rowIndexes{3, 2, 0, 1};
constexpr Size rowSize{100, 13};
constexpr float rowGap = 8;
constexpr Rgb black = color::black;
constexpr Rgb gain{0, 255, 0};
constexpr Rgb loss{255, 0, 0};

}  // namespace

FosterTab::FosterTab(GamePortrait& sheet) : PortraitTab(sheet, SheetTab::foster) {
    onReply(msg::cultivateView, &FosterReply::readOpened, &FosterTab::onOpened);
    onReply(msg::cultivate, &FosterReply::readTrained, &FosterTab::onTrained);
    onReply(msg::cultivateSave, &FosterReply::readSaved, &FosterTab::onSaved);
}

void FosterTab::request() {
    askAndWait(msg::cultivateView, &GameApp::send_Player_Cultivate_Open);
}

// The choice is left as it is, so a redraw after a reply marks the same option again.
void FosterTab::forget() {
    value_.reset();
    models_.clear();
}

// Clearing comes first because it also empties this tab's own prices and values; done after the
// assignments, it would wipe what the reply has just brought.
void FosterTab::apply(Reply kind, const FosterReply& reply) {
    GamePortrait& portrait = sheet();
    portrait.clearMemory();
    portrait.portraitInfo = reply.info;
    models_ = reply.models;
    value_ = reply.value;
    // A trained reply sets the mark and a saved reply removes it. An opened reply keeps it as it
    // was, so turning away and back to this tab does not lose the question asked on closing.
    portrait.needSave = kind == Reply::trained || (kind == Reply::opened && portrait.needSave);
    if (!shown()) return;

    makePortraitFoster();
    GameGuideManage& manager = guide();
    if (kind == Reply::opened && options_) manager.offer({7, 5}, 36, guideBox(options_->child(3)));
    if (kind == Reply::trained) manager.offer({7, 8}, 38, guideBox(save_));
}

// Rebuilds the whole content from the stored values, which must be present, since the counter and
// the rows read them unchecked. The old nodes go with the first step, so the member pointers to
// the panel, grid, price line and buttons are set anew here.
void FosterTab::makePortraitFoster() {
    GamePortrait& portrait = sheet();
    content().removeChildren();
    panel_ = portrait.addHalfPanel(false);
    portrait.addAttributePanel();
    const Size size = panel_->size();

    auto* values = panel_->add(make<Node>(), {.tag = valuesTag});
    Sprite* heading = values->add(getSprite(npic(1086)));
    // Four rows of 13 with three gaps of 8 make 76; the heading sits 5 above them.
    const float rowsHeight = 4 * rowSize.height + 3 * rowGap;
    const Size headingSize = sizeOf(heading);
    values->setSize({rowSize.width, rowsHeight + 5 + headingSize.height});
    // Row 0 is the lowest, and each further row starts 21 higher: 0, 21, 42, 63.
    for (int row = 0; row < 4; ++row) {
        values->add(makeFosterValueForm(row, rowIndexes[row]), {.at = {0, row * (rowSize.height + rowGap)}});
    }
    place(heading, {.at = {headingSize.width / 2, rowsHeight + 5 + headingSize.height / 2}});
    values->setPosition({16, size.height - 5 - values->height()});

    auto* counter = panel_->add(make<Node>(), {.tag = counterTag});
    counter->setSize({78, 13});
    Sprite* counterLabel = counter->add(getSprite(npic(1087)));
    place(counterLabel, {.at = {sizeOf(counterLabel).width / 2, 6.5f}});
    counter->add(getLabel(fmt::format("{}", value_->counter), 10, black),
                 {.at = {sizeOf(counterLabel).width + 20, 6.5f}});
    counter->setPosition({size.width / 2 + 10, values->position().y + 6});

    // From here on this is the upper limit for the next block: each part hangs below it and then
    // lowers it, so the order of the blocks is their order on the panel.
    float top = values->position().y - 2;
    if (Node* line = panel_->add(makeDivider(size.width - 8), {.tag = dividerTag})) {
        line->setPosition({size.width / 2, top - line->height() / 2});
        top -= line->height();
    }

    const Size gridSize{size.width, size.height / 4};
    options_ = panel_->add(make<GameTableView>(TableOptions{.frame = {{0, 0}, gridSize}}), {.tag = optionsTag});
    options_->setPosition({0, top - gridSize.height});
    options_->currentIndex = choice_;
    options_->notifyForIndex = [this](int, int current) { chooseOption(current); };
    for (int option = 0; option < optionCount; ++option) {
        // The centres form two columns and two rows, filled from the upper left. In a grid of 200
        // by 80, option 0 is at (50, 60), option 1 at (150, 60) and option 2 at (50, 20). The
        // option number is also the tag by which a later choice finds its form.
        const Point at{gridSize.width / 4 * (1 + 2 * (option % 2)),
                       gridSize.height - gridSize.height / 4 * (1 + 2 * (option / 2))};
        options_->add(makeFosterOptionForm(option), {.at = at, .anchor = anchor::center, .tag = option});
    }
    top = options_->position().y - 5;

    costLine_ = panel_->add(make<Node>(), {.tag = costTag});
    costLine_->setSize({150, 22});
    costLine_->setPosition({(size.width - 150) / 2, top - 22});
    // The price line must exist and have its size by now, as the text is centred within it.
    setFosterCost();
    top = costLine_->position().y - 5;
    if (Node* line = panel_->add(makeDivider(size.width - 8), {.tag = 11})) {
        line->setPosition({size.width / 2, top});
        top -= line->height();
    }

    auto* buttons = panel_->add(make<ColorLayer>(Rgba{255, 0, 0, 0}, Size{150, 20}), {.tag = buttonsTag});
    buttons->setPosition({(size.width - 150) / 2, top - 10 - 20});
    train_ =
        buttons->add(makeCaptionedButton(ButtonLook::plain, ButtonCaptions::pair(1082), [this] { onFosterCallback(); }),
                     {.at = {150.f / 4, 10}, .tag = 0});
    save_ =
        buttons->add(makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(1042), [this] { onSaveCallback(); }),
                     {.at = {150.f * 3 / 4, 10}, .tag = 1});
    guide().mark({37}, guideBox(train_));
}

// The row picks the label picture and the index picks the number, as the two run in different
// orders. Row 0 takes picture 1068 with value 3, and row 3 takes picture 1065 with value 1.
Node* FosterTab::makeFosterValueForm(int row, int index) const {
    auto* form = make<Node>();
    form->setSize(rowSize);
    Sprite* label = form->add(getSprite(npic(1068 - row)), {.tag = labelTag});
    const float labelWidth = sizeOf(label).width;
    place(label, {.at = {4 + labelWidth / 2, rowSize.height / 2}});
    TextLabel* current = getLabel(fmt::format("{}", value_->current[index]), 10, black);
    form->add(current, {.at = {4 + labelWidth + 8 + current->width() / 2, rowSize.height / 2}, .tag = currentTag});
    if (value_->showDelta) {
        const int16_t delta = value_->delta[index];
        // The minus sign comes with the number itself, so just the plus is written out: 5 gives
        // (+5), -3 gives (-3), and 0 counts as a gain and gives (+0).
        TextLabel* change = getLabel(delta >= 0 ? fmt::format(" (+{})", delta) : fmt::format(" ({})", delta), 10,
                                     delta >= 0 ? gain : loss);
        form->add(change,
                  {.at = {current->position().x + current->width() / 2 + 2 + change->width() / 2, rowSize.height / 2},
                   .tag = deltaTag});
    }
    return form;
}

Node* FosterTab::makeFosterOptionForm(int option) const {
    auto* form = make<Node>();
    auto* radio = make<CheckBox>(option == choice_);
    Sprite* picture = getSprite(npic(1090 + option));
    const Size radioSize = sizeOf(radio), pictureSize = sizeOf(picture);
    form->setSize({radioSize.width + 2 + pictureSize.width, radioSize.height + 2});
    form->add(radio, {.at = {radioSize.width / 2, form->height() / 2}, .anchor = anchor::center, .tag = radioTag});
    form->add(picture, {.at = {radioSize.width + 2 + pictureSize.width / 2, form->height() / 2}, .tag = pictureTag});
    return form;
}

// The choice is stored before the grid is looked for, so one made before the first drawing still
// counts when the forms are made. Numbers out of range and the present choice change nothing.
void FosterTab::chooseOption(int option) {
    if (option < 0 || option >= optionCount || option == choice_) return;
    const int previous = choice_;
    choice_ = option;
    if (!options_) return;
    // Two forms are enough to touch: going from 0 to 2 unchecks form 0 and checks form 2.
    for (int index : {previous, option}) {
        Node* form = options_->child(index);
        if (auto* radio = form ? form->childAs<CheckBox>(radioTag) : nullptr) radio->setChecked(index == option);
    }
    options_->currentIndex = option;
    setFosterCost();
}

void FosterTab::setFosterCost() {
    // The server decides how many prices it sends; without one for the choice, the line keeps what
    // it shows.
    if (!costLine_ || choice_ >= static_cast<int>(models_.size())) return;
    const FosterModel& model = models_[choice_];
    costLine_->removeChildren();
    const std::string line =
        priceMarkup(text::trainingCosts[choice_], model.inSilver() ? Currency::silver : Currency::gold, model.cost());
    auto* label = costLine_->add(make<SkLabelExtHTML>(line, RichTextStyle{.size = 12}), {.tag = 0});
    label->setPosition({(costLine_->width() - label->width()) / 2, (costLine_->height() - label->height()) / 2});
}

void FosterTab::onFosterCallback() {
    askAndWait(msg::cultivate, &GameApp::send_Player_Cultivate, static_cast<int8_t>(choice_));
}

void FosterTab::onSaveCallback() {
    saveTraining(TrainingChoice::keep);
}

// This belongs to no object because the sheet's closing question also calls it, when the tab may
// be gone.
void saveTraining(TrainingChoice choice) {
    askAndWait(msg::cultivateSave, &GameApp::send_Player_Cultivate_Save, static_cast<int8_t>(choice));
}

}  // namespace nimbo
