/*
 * Builds what opens over the guild window and sends what the player settles there. The create
 * dialog and the donation dialog are forms of this window: each clears the children, notes its
 * form in ForGui_ and keeps pointers to the controls that its button callback reads later. The
 * member menu is no form of it but a PlayerMenu put straight over the guild window, with a row for
 * each action that memberActions gives. Most requests made here go through askAndWait; founding a
 * guild raises its own wait.
 */
#include "social/guild/GameConsortiaExt.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/GuildTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/EditBox.h"
#include "engine/scene/Stage.h"
#include "social/guild/GameConsortia.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/DialogFrame.h"
#include "windows/OptionColumn.h"
#include "windows/PlayerMenu.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

/// What the menu opens over the guild window, one step more urgent than the menu.
constexpr int openedPriority = priority::dialog - 1;
// Serves both as the box's limit and as the number in its placeholder, so the two agree.
constexpr int nameLength = 8;
constexpr float menuOffset = 200;
const ColumnLook menuLook{.panel = 5478, .padding = 8, .button = {.normal = 1147, .pressed = 1148}};

/// The request names the new office by its code.
void setOffice(int32_t playerId, GuildOffice office) {
    askAndWait(msg::guildOffice, &GameApp::send_Conf_Officer, playerId, static_cast<int8_t>(office));
}

PlayerMenuRow officeRow(int caption, int pressedCaption, GuildOffice office) {
    // The office is captured by value, since the row is used after this function has returned.
    return {.caption = caption, .pressedCaption = pressedCaption, .instead = [office](const MenuPlayer& member) {
                setOffice(member.id, office);
            }};
}

/// The row of an action, with its captions; what every menu of a player offers is done as the others do it.
PlayerMenuRow rowOf(MemberAction action) {
    using enum MemberAction;
    // No default stands here, so a compiler that warns of unhandled enumerators can point at a new
    // action. A value outside the cases gets the empty row below.
    switch (action) {
        case handOver:
            return {.caption = 5482, .pressedCaption = 5482, .instead = [](const MenuPlayer& member) {
                        askAndWait(msg::guildHandOver, &GameApp::send_Conf_Demise, member.id);
                    }};
        case setViceChair: return officeRow(5446, 5447, GuildOffice::viceChair);
        case setElite: return officeRow(5450, 5451, GuildOffice::elite);
        case setMember: return officeRow(5448, 5449, GuildOffice::member);
        case view: return {.action = PlayerAction::sheet, .caption = 5402, .pressedCaption = 5403};
        case addFriend: return {.action = PlayerAction::befriend, .caption = 5432, .pressedCaption = 5433};
        case whisper: return {.action = PlayerAction::whisper, .caption = 5439, .pressedCaption = 5440};
        case inviteToTeam: return {.action = PlayerAction::invite, .caption = 5457, .pressedCaption = 5458};
        case command1839:
            return {.caption = 5495, .pressedCaption = 5496, .instead = [](const MenuPlayer& member) {
                        GameApp::sendCommand(msg::guildExpel, 1, member.id);
                    }};
    }
    return {};
}

// Without a player record this gives 0, and the donation dialog's maximum is then worked out from
// that.
int64_t owned(Donation currency) {
    const auto& own = GameData::getInstance().ownPlayer;
    if (!own) return 0;
    return currency == Donation::silver ? own->money : own->gold;
}

}  // namespace

void GameConsortiaExt::createConsortiaInit() {
    ForGui_ = Form::create;
    removeChildren();
    auto* dialog = add(make<DialogFrame>(DialogOptions{.title = 5408}), {.z = 1, .tag = 1});

    auto* row = dialog->add(make<Node>(), {.tag = 1});
    auto* label = row->add(getRichLabel(text::fill(text::guildName, ""), {.size = 12}), {.tag = 0});
    Node* field = getSkScale9Tile(npic(5454), {110, 24});
    nameBox_ =
        row->add(make<EditBox>(field->size(), field, TextStyle{.size = 12, .color = color::white}), {.z = 1, .tag = 1});
    nameBox_->setLimit(nameLength);
    // The field takes no letter past the limit, so it says the limit before the first.
    nameBox_->setPlaceholder(text::fill(text::guildNameLimit, nameLength));
    nameBox_->setTouchPriority(openedPriority);
    // The row is as wide as label and box together and as high as the taller one, so it can be
    // centred as a whole. The label is placed by its corner and the box by its centre, hence the
    // half width added to the box's x.
    row->setSize({label->width() + nameBox_->width(), std::max(label->height(), nameBox_->height())});
    label->setPosition({0, (row->height() - label->height()) / 2});
    nameBox_->setPosition({label->width() + nameBox_->width() / 2, row->height() / 2});
    const float rowTop = dialog->height() - 24 - 20;
    row->setPosition({(dialog->width() - row->width()) / 2, rowTop - row->height()});

    // Laid out from the top down: the text hangs 20 under the row, so the row must have its place
    // first. Wrapping at the dialog's width less 40 leaves 20 on either side.
    auto* needs = dialog->add(
        getRichLabel(text::guildFoundingHint, {.size = 12, .wrap = {dialog->width() - 40, 0}, .align = Align::center}));
    needs->setPosition({20, row->position().y - 20 - needs->height()});
    if (Node* divider = makeDivider(dialog->width() - 40)) {
        dialog->add(divider, {.at = {dialog->width() / 2, needs->position().y - 4}});
    }

    SkButton* create = makeDialogButton(1107, ButtonLook::plain, [this] { onCreateButtonCallback(true); });
    SkButton* cancel = makeDialogButton(1105, ButtonLook::refuse, [this] { onCreateButtonCallback(false); });
    // One height serves both buttons, taken from the create button. Their inner edges stand 12 to
    // either side of the middle, so 24 apart.
    const float buttonY = create->height() / 2 + 12;
    dialog->add(create, {.at = {dialog->width() / 2 - create->width() / 2 - 12, buttonY}, .tag = 2});
    dialog->add(cancel, {.at = {dialog->width() / 2 + cancel->width() / 2 + 12, buttonY}, .tag = 3});
}

// Cancel goes straight to close. On create the command goes first and the wait is raised after it
// was accepted, so a refused name leaves neither a wait nor a closed dialog.
void GameConsortiaExt::onCreateButtonCallback(bool create) {
    if (create) {
        // A name that would add arguments of its own is not sent, and the dialog stays for another.
        if (!GameApp::sendCommand(msg::guildFound, TypedText{nameBox_->text()}, 1)) return;
        // The server answers the founding under the quest report's id.
        GameGc::show(msg::questReport);
    }
    close();
}

PlayerMenu* GameConsortiaExt::makeMemberList(GameConsortia& window, const MemberOfConstortia& member) {
    std::vector<PlayerMenuRow> rows;
    for (MemberAction action : memberActions(GameConsortia::ownOffice(), member.office)) rows.push_back(rowOf(action));
    // The menu's point is reckoned on the screen and then turned into the window's own
    // coordinates: on a screen 800 wide it lies at x 400 + 200 = 600, at half the height.
    const Size screen = windowSize();
    return window.putOver(
        make<PlayerMenu>(PlayerMenuHost{window, openedPriority}, MenuPlayer{member.playerId, member.name}, rows,
                         window.toLocal(Point{screen.width / 2 + menuOffset, screen.height / 2}), menuLook));
}

void GameConsortiaExt::showDevoteDialog(Donation currency) {
    ForGui_ = Form::donation;
    DevType_ = currency;
    removeChildren();
    // Titled by what it gives, as the affairs tab's button that opens it says.
    const int title = currency == Donation::silver ? 5459 : 5434;
    auto* dialog =
        add(make<DialogFrame>(DialogOptions{.title = title, .onClose = [this] { close(); }}), {.z = 1, .tag = 1});
    const std::string_view rate =
        currency == Donation::silver ? text::guildSilverDonationRate : text::guildGoldDonationRate;
    dialog->add(getRichLabel(rate, {.size = 12}),
                {.at = {dialog->width() / 2, dialog->height() * 2 / 3}, .anchor = anchor::center, .tag = 1});

    picker_ = dialog->add(make<CountPicker>(CountPickerOptions{.minimum = 0,
                                                               .maximum = donationMaximum(currency, owned(currency)),
                                                               .initial = 0,
                                                               .digits = 2,
                                                               .width = dialog->width(),
                                                               .lifted = Weak<Node>(this)}),
                          {.tag = 4});
    // Puts the picker's middle at height 64: a picker 40 high gets y 44.
    picker_->setPosition({0, 64 - picker_->height() / 2});

    confirm_ = makeDialogButton(1107, ButtonLook::refuse, [this] { onConfirmDonation(); });
    dialog->add(confirm_, {.at = {dialog->width() / 2, confirm_->height() / 2 + 10}, .tag = 8});
}

void GameConsortiaExt::onConfirmDonation() {
    // With the keyboard still up the field may hold more than the player can give.
    const int64_t amount = picker_->settledCount();
    // A count of 0 sends nothing and just closes the dialog. The narrowing to 32 bits loses
    // nothing, as the count goes no higher than 99.
    if (amount > 0) {
        askAndWait(msg::guildContribute, &GameApp::send_Conf_Contribute, static_cast<int8_t>(DevType_),
                   static_cast<int32_t>(amount));
    }
    // The dialog does not stay for the answer; GuildAffairsTab::onDonated hears it and, on
    // success, asks for the guild's record again.
    close();
}

}  // namespace nimbo
