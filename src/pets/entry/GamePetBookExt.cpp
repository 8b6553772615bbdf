#include "pets/entry/GamePetBookExt.h"

#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/services/Notifications.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/PetLooks.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr Size frameSize{400, 220};
constexpr Size modelFormSize{146, 198};
constexpr Size entryPanelSize{243, 198};
// As wide as the room between the row's star and its button: the longest bonus keeps to one line.
constexpr float bonusWidth = 130;
constexpr int litIcon = 5145, unlitIcon = 5146;
constexpr Rgb nameColor{80, 29, 12};
/// The bonus of each quality is written in its colour.
constexpr std::array<Rgb, GamePetBookExt::rows> qualityColors{
    {{255, 255, 255}, {0, 255, 0}, {135, 206, 255}, {205, 105, 201}, {255, 128, 0}}};
/// The light colours of the qualities read on the panel's brown by a dark edge.
constexpr Rgb bonusOutline{40, 20, 8};

/// A panel with an inset 6 points smaller on it, placed by its lower left corner.
Node* makeBox(Size size) {
    Node* box = getSkScale9Tile(npic(1051), size);
    box->add(getSkScale9Tile(npic(1053), {size.width - 6, size.height - 6}), {.at = {3, 3}});
    return box;
}

}  // namespace

GamePetBookExt::GamePetBookExt(PetBookVtr card) : card_(std::move(card)) {
    makeModal(priority::dialog);
    onReply(msg::petBookActivate, &GamePetBookExt::onPetBookActiveCallBack);
}

void GamePetBookExt::gameInit() {
    frame_ = addWindowFrame(
        *this, {.size = frameSize, .inner = frameSize, .priority = priority::dialog, .onClose = [this] { close(); }});
    frame_->inner().setVisible(false);

    Node* model = frame_->add(makeBox(modelFormSize), {.at = {6, 6}});
    addCentered(model, getSprite(npic(5144)));
    model->add(makePetModel(card_.model), {.at = {modelFormSize.width / 2, modelFormSize.height / 2 - 30}, .tag = 1});
    auto* name = make<SkLabelExtHTML>(
        card_.name,
        RichTextStyle{.size = 16, .color = nameColor, .wrap = {modelFormSize.width, 0}, .align = Align::center});
    model->add(name, {.at = {0, 10}, .z = 2, .tag = 2});

    Node* entries = frame_->add(makeBox(entryPanelSize), {.at = {frameSize.width - 249, 6}, .tag = 1});
    const Size rowSize{entryPanelSize.width, entryPanelSize.height / rows};
    for (int index = 0; index < rows; ++index) {
        rows_[index] = entries->add(getRightTableViewItem(index, rowSize),
                                    {.at = {0, entryPanelSize.height - (index + 1) * rowSize.height}, .z = 1});
    }

    GameGuideManage& lessons = guide();
    lessons.mark({94}, guideBox(&closeButton()));
    if (lessons.expects({18, 7}) && buttons_[0]) {
        lessons.indexes.petBookSelection = selectionStep;
        lessons.offer({18, 7}, 93, guideBox(buttons_[0]));
    }
}

void GamePetBookExt::close() {
    // The call may free what the caller holds; it goes last, with a copy of itself.
    const std::function<void()> closed = onClosed;
    Window::close();
    if (closed) closed();
}

SkButton& GamePetBookExt::closeButton() const {
    return *frame_->closeButton();
}

Node* GamePetBookExt::getRightTableViewItem(int index, Size size) {
    auto* row = make<Node>();
    row->setSize(size);
    const int quality = index + 1;
    const PetBookInfo* entry = card_.entry(quality);
    if (!entry) return row;

    Sprite* icon = getSprite(npic(entry->active ? litIcon : unlitIcon));
    row->add(icon, {.at = {10 + sizeOf(icon).width / 2, size.height / 2}, .tag = 0});
    auto* bonus = make<SkLabelExtHTML>(bonusText(*entry), RichTextStyle{.size = 10,
                                                                        .color = qualityColors[index],
                                                                        .outline = bonusOutline,
                                                                        .wrap = {bonusWidth, 0},
                                                                        .align = Align::center});
    row->add(bonus, {.at = {size.width / 2 - 15 - bonus->width() / 2, (size.height - bonus->height()) / 2}, .tag = 1});
    if (index < rows - 1) {
        if (Node* line = makeDivider(size.width)) row->add(line, {.at = {size.width / 2, 0}, .tag = 2});
    }
    const int selection = quality * selectionStep + index;
    // An activated entry's button keeps its caption on the pressed background.
    SkButton* button = makeCaptionedButton(
        {.normal = 1151, .pressed = 1152, .disabled = 1152}, {.normal = npic(5156), .disabled = npic(5156)},
        [this, selection] { activate(selection); }, priority::dialog);
    button->setDisable(entry->active);
    row->add(button, {.at = {size.width - 10 - button->width() / 2, size.height / 2}, .z = 1});
    buttons_[index] = button;
    return row;
}

void GamePetBookExt::activate(int selection) {
    selectQuality_ = selection / selectionStep;
    selectIdx_ = selection % selectionStep;
    const PetBookInfo* entry = card_.entry(selectQuality_);
    if (!entry) return;
    askAndWait(msg::petBookActivate, &GameApp::send_PetBook_Active, entry->id);
}

void GamePetBookExt::onPetBookActiveCallBack() {
    // The reply says nothing of what it answers: it is taken for the last entry asked for.
    if (selectIdx_ < 0 || selectIdx_ >= rows) return;
    PetBookInfo* entry = card_.entry(selectQuality_);
    SkButton* button = buttons_[selectIdx_];
    if (!entry || !button || selectQuality_ != selectIdx_ + 1) return;
    entry->active = true;
    button->setDisable(true);
    if (auto* icon = dynamic_cast<Sprite*>(rows_[selectIdx_]->child(0))) {
        if (TexturePtr lit = getTexture(npic(litIcon))) icon->setTexture(lit);
    }
    notifications().post(qualityChanged);
}

}  // namespace nimbo
