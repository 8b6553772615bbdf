/*
 * Builds the whisper window and carries lines between its field and the world's chat store. The
 * constructor subscribes to changes and gameInit builds the scene, so gameInit has to run before
 * the field or the buttons are used. A change for this partner makes onGetChatInfo rebuild the
 * rows from the store. Text enters the field from the keyboard or from the panel that openPanel
 * puts on top, which calls back through onSetFace and onSetContent; onSendCallback then has
 * composer_ work the field's text into the line that is sent.
 */
#include "social/chat/GamePrivateChat.h"

#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/WorldLayers.h"

namespace nimbo {
namespace {

constexpr Size panelSize{360, 300};
constexpr Size listSize{332, 140};
constexpr Size inputSize{220, 108};
constexpr float margin = 14;
constexpr float fieldInset = 6;
// Height of the field's first line: gameInit centres the text half of it under the top, at 108 -
// 14 = 94 in the field.
constexpr float firstLine = 28;
/// The title's middle under the panel's top, clear of the inner frame's edge and above the lines.
constexpr float titleDrop = 29;
constexpr int rowTextSize = 14;
constexpr std::string_view chatGround = "chat/cbd00";

enum Control { titleTag = 0, listTag = 1, faceTag = 2, insertTag = 3, sendTag = 4, editTag = 5 };

}  // namespace

const std::vector<ChatInfo>& privateLinesWith(int32_t partnerId) {
    // A reference is returned, so the empty answer needs a list that outlives the call.
    static const std::vector<ChatInfo> none;
    // The cast gives null both without a layer and for a layer that is not a GameWorld; either way
    // the empty list is returned.
    const auto* world = dynamic_cast<const GameWorld*>(worldLayer());
    const ChatStore* store = world ? world->concern<ChatStore>() : nullptr;
    return store ? store->getChatInfoPrivate(partnerId) : none;
}

GamePrivateChat* openPrivateChat(Window& opener, int32_t partnerId, std::string_view partnerName, int touchPriority) {
    auto* window = opener.putOver(make<GamePrivateChat>(partnerId, std::string(partnerName), touchPriority));
    window->gameInit();
    return window;
}

GamePrivateChat::GamePrivateChat(int32_t targetID, std::string nickName, int touchPriority)
    : targetID_(targetID), nickName_(std::move(nickName)), kSkMenuHandlerPriorityAsButton_(touchPriority) {
    makeModal(kSkMenuHandlerPriorityAsButton_);
    // The event names the partner whose lines changed, and other conversations are ignored. The
    // lines themselves are fetched again from the store.
    listen(worldEvents().privateChatChanged, [this](int32_t partner) {
        if (partner == targetID_) onGetChatInfo(privateLinesWith(partner));
    });
}

void GamePrivateChat::gameInit() {
    const Size screen = windowSize();
    frame_ = add(make<WindowFrame>(FrameOptions{.size = panelSize,
                                                .inner = {340, 272},
                                                .priority = kSkMenuHandlerPriorityAsButton_,
                                                .onClose = [this] { close(); }}),
                 {.at = screen.center()});
    controls_ = frame_->add(make<Node>(), {.z = 2, .tag = 1});
    controls_->setSize(panelSize);

    controls_->add(
        getLabel(nickName_, 14),
        {.at = {panelSize.width / 2, panelSize.height - titleDrop}, .anchor = anchor::center, .tag = titleTag});
    // The list is centred across, (360 - 332) / 2 = 14, and its top lies 40 under the panel's,
    // which puts the lower corner at 300 - 40 - 140 = 120.
    const Point listCorner{(panelSize.width - listSize.width) / 2, panelSize.height - 40 - listSize.height};
    // The lines and the field lie on the chat's own dark ground, on which the names' yellow and the place-holder's
    // grey read as they do in the chat window.
    controls_->add(getSkScale9Tile(chatGround, listSize), {.at = listCorner, .z = -1});
    list_ = controls_->add(
        make<ScrollList>(ScrollListOptions{.size = listSize, .priority = kSkMenuHandlerPriorityAsButton_}),
        {.at = listCorner, .tag = listTag});

    const Point inputCorner{margin, margin};
    controls_->add(getSkScale9Tile(chatGround, inputSize), {.at = inputCorner, .z = -1});
    // The whole input frame takes the tap that opens the keyboard; the text keeps clear of its border, on its first
    // line, as in the main chat's field.
    const Size fieldSize{inputSize.width - 2 * fieldInset, inputSize.height};
    editBox_ = controls_->add(make<SkTextFieldExt>(TextFieldOptions{.frame = {{}, fieldSize},
                                                                    .placeholder = std::string(text::enterContent),
                                                                    .fontSize = 12,
                                                                    .align = Align::left,
                                                                    .priority = kSkMenuHandlerPriorityAsButton_ - 1,
                                                                    .textNumLimited = chat::longestLine * 3}),
                              {.at = {inputCorner.x + fieldInset, inputCorner.y}, .tag = editTag});
    editBox_->textField().setPosition({fieldSize.width / 2, fieldSize.height - firstLine / 2});

    // Middle of the strip to the right of the input frame: 14 + 220 + (360 - 220 - 14) / 2 = 297.
    // The three buttons share it, 36 apart.
    const float buttonsX = inputCorner.x + inputSize.width + (panelSize.width - inputSize.width - margin) / 2;
    controls_->add(getButton({.normal = "chat/cf02",
                              .pressed = "chat/cfh02",
                              .priority = kSkMenuHandlerPriorityAsButton_,
                              .onClick = [this] { openPanel(GameChatExt::Form::face); }}),
                   {.at = {buttonsX, margin + 88}, .tag = faceTag});
    controls_->add(makeCaptionedButton(
                       ButtonLook::accept, {.normal = "chat/cf03", .pressed = "chat/cfh03"},
                       [this] { openPanel(GameChatExt::Form::insert); }, kSkMenuHandlerPriorityAsButton_),
                   {.at = {buttonsX, margin + 52}, .tag = insertTag});
    controls_->add(makeCaptionedButton(
                       ButtonLook::accept, {.normal = "chat/cf01", .pressed = "chat/cfh01"},
                       [this] { onSendCallback(); }, kSkMenuHandlerPriorityAsButton_),
                   {.at = {buttonsX, margin + 16}, .tag = sendTag});
    // The subscription reports later changes, so the lines already in the store are drawn here.
    onGetChatInfo(privateLinesWith(targetID_));
    // The window opens over the chat to be written in: its field has the keyboard at once, so that nothing typed
    // goes to a field beneath it.
    editBox_->takeKeyboard();
}

Node* GamePrivateChat::makeRow(const ChatInfo& line) {
    // Name and content are joined into one mark-up text, so a tapped link in either reaches
    // skLabelExtHTMLTouchedEnded through the delegate.
    return make<SkLabelExtHTML>(line.name + line.content, RichTextStyle{.size = rowTextSize,
                                                                        .color = chat::rowColour(line.channel),
                                                                        .wrap = {listSize.width, 0},
                                                                        .priority = kSkMenuHandlerPriorityAsButton_ - 1,
                                                                        .delegate = this});
}

void GamePrivateChat::onGetChatInfo(const std::vector<ChatInfo>& lines) {
    // The subscription is made in the constructor, so a change can arrive before gameInit has
    // built the list; gameInit then draws the lines itself.
    if (!list_) return;
    std::vector<Node*> rows;
    for (const ChatInfo& line : lines) rows.push_back(makeRow(line));
    list_->setRows(rows);
    // Each rebuild puts the view back to its zero offset, wherever a reader had scrolled to; the
    // indicator follows afterwards so that it shows the new position.
    list_->view().setOffset({});
    if (list_->indicator()) list_->indicator()->follow(list_->view());
}

void GamePrivateChat::openPanel(GameChatExt::Form form) {
    auto* panel = putOver(make<GameChatExt>(*this, kSkMenuHandlerPriorityAsButton_ - 1));
    if (form == GameChatExt::Form::face) return panel->makeFaceForm();
    // The form is built before the request goes out, so the panel is in place when the list
    // arrives.
    panel->makeInsertForm();
    askAndWait(msg::chatInsertList, &GameApp::send_Chat_Insert);
}

void GamePrivateChat::onSetFace(const std::string& code) {
    editBox_->setTextFieldString(editBox_->getTextFieldString() + code);
}

void GamePrivateChat::onSetContent(const std::string& link) {
    // The composer takes the link and gives back the label to show in the field; an empty label
    // leaves the text as it was.
    const std::string label = composer_.onSetContent(link);
    if (!label.empty()) editBox_->setTextFieldString(editBox_->getTextFieldString() + label);
}

void GamePrivateChat::onSendCallback() {
    const std::string typed = editBox_->getTextFieldString();
    if (typed.empty()) return GamePopUp::notice(text::enterContent);
    // The composer gets the text as it stands in the field, labels included. No row is added here:
    // the list is redrawn when privateChatChanged names this partner.
    GameApp::send_Chat(chat::personal, targetID_, composer_.onAnalysisContent(typed));
    editBox_->setTextFieldString("");
    editBox_->setPlaceHolder(text::enterContent);
}

void GamePrivateChat::skLabelExtHTMLTouchedEnded(SkLabelExtHTML&, Node&, const CStringHTML& run) {
    // Here only items are shown: names and pets lead elsewhere.
    if (run.itemId != msg::itemView || chat::linkAction(run.itemId, run.value).kind != chat::LinkAction::sendAsIs)
        return;
    askAndWait(msg::itemView, &GameApp::send_ComUI_Login, run.value);
}

}  // namespace nimbo
