/*
 * Shows the lines of one chat tab and composes the line that goes out. A change event for the tab
 * on show, a tab choice and renewal() all end in onGetChatInfo, which compares the store's lines
 * with shown_, the copy of what the rows display, and appends or rebuilds. GameChatExt, opened
 * over the window, hands its choices back through onSetFace, onSetContent and setChatChannel. The
 * edit box holds face codes and a link's label, and the composer turns them into mark-up on
 * sending. Taps on received lines are judged by chat::linkAction before anything is done.
 */
#include "social/chat/GameChat.h"

#include <fmt/format.h>

#include "core/data/WorldEvents.h"
#include "core/requests/GameApp.h"
#include "core/texts/CommonTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/TouchPriority.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkTextFieldExt.h"
#include "windows/CaptionedButton.h"
#include "windows/FeatureSeams.h"
#include "windows/PlayerMenu.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"
#include "world/sprites/SpriteSeams.h"

namespace nimbo {
namespace {

constexpr int arenaMapType = 23;

constexpr int tabCount = 7;
constexpr Size listArea{476, 220};
/// Between the list and the frame's edge: the frame spans the narrowest screen, 480 points, and no more.
constexpr float border = 2;
// The frame's middle lies 24 - 10 = 14 points above the screen's, and the bar hangs beneath the
// frame.
constexpr float listRise = 24, windowDrop = 10;
// These are whole-number divisions: 476 / 28 is 17 and 17 * 26 gives a width of 442; 220 / 16 is
// cut to 13 and 13 * 14 gives a height of 182. Reordering the factors would change the height. The
// corner below uses the same 17 and 13 as margins.
constexpr Size listView{476 / 28 * 26, 220 / 16 * 14};
constexpr Point listCorner{476 / 28, 220 / 16};
constexpr int rowPriority = priority::dialog;
constexpr int rowTextSize = 14;

/// Children of the bar, left to right.
enum BarChild { channelTag, faceTag, editTag, insertTag, sendTag };
/// The channel's button does not change as it is pressed; the insert button is a larger one.
constexpr ButtonLook channelLook{.normal = 1151, .pressed = 1151};
constexpr ButtonLook insertLook{.normal = 1147, .pressed = 1148};

std::string chatPicture(std::string_view name) {
    return fmt::format("chat/{}", name);
}

std::string channelCaption(int channel) {
    return chatPicture(fmt::format("ccf{:02d}", channel));
}

// Gives 0 when there is no world layer or it is not a SpriteWorld.
int mapType() {
    const auto* world = dynamic_cast<const SpriteWorld*>(worldLayer());
    return world ? world->mapType() : 0;
}

}  // namespace

const std::vector<ChatInfo>& chatLinesOfTab(int tab) {
    // A static list, because the function returns a reference that must outlive the call when
    // there is no world or no store.
    static const std::vector<ChatInfo> none;
    const auto* world = dynamic_cast<const GameWorld*>(worldLayer());
    const ChatStore* store = world ? world->concern<ChatStore>() : nullptr;
    return store ? store->linesOfTab(tab) : none;
}

bool followChatLink(int id, std::string_view payload) {
    const chat::LinkAction action = chat::linkAction(id, payload);
    switch (action.kind) {
        case chat::LinkAction::none:
        // A player link is left to the caller, who has the window that the sheet opens over; false
        // here does not mean that the link was refused.
        case chat::LinkAction::viewPlayer: return false;
        case chat::LinkAction::sendAsIs: askAndWait(id, &GameApp::send_ComUI_Login, payload); return true;
        case chat::LinkAction::joinTeam: GameApp::send_ComUI_Login(uiCommand(msg::teamJoin, payload)); return true;
        case chat::LinkAction::joinArena: {
            // Every window goes, this one with them; the payload is the tap's own copy.
            const std::string kept(payload);
            otherGuiClear();
            // On an arena map the windows still go, but no request is sent; the tap counts as
            // followed either way.
            if (mapType() != arenaMapType) GameApp::send_ComUI_Login(uiCommand(msg::arenaJoin, kept));
            return true;
        }
    }
    return false;
}

GameChat::GameChat(const WindowArguments&) {
    claimTouches(priority::window);
    // The event names just the tab, so the lines are fetched afresh. Changes to other tabs can be
    // ignored, since choosing a tab reads the store again. An event that comes before renewal() is
    // dropped by onGetChatInfo.
    listen(worldEvents().chatTabChanged, [this](int tab) {
        if (tab == curChannel_) onGetChatInfo(chatLinesOfTab(tab));
    });
}

void GameChat::gameInit() {
    const Size screen = windowSize();
    const Point middle{screen.width / 2, screen.height / 2 + listRise - windowDrop};
    frame_ = add(make<WindowFrame>(FrameOptions{.size = {listArea.width + 2 * border, listArea.height + 2 * border},
                                                .inner = listArea,
                                                .innerBottom = border,
                                                .onClose = [this] { close(); }}),
                 {.at = middle});
    frame_->add(getSkScale9Tile(chatPicture("cbd00"), listArea), {.at = {border, border}, .z = 1});

    tabs_ = frame_->add(
        make<SkScrollMenu>(ScrollMenuOptions{.frame = {{}, {listArea.width, 32}},
                                             .margin = 12,
                                             .clips = false,
                                             .onSelect = [this](int tab) { onSelectSignAsChannelCallback(tab); }}),
        {.z = 3});
    std::vector<SkScrollButton*> tabs;
    // A tab's place in the menu is also its number in the ChatStore and in its picture names, so
    // the order of the buttons matters.
    for (int tab = 0; tab < tabCount; ++tab) {
        auto* button = make<SkScrollButton>();
        button->setImageForState(getCaptionedSprite(npic(1044), chatPicture(fmt::format("csfN{:02d}", tab))),
                                 ButtonState::normal);
        button->setImageForState(getCaptionedSprite(npic(1046), chatPicture(fmt::format("csfH{:02d}", tab))),
                                 ButtonState::selected);
        tabs.push_back(button);
    }
    tabs_->addMenuItems(tabs);
    tabs_->setMenuItemSelected(ChatStore::allTab);
    tabs_->setPosition({border, frame_->height() - border});

    list_ = frame_->add(make<ScrollList>(ScrollListOptions{.size = listView, .priority = priority::window}),
                        {.at = Point{border, border} + listCorner, .z = 2});
    makeBar();
    // Comes last because it fills list_, which has to exist by then; from here on changes to the
    // tab reach the rows.
    renewal();
}

void GameChat::makeBar() {
    Sprite* ground = getSprite(chatPicture("cbd01"));
    bar_ = frame_->add(make<Node>(), {.z = 3});
    bar_->setSize(ground ? ground->size() : Size{listArea.width, 40});
    bar_->add(ground, {.at = bar_->size().center(), .anchor = anchor::center});
    // A position of minus its own height puts the whole bar below the frame's lower edge.
    bar_->setPosition({(frame_->width() - bar_->width()) / 2, -bar_->height()});

    // Kept in a member, as setChatChannel changes its caption and the channel panel is placed by
    // its bounds.
    channelButton_ = makeCaptionedButton(channelLook, {.normal = channelCaption(sendChannel_)},
                                         [this] { openPanel(GameChatExt::Form::channel); });
    auto* holder = make<Node>();
    Sprite* field = getSprite(chatPicture("cbd02"));
    holder->setSize(field ? field->size() : Size{200, 28});
    holder->add(field, {.at = holder->size().center(), .anchor = anchor::center});
    editBox_ =
        holder->add(make<SkTextFieldExt>(TextFieldOptions{.frame = {{6, 0}, {holder->width() - 12, holder->height()}},
                                                          .placeholder = std::string(text::enterContent),
                                                          .fontSize = 12,
                                                          .align = Align::left,
                                                          .priority = priority::window,
                                                          // A character of the game's texts is three bytes.
                                                          .textNumLimited = chat::longestLine * 3}),
                    {.z = 1, .tag = 1});

    // The order must match BarChild: the loop below uses the tag as the index into this list.
    const std::vector<Node*> items{
        channelButton_,
        getButton({.normal = chatPicture("cf02"),
                   .pressed = chatPicture("cfh02"),
                   .onClick = [this] { openPanel(GameChatExt::Form::face); }}),
        holder,
        makeCaptionedButton(insertLook, {.normal = chatPicture("cf03"), .pressed = chatPicture("cfh03")},
                            [this] { openPanel(GameChatExt::Form::insert); }),
        makeCaptionedButton(ButtonLook::refuse, {.normal = chatPicture("cf01"), .pressed = chatPicture("cfh01")},
                            [this] { onSendCallback(); }),
    };
    // x is the left edge of the next item: a first button 40 wide is centred at 8 + 20 = 28, and
    // the next item starts at 48.
    float x = 8;
    for (int tag = channelTag; tag <= sendTag; ++tag) {
        Node* item = items[static_cast<size_t>(tag)];
        const float width = item->width();
        // Buttons are placed by their centre, the holder by its corner.
        const bool centred = dynamic_cast<SkButton*>(item) != nullptr;
        const Point at =
            centred ? Point{x + width / 2, bar_->height() / 2} : Point{x, (bar_->height() - item->height()) / 2};
        bar_->add(item, {.at = at, .z = tag, .tag = tag});
        x += width;
    }
}

Node* GameChat::makeRow(const ChatInfo& line) {
    // Name and content form one marked-up text, so a tap on the sender's name arrives at the same
    // delegate as a tap on a link.
    return make<SkLabelExtHTML>(line.name + line.content, RichTextStyle{.size = rowTextSize,
                                                                        .color = chat::rowColour(line.channel),
                                                                        .wrap = {listView.width, 0},
                                                                        .priority = rowPriority,
                                                                        .delegate = this});
}

void GameChat::renewal() {
    shown_.clear();
    // Must be set before the call, as onGetChatInfo returns at once while it is false.
    renewal_ = true;
    onGetChatInfo(chatLinesOfTab(curChannel_));
}

void GameChat::onGetChatInfo(const std::vector<ChatInfo>& lines) {
    if (!renewal_ || !list_) return;
    const Point offset = list_->view().offset();
    // The offset is 0 at the bottom and negative further up. Half a point of slack lets -0.3 still
    // count as the bottom, while -20 means that the player is reading older lines.
    const bool atBottom = offset.y >= -0.5f;
    // The shown lines must be an unchanged beginning of the new ones: from a, b to a, b, c one row
    // is appended, but b, c after a, b means a rebuild. The size test comes first because it keeps
    // the end of the compared range inside lines.
    const bool grown = lines.size() > shown_.size() &&
                       std::equal(shown_.begin(), shown_.end(), lines.begin(), lines.begin() + std::ssize(shown_));
    if (grown) {
        for (size_t index = shown_.size(); index < lines.size(); ++index) list_->addRow(makeRow(lines[index]));
    } else if (lines != shown_) {
        std::vector<Node*> rows;
        for (const ChatInfo& line : lines) rows.push_back(makeRow(line));
        list_->setRows(rows);
    }
    // Has to follow the rows on every path, or the next comparison would append to, or keep, the
    // wrong ones.
    shown_ = lines;
    // The newest line is at the bottom; a list that showed it goes on showing it.
    list_->view().setOffset(atBottom ? Point{} : offset);
    // Done after the offset is set, so that the indicator takes up the final position.
    if (list_->indicator()) list_->indicator()->follow(list_->view());
}

void GameChat::onSelectSignAsChannelCallback(int tab) {
    curChannel_ = tab;
    // The rows and shown_ are emptied together. With shown_ left full, a tab holding equal lines
    // would count as already shown and stay blank.
    list_->clear();
    shown_.clear();
    onGetChatInfo(chatLinesOfTab(tab));
}

void GameChat::openPanel(GameChatExt::Form form) {
    // The panel comes first in each case: its constructor registers for the insert reply, so it is
    // listening before the request below goes out. The insert form stands with empty lists until
    // that reply fills them.
    auto* panel = putOver(make<GameChatExt>(*this, priority::dialog));
    switch (form) {
        case GameChatExt::Form::channel: panel->makeChannelSelForm(*channelButton_); break;
        case GameChatExt::Form::face: panel->makeFaceForm(); break;
        case GameChatExt::Form::insert:
            panel->makeInsertForm();
            askAndWait(msg::chatInsertList, &GameApp::send_Chat_Insert);
            break;
    }
}

void GameChat::onSetFace(const std::string& code) {
    editBox_->setTextFieldString(editBox_->getTextFieldString() + code);
}

void GameChat::onSetContent(const std::string& link) {
    const std::string label = composer_.onSetContent(link);
    // An empty label is how the composer says that it refused the link; the text then stays as
    // typed. Otherwise the box gets the label alone, and the mark-up waits in the composer.
    if (!label.empty()) editBox_->setTextFieldString(editBox_->getTextFieldString() + label);
}

void GameChat::setChatChannel(int channel) {
    // Sending does not reset this: later lines go out on the same channel until another is chosen.
    sendChannel_ = channel;
    recaption(*channelButton_, channelLook, {.normal = channelCaption(channel)});
    channelButton_->setState(ButtonState::normal);
}

void GameChat::onSendCallback() {
    const std::string typed = editBox_->getTextFieldString();
    // Tested before the composer is asked, since onAnalysisContent uses up the pending link.
    if (typed.empty()) return GamePopUp::notice(text::enterContent);
    GameApp::send_Chat(static_cast<int8_t>(sendChannel_), 0, composer_.onAnalysisContent(typed));
    editBox_->setTextFieldString("");
    editBox_->setPlaceHolder(text::enterContent);
}

void GameChat::skLabelExtHTMLTouchedEnded(SkLabelExtHTML&, Node&, const CStringHTML& run) {
    // Judged here just to pick out player links, which need this window; for the rest
    // followChatLink judges the run again and ignores one that has no valid form.
    const chat::LinkAction action = chat::linkAction(run.itemId, run.value);
    if (action.kind != chat::LinkAction::viewPlayer) {
        followChatLink(run.itemId, run.value);
        return;
    }
    // A sender's name opens his sheet over the chat, which asks for him itself.
    showPlayerSheet(*this, action.playerId);
}

}  // namespace nimbo
