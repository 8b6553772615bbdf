/*
 * Shows the guild's five lines, its notice and five activity buttons, and supplies the lines and
 * the impeach and dissolve buttons that the affairs tab uses too. request draws the page and asks
 * for the guild's record; infoChanged later fills the labels and the notice from the window's
 * copy. The notice travels the other way when its field loses the keyboard: the text is then sent
 * to the server. The first activity opens the guild task window over this one.
 */
#include "social/guild/GuildInfoTab.h"

#include <fmt/format.h>

#include "core/requests/GameApp.h"
#include "core/texts/GuildTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/TextField.h"
#include "social/guild/GameConsortia.h"
#include "social/guild/GuildParts.h"
#include "social/guildtask/GameConsortiaTask.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"

namespace nimbo {
namespace {

constexpr Size panelSize{406, 260};
constexpr Size leftSize{158, 210};
constexpr float noticeHeight = 100;
constexpr int activityCount = 5;
constexpr float lineGap = 20;

}  // namespace

// The order is shared: line n goes to label n in addGuildInfoLabels and in the infoChanged of both
// tabs. Their loops write out the count of 5, so a line added here must be added there too.
std::array<std::string, 5> guildInfoLines(const ConstortiaInfo& info) {
    return {text::fill(text::guildName, info.name), text::fill(text::guildLevel, info.level),
            text::fill(text::guildMembers, info.memberCount, info.memberMax),
            text::fill(text::guildWealth, info.wealth, info.wealthMax), text::fill(text::guildChair, info.leaderName)};
}

std::array<SkLabelExtHTML*, 5> addGuildInfoLabels(Node& parent, float x, float top) {
    std::array<SkLabelExtHTML*, 5> labels{};
    const std::array<std::string, 5> lines = guildInfoLines(ConstortiaInfo{});
    for (int index = 0; index < 5; ++index) {
        labels[index] = parent.add(getRichLabel(lines[index], {.size = 14}), {.tag = index});
        // top is counted down from the parent's upper edge, 20 to a line. With a parent 210 high
        // and top 8, index 2 has its upper edge at 210 - 8 - 40 = 162, and the label's corner lies
        // its own height below.
        const float labelTop = parent.height() - top - lineGap * static_cast<float>(index);
        labels[index]->setPosition({x, labelTop - labels[index]->height()});
    }
    return labels;
}

SkButton* makeImpeachButton(int pressedCaption) {
    return makeCaptionedButton(ButtonLook::plain, {.normal = npic(5411), .pressed = npic(pressedCaption)},
                               [] { askAndWait(msg::guildImpeach, &GameApp::send_Conf_Impeach); });
}

SkButton* makeDissolveButton() {
    // The caption is settled as the button is made, but the press asks for the office again, so
    // the request follows the office held at that moment.
    const bool chair = GameConsortia::isGetConfPermission(GuildOffice::chair);
    const int caption = chair ? 5467 : 5481;
    return makeCaptionedButton(ButtonLook::refuse, {.normal = npic(caption)}, [] {
        // The chair dissolves the guild; anyone else leaves it.
        if (GameConsortia::isGetConfPermission(GuildOffice::chair)) {
            askAndWait(msg::guildDissolve, &GameApp::send_Conf_Dissolute);
        } else {
            askAndWait(msg::guildLeave, 1);
        }
    });
}

void GuildInfoTab::request() {
    makeConsortiaDetail00();
    askAndWait(msg::guildAllInfo, &GameApp::send_Conf_AllInfo);
}

void GuildInfoTab::makeConsortiaDetail00() {
    content().removeChildren();
    Node* panel = content().add(getSkScale9Tile(npic(1053), panelSize), {.tag = 0});

    Node* left = panel->add(getSkScale9Tile(npic(1053), leftSize),
                            {.at = {3, panelSize.height - 3 - leftSize.height}, .tag = 0});
    labels_ = addGuildInfoLabels(*left, 10, 8);

    const Size rightSize{panelSize.width - leftSize.width - 6, panelSize.height};
    Node* right =
        panel->add(getSkScale9Tile(npic(1053), rightSize), {.at = {panelSize.width - rightSize.width, 0}, .tag = 1});
    const Size boxSize{rightSize.width - 10, noticeHeight};
    Node* box =
        right->add(getSkScale9Tile(npic(1053), boxSize), {.at = {5, rightSize.height - 3 - boxSize.height}, .tag = 0});

    edit_ = box->add(makeCaptionedButton(ButtonLook::plain, {.normal = npic(5480)},
                                         [this] {
                                             if (noticeField_) noticeField_->attachKeyboard();
                                         }),
                     {.tag = 66});
    edit_->setPosition({boxSize.width - edit_->width() / 2 - 2, edit_->height() / 2 + 2});
    // A vice chair or higher sees the button; for others it is hidden, and with it the way to the
    // keyboard. It is made all the same, because its height is used just below.
    edit_->setVisible(GameConsortia::isGetConfPermission(GuildOffice::viceChair));

    // The edit button's height is taken off so that the text ends where the button begins: with a
    // button 30 high the view is 66 high at y 32, which is the button's upper edge.
    const Size viewSize{boxSize.width - 6, boxSize.height - edit_->height() - 4};
    notice_ =
        box->add(make<TextScroller>(viewSize, priority::dialog), {.at = {3, boxSize.height - 2 - viewSize.height}});
    noticeField_ = make<TextField>("", TextStyle{.size = 12, .box = {viewSize.width, 0}});
    // The field takes no touch of its own: only the edit button gives it the keyboard, and its end sends the notice.
    noticeField_->onEdit = [this] { notice_->layOut(); };
    noticeField_->onFocus = [this](bool hasKeyboard) {
        if (!hasKeyboard && noticeField_) GameApp::send_Conf_Modify(noticeField_->text());
    };
    notice_->setContent(noticeField_);

    activities_ = right->add(make<Node>(), {.tag = 1});
    activities_->setSize({rightSize.width, rightSize.height - boxSize.height - 12});
    // Three columns and two rows, with centres on odd multiples of a sixth of the width and a
    // quarter of the height. Index 4 is column 1, row 1: in an area 242 by 148 its centre is at x
    // 121, y 148 - 111 = 37.
    const float cellWidth = activities_->width() / 6, cellHeight = activities_->height() / 4;
    for (int index = 0; index < activityCount; ++index) {
        const std::string picture = fmt::format("npic/consortia{:02d}", index);
        SkButton* button = getButton(
            {.normal = picture, .pressed = picture, .onClick = [this, index] { onConsoriaActivityCallback(index); }});
        activities_->add(button, {.at = {cellWidth * static_cast<float>(2 * (index % 3) + 1),
                                         activities_->height() - cellHeight * static_cast<float>(2 * (index / 3) + 1)},
                                  .tag = index});
    }

    SkButton* impeach = panel->add(makeImpeachButton(5412), {.tag = 2});
    SkButton* dissolve = panel->add(makeDissolveButton(), {.tag = 3});
    const float middle = 3 + leftSize.width / 2;
    impeach->setPosition({middle - 8 - impeach->width() / 2, impeach->height() / 2 + 10});
    dissolve->setPosition({middle + 8 + dissolve->width() / 2, dissolve->height() / 2 + 10});
}

// The button is found by its tag, which is its index in the loop that made it.
SkButton* GuildInfoTab::activityButton(int index) const {
    return activities_ ? activities_->childAs<SkButton>(index) : nullptr;
}

void GuildInfoTab::infoChanged() {
    if (!shown() || !noticeField_) return;
    const std::array<std::string, 5> lines = guildInfoLines(host().Info());
    for (int index = 0; index < 5; ++index) {
        if (labels_[index]) labels_[index]->setString(lines[index]);
    }
    noticeField_->setText(host().Info().notice);
    notice_->layOut();
}

void GuildInfoTab::onConsoriaActivityCallback(int index) {
    // Only the guild task is built; the other activities do nothing yet.
    if (index != 0) return;
    // The window is put up and built before the missions are asked for, so it is there when the
    // reply comes.
    host().putOver(make<GameConsortiaTask>())->gameInit();
    askAndWait(msg::guildMissions, &GameApp::send_Conf_Mission);
}

}  // namespace nimbo
