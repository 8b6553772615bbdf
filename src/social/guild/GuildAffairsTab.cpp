/*
 * Draws two panels side by side: the guild's five lines with the station button on the left, the
 * donations with impeach and dissolve on the right. request draws the page with the lines of an
 * empty record and then asks for the real one; the window stores the reply and calls infoChanged,
 * which writes it into labels_. A donation runs through a GameConsortiaExt dialog, and its answer
 * comes back to onDonated.
 */
#include "social/guild/GuildAffairsTab.h"

#include "core/requests/GameApp.h"
#include "core/texts/GuildTexts.h"
#include "core/wire/MessageIds.h"
#include "social/guild/GameConsortia.h"
#include "social/guild/GameConsortiaExt.h"
#include "social/guild/GuildInfoTab.h"
#include "social/guild/GuildParts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"

namespace nimbo {
namespace {

constexpr Size frameSize{202, 262};
constexpr ButtonLook plateLook{.normal = 5461, .pressed = 5461};
constexpr ButtonLook donationLook{.normal = 5409, .pressed = 5410};

}  // namespace

GuildAffairsTab::GuildAffairsTab(GameConsortia& window) : GuildTab(window, GuildPage::affairs) {
    onReply(msg::guildContribute, &GuildAffairsTab::onDonated);
}

void GuildAffairsTab::onDonated(const Outcome& outcome) {
    // The guild's wealth has grown: its record is asked for again.
    if (outcome.success && shown()) askAndWait(msg::guildAllInfo, &GameApp::send_Conf_AllInfo);
}

void GuildAffairsTab::request() {
    // The page is drawn before the request goes out, so the labels are there for the reply to
    // fill.
    makeConsortiaDetail01();
    askAndWait(msg::guildAllInfo, &GameApp::send_Conf_AllInfo);
}

void GuildAffairsTab::makeConsortiaDetail01() {
    content().removeChildren();
    Node* left = content().add(getSkScale9Tile(npic(1053), frameSize), {.tag = 0});
    left->add(getSkScale9Tile(npic(5429), {196, 256}), {.at = {3, 3}});
    labels_ = addGuildInfoLabels(*left, 20, 20);
    station_ =
        left->add(makeCaptionedButton(plateLook, ButtonCaptions::pair(5436),
                                      [] { askAndWait(msg::guildStationEnter, &GameApp::send_ConfInstance_Enter); }),
                  {.at = {frameSize.width / 2, 30}, .tag = 20});

    Node* right = content().add(getSkScale9Tile(npic(1053), frameSize), {.at = {frameSize.width + 4, 0}, .tag = 1});
    const float middle = frameSize.width / 2;
    // top is the lower edge of what has been stacked so far, and both lambdas move it down. It
    // starts at 262 - 45 = 217; a first button 30 high gets its centre at 202 and leaves top at
    // 187, and a label 14 high with a gap of 6 then stands at 167.
    float top = frameSize.height - 45;
    // Each goes under the one before, centred; a button is placed by its centre, a label by its corner.
    auto stackButton = [&](SkButton* button, float gap, int tag) {
        top -= gap;
        right->add(button, {.at = {middle, top - button->height() / 2}, .tag = tag});
        top -= button->height();
        return button;
    };
    auto stackLabel = [&](std::string_view markup, float gap) {
        SkLabelExtHTML* label = getRichLabel(markup, {.size = 12});
        top -= gap + label->height();
        right->add(label, {.at = {middle - label->width() / 2, top}});
    };
    // The place in donate_ and the number passed on are the same code, which showDevoteDialog
    // casts to Donation: 0 silver, 1 gold.
    donate_[0] = stackButton(
        makeCaptionedButton(donationLook, ButtonCaptions::pair(5459), [this] { showDevoteDialog(0); }), 0, 0);
    stackLabel(text::guildSilverDonationRate, 6);
    donate_[1] = stackButton(
        makeCaptionedButton(donationLook, ButtonCaptions::pair(5434), [this] { showDevoteDialog(1); }), 4, 1);
    stackLabel(text::guildGoldDonationRate, 6);

    SkButton* impeach = right->add(makeImpeachButton(5411), {.tag = 3});
    SkButton* dissolve = right->add(makeDissolveButton(), {.tag = 4});
    const float buttonY = top - 8 - impeach->height() / 2;
    impeach->setPosition({middle - 8 - impeach->width() / 2, buttonY});
    dissolve->setPosition({middle + 8 + dissolve->width() / 2, buttonY});
}

void GuildAffairsTab::infoChanged() {
    // The window tells its tabs of a new record whichever page is up. labels_ belong to the drawn
    // page, so a tab not shown must leave them alone.
    if (!shown()) return;
    const std::array<std::string, 5> lines = guildInfoLines(host().Info());
    for (int index = 0; index < 5; ++index) {
        if (labels_[index]) labels_[index]->setString(lines[index]);
    }
}

void GuildAffairsTab::showDevoteDialog(int currency) {
    host().putOver(make<GameConsortiaExt>())->showDevoteDialog(static_cast<Donation>(currency));
}

}  // namespace nimbo
