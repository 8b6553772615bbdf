#include "social/guild/GameConsortiaExt.h"

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/GuildTexts.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/EditBox.h"
#include "engine/scene/Stage.h"
#include "social/chat/GamePrivateChat.h"
#include "social/guild/GameConsortia.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CountPicker.h"
#include "windows/DialogFrame.h"
#include "windows/FeatureSeams.h"
#include "windows/OptionColumn.h"
#include "windows/PlayerMenu.h"
#include "windows/WindowFrame.h"

namespace nimbo {
namespace {

/// What the menu opens over the guild window, one step more urgent than the menu.
constexpr int openedPriority = priority::dialog - 1;
constexpr int nameLength = 8;
constexpr float menuOffset = 200;
const ColumnLook menuLook{.panel = 5478, .padding = 8, .button = {.normal = 1147, .pressed = 1148}};

struct ActionLook {
    int caption, pressedCaption;
};

ActionLook lookOf(MemberAction action) {
    using enum MemberAction;
    switch (action) {
        case handOver: return {5482, 5482};
        case setViceChair: return {5446, 5447};
        case setElite: return {5450, 5451};
        case setMember: return {5448, 5449};
        case view: return {5402, 5403};
        case addFriend: return {5432, 5433};
        case whisper: return {5439, 5440};
        case inviteToTeam: return {5457, 5458};
        case command1839: return {5495, 5496};
    }
    return {0, 0};
}

/// The office codes of the office requests: 1 vice-chair, 2 elite, 3 member.
void setOffice(int32_t playerId, GuildOffice office) {
    askAndWait(msg::guildOffice, &GameApp::send_Conf_Officer, playerId, static_cast<int8_t>(office));
}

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
    row->setSize({label->width() + nameBox_->width(), std::max(label->height(), nameBox_->height())});
    label->setPosition({0, (row->height() - label->height()) / 2});
    nameBox_->setPosition({label->width() + nameBox_->width() / 2, row->height() / 2});
    const float rowTop = dialog->height() - 24 - 20;
    row->setPosition({(dialog->width() - row->width()) / 2, rowTop - row->height()});

    auto* needs = dialog->add(
        getRichLabel(text::guildFoundingHint, {.size = 12, .wrap = {dialog->width() - 40, 0}, .align = Align::center}));
    needs->setPosition({20, row->position().y - 20 - needs->height()});
    if (Node* divider = makeDivider(dialog->width() - 40)) {
        dialog->add(divider, {.at = {dialog->width() / 2, needs->position().y - 4}});
    }

    SkButton* create = makeDialogButton(1107, ButtonLook::plain, [this] { onCreateButtonCallback(true); });
    SkButton* cancel = makeDialogButton(1105, ButtonLook::refuse, [this] { onCreateButtonCallback(false); });
    const float buttonY = create->height() / 2 + 12;
    dialog->add(create, {.at = {dialog->width() / 2 - create->width() / 2 - 12, buttonY}, .tag = 2});
    dialog->add(cancel, {.at = {dialog->width() / 2 + cancel->width() / 2 + 12, buttonY}, .tag = 3});
}

void GameConsortiaExt::onCreateButtonCallback(bool create) {
    if (create) {
        // A name that would add arguments of its own is not sent, and the dialog stays for another.
        if (!GameApp::sendCommand(msg::guildFound, TypedText{nameBox_->text()}, 1)) return;
        // The server answers the founding under the quest report's id.
        GameGc::show(msg::questReport);
    }
    close();
}

void GameConsortiaExt::makeMemberList(const MemberOfConstortia& member, int targetCode) {
    ForGui_ = Form::memberMenu;
    Member_ = member;
    removeChildren();
    makeModal(priority::dialog, StrayTap::closes);

    std::vector<ColumnOption> options;
    for (MemberAction action : memberActions(GameConsortia::ownOffice(), targetCode)) {
        const ActionLook look = lookOf(action);
        options.push_back({look.caption, look.pressedCaption, [this, action] { perform(action); }});
    }
    const Size screen = windowSize();
    menu_ = add(make<OptionColumn>(options, priority::dialog, menuLook), {.z = 1, .tag = 1});
    menu_->setPosition(toLocal(Point{screen.width / 2 + menuOffset, screen.height / 2}) - menu_->size().center());
}

void GameConsortiaExt::perform(MemberAction action) {
    if (!Member_) return;
    const MemberOfConstortia member = *Member_;
    auto* guildWindow = dynamic_cast<Window*>(parent());
    close();
    switch (action) {
        case MemberAction::handOver:
            askAndWait(msg::guildHandOver, &GameApp::send_Conf_Demise, member.playerId);
            return;
        case MemberAction::setViceChair: return setOffice(member.playerId, GuildOffice::viceChair);
        case MemberAction::setElite: return setOffice(member.playerId, GuildOffice::elite);
        case MemberAction::setMember: return setOffice(member.playerId, GuildOffice::member);
        case MemberAction::view:
            if (guildWindow) showPlayerSheet(*guildWindow, member.playerId, openedPriority);
            return;
        case MemberAction::addFriend: return GameApp::send_Social_RelationOperate(0, 0, member.playerId);
        case MemberAction::whisper:
            if (guildWindow) openPrivateChat(*guildWindow, member.playerId, member.name, openedPriority);
            return;
        case MemberAction::inviteToTeam: GameApp::sendCommand(msg::teamInvitePlayer, 0, member.playerId); return;
        case MemberAction::command1839: GameApp::sendCommand(msg::guildExpel, 1, member.playerId); return;
    }
}

void GameConsortiaExt::showDevoteDialog(Donation currency) {
    ForGui_ = Form::donation;
    DevType_ = currency;
    removeChildren();
    auto* dialog =
        add(make<DialogFrame>(DialogOptions{.title = 5059, .onClose = [this] { close(); }}), {.z = 1, .tag = 1});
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
    picker_->setPosition({0, 64 - picker_->height() / 2});

    confirm_ = makeDialogButton(1107, ButtonLook::refuse, [this] { onConfirmDonation(); });
    dialog->add(confirm_, {.at = {dialog->width() / 2, confirm_->height() / 2 + 10}, .tag = 8});
}

void GameConsortiaExt::onConfirmDonation() {
    // With the keyboard still up the field may hold more than the player can give.
    const int64_t amount = picker_->settledCount();
    if (amount > 0) {
        askAndWait(msg::guildContribute, &GameApp::send_Conf_Contribute, static_cast<int8_t>(DevType_),
                   static_cast<int32_t>(amount));
    }
    close();
}

}  // namespace nimbo
