/*
 * Builds one of three dialogs in the constructor: the stake, the exchange or the history. The
 * first two share openDialogFrame and addPicker, while the history has a window frame of its own
 * with two tabs over a single list. Choosing a tab swaps that list's rows and shows or hides the
 * headings. The members that belong to another form stay null, so callers must check the form or
 * the pointer before using one.
 */
#include "pets/lottery/GamePetLotteryExt.h"

#include "core/texts/Fill.h"
#include "core/texts/PetTexts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/DialogFrame.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

constexpr int dialogBackground = 5304;
/// The steppers and the field of a count, without an upper limit but what the field can hold.
constexpr CountPickerLook countLook{.minus = 5085, .plus = 5081, .field = 5122};
// The digits and the maximum belong together: 999,999 is the largest count that six digits can
// show.
constexpr int countDigits = 6;
constexpr int64_t mostCount = 999'999;
constexpr float pickerWidth = 102;

constexpr Size historySize{197, 295};
constexpr Size historyPanel{175, 236};
constexpr float historyTabs = 120;
constexpr TabLook historyTabLook{.normal = 1175, .selected = 1173};
// The eight sample rows need at most 8 * (14 + 2) = 128, which fits in the list's height of 236 -
// 32 = 204.
constexpr float rowHeight = 14, rowGap = 2;
// The left edges of time, pet and points, shared by the headings and the rows so that they line
// up.
constexpr std::array<float, 3> columns{7, 47, 107};

/// The sample that the history shows in place of the draw's records.
constexpr std::string_view sampleTime = "18:27";
constexpr std::string_view samplePet = "111";
constexpr int sampleStake = 10000;

SkLabelExtHTML* makeWord(std::string_view words) {
    return getRichLabel(words, {.size = 10});
}

/// One row of the history, its words at the columns given.
Node* makeHistoryRow(const std::vector<std::pair<float, std::string>>& words) {
    auto* row = make<Node>();
    // The row is as wide as the panel, so the column offsets mean the same here as for the
    // headings.
    row->setSize({historyPanel.width, rowHeight});
    for (const auto& [x, word] : words) row->add(makeWord(word), {.at = {x, 0}});
    return row;
}

Node* makeBuyHistoryOne(std::string_view time, std::string_view pet, int points) {
    return makeHistoryRow({{columns[0], std::string(time)},
                           {columns[1], std::string(pet)},
                           {columns[2], text::fill(text::pointsAmount, points)}});
}

Node* makeWinningHistoryOne(std::string_view time, int points) {
    // The middle column is left out, and the points keep the third column's place.
    return makeHistoryRow({{columns[0], std::string(time)}, {columns[2], text::fill(text::pointsAmount, points)}});
}

}  // namespace

GamePetLotteryExt::GamePetLotteryExt(Form form, const PetLotteryInfo& info) : form_(form) {
    makeModal(priority::dialog);
    // Just the stake form reads the info; the other two ignore it.
    switch (form) {
        case Form::bet: showBetDialog(info); break;
        case Form::convert: showConvertDialog(); break;
        case Form::history: showHistoryDialog(); break;
    }
}

// Also sets close_, so a form that does not come through here must set it itself, as the history
// does.
Node* GamePetLotteryExt::openDialogFrame() {
    auto* dialog =
        add(make<DialogFrame>(DialogOptions{.background = dialogBackground, .onClose = [this] { close(); }}), {.z = 1});
    close_ = dialog->closeButton();
    return dialog;
}

CountPicker* GamePetLotteryExt::addPicker(Node& dialog, float left, float middle) {
    auto* picker = dialog.add(make<CountPicker>(CountPickerOptions{.maximum = mostCount,
                                                                   .steps = Steps::ones,
                                                                   .digits = countDigits,
                                                                   .plate = false,
                                                                   .width = pickerWidth,
                                                                   .innerInset = 0,
                                                                   .look = countLook,
                                                                   .lifted = Weak<Node>(this)}));
    // The picker's height is known once it is made, so it is placed afterwards: 24 high with its
    // middle at 76, it starts at 64.
    picker->setPosition({left, middle - picker->height() / 2});
    return picker;
}

void GamePetLotteryExt::showBetDialog(const PetLotteryInfo& info) {
    Node* dialog = openDialogFrame();
    dialog->add(makePetIconForm(info), {.at = {12, 48}});
    dialog->add(getRichLabel(text::petLotteryChooseQuality, {.size = 10}), {.at = {82, 96}});
    // Index 0 is what picker() returns by default; the second entry stays null in this form.
    pickers_[0] = addPicker(*dialog, 84, 76);
    // The stake is not the client's to place: its steppers change nothing, as its confirm button sends nothing.
    for (const int step : {-1, 1}) {
        // A stepper can be null, hence the check. Its handler is replaced after the picker is
        // built.
        if (SkButton* stepper = pickers_[0]->stepper(step)) stepper->onClick = [] {};
    }
    confirm_ = makeDialogButton(1107, ButtonLook::refuse, [] {});
    dialog->add(confirm_, {.at = {dialog->width() / 2, 29}});
}

void GamePetLotteryExt::showConvertDialog() {
    Node* dialog = openDialogFrame();
    // The order must follow Field, points then gold, because the row's index is also the index in
    // pickers_.
    const std::array<std::pair<std::string_view, float>, 2> rows{
        {{text::petLotteryExchangePoints, 93}, {text::petLotteryExchangeGold, 60}}};
    for (size_t index = 0; index < rows.size(); ++index) {
        const auto& [words, y] = rows[index];
        SkLabelExtHTML* label = dialog->add(getRichLabel(words, {.size = 12}), {.at = {22, y}});
        // The picker is centred on its label: one 14 high at 93 puts the middle at 93 + 7 = 100.
        pickers_[index] = addPicker(*dialog, 84, y + label->height() / 2);
    }
    // Neither the exchange nor its reset is the client's to make.
    confirm_ = makeCaptionedButton(
        ButtonLook::refuse, ButtonCaptions::pair(5305), [] {}, priority::dialog);
    reset_ = makeCaptionedButton(
        ButtonLook::plain, ButtonCaptions::pair(5307), [] {}, priority::dialog);
    const float middle = dialog->width() / 2;
    // The two buttons are placed by their middles and leave 16 between them. With the dialog's
    // middle at 100 and buttons 60 wide, they lie at 62 and 138, their inner edges at 92 and 108.
    dialog->add(confirm_, {.at = {middle - confirm_->width() / 2 - 8, 25}, .tag = 6});
    dialog->add(reset_, {.at = {middle + reset_->width() / 2 + 8, 25}, .tag = 7});
}

void GamePetLotteryExt::showHistoryDialog() {
    WindowFrame* frame =
        addWindowFrame(*this, {.size = historySize, .priority = priority::dialog, .onClose = [this] { close(); }});
    close_ = frame->closeButton();
    // Placed by its middle, the panel reaches from 11 to 247, which leaves 48 of the frame's 295
    // above it.
    Node* panel = frame->add(makePanel(Panel::content, historyPanel),
                             {.at = {historySize.width / 2, 11 + historyPanel.height / 2}});

    // The order of the captions must match HistoryTab, since the tab's index is cast to it.
    tabs_ = addTabBar(*frame, {.captions = {{5309, 5311}, {5312, 5314}},
                               .look = historyTabLook,
                               .length = historyTabs,
                               .priority = priority::dialog,
                               .onSelect = [this](int tab) { onSelectSignButtonCallBack(tab); }});

    // The headings start at 236 - 14 - 6 = 216, just above the list, which reaches from 6 to 210.
    heads_ = panel->add(make<Node>(), {.at = {0, historyPanel.height - rowHeight - 6}});
    heads_->add(makeWord(text::petLotteryTimeHeading), {.at = {columns[0], 0}});
    heads_->add(makeWord(text::petLotteryPetHeading), {.at = {columns[1], 0}});
    heads_->add(makeWord(text::petLotteryPointsHeading), {.at = {columns[2], 0}});

    history_ = panel->add(
        make<ScrollList>(ScrollListOptions{
            .size = {historyPanel.width, historyPanel.height - 32}, .gap = rowGap, .priority = priority::dialog}),
        {.at = {0, 6}});
    // Comes last because it dereferences both heads_ and history_. It fills the list with the
    // purchases, the tab of index 0.
    loadBuyHistory();
}

void GamePetLotteryExt::onSelectSignButtonCallBack(int tab) {
    // An index other than 0 loads the winnings.
    if (static_cast<HistoryTab>(tab) == HistoryTab::purchases) {
        loadBuyHistory();
    } else {
        loadWinningHistory();
    }
}

void GamePetLotteryExt::loadBuyHistory() {
    heads_->setVisible(true);
    std::vector<Node*> rows;
    for (int row = 0; row < sampleRows; ++row) rows.push_back(makeBuyHistoryOne(sampleTime, samplePet, sampleStake));
    history_->setRows(rows);
}

void GamePetLotteryExt::loadWinningHistory() {
    // The headings are hidden as one group, as the winnings rows have no pet column.
    // loadBuyHistory shows them again, so each loader must set the visibility itself.
    heads_->setVisible(false);
    std::vector<Node*> rows;
    for (int row = 0; row < sampleRows; ++row) rows.push_back(makeWinningHistoryOne(sampleTime, sampleStake));
    history_->setRows(rows);
}

}  // namespace nimbo
