/*
 * Shows one form at a time over the log-in menu, for log-in, quick registration or full
 * registration, and sends what the player typed. Each form is built the same way: makePanel()
 * empties container_ and sets form_, addRow() fills it with edit boxes, and addConfirm() ties the
 * button to the callback for that form. The callback reads the boxes back by tag through entry(),
 * copies the values into menu_, puts up a wait, reaches the log-in server and sends the request. A
 * quick registration first asks the server for a proposal, and the reply rebuilds the form with
 * the proposed account in it.
 */
#include "login/GameMenuExt.h"

#include "core/login/LoginLink.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/storage/GameDataBase.h"
#include "core/texts/LoginTexts.h"
#include "engine/controls/EditBox.h"
#include "engine/draw/Caches.h"
#include "engine/draw/NineSlice.h"
#include "engine/scene/Stage.h"
#include "login/GameMenu.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/popup/ServerNotices.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr float rowGap = 10, labelGap = 18;
constexpr size_t passwordLimit = 8, accountLimit = 14;
enum Tag { panelTag = 0, formTag = 2, quickTag = 3, confirmTag = 4, closeTag = 99 };

// A single space counts as nothing typed, but two spaces pass as an entry.
bool missing(const std::string& entry) {
    return entry.empty() || entry == " ";
}

void complain(std::string_view text) {
    GamePopUp::add({.type = CueType::notice, .message = std::string(text)});
}

}  // namespace

GameMenuExt::GameMenuExt(GameMenu& menu) : menu_(menu) {
    add(make<ColorLayer>(Rgba{255, 0, 0, 0}), {.z = 0, .tag = 0});
    container_ = add(make<ColorLayer>(Rgba{255, 0, 0, 0}), {.z = 1, .tag = 1});
    listenForTouches({.priority = priority::panel});
    listenForReply(*this, msg::quickRegister, &GameMenuExt::onGetRegisterQuickCallback,
                   [] { GameGc::disappear(msg::quickRegister); });
}

// Callers get an empty form_ and must add their rows before they place it: it is anchored at its
// centre, and its size comes from the rows. With onPlate the title sits on a plate at the panel's
// upper edge, otherwise it is a bare picture 58 points above the middle.
Node* GameMenuExt::makePanel(Size size, std::string_view title, bool onPlate) {
    // The old form goes with its panel, so form_ must be set again below before box() is next
    // called.
    container_->removeChildren();
    Node* panel = getSkScale9Tile(npic(1054), size);
    container_->add(panel, {.at = container_->size().center() - size.center(), .tag = panelTag});
    if (onPlate) {
        panel->add(getCaptionedSprite(npic(1047), title), {.at = {size.width / 2, size.height + 2}, .z = 1});
    } else {
        panel->add(getSkSprite(FIT_STR(title, "png")), {.at = {size.width / 2, size.height / 2 + 58}, .z = 1});
    }
    SkButton* close = getButton(
        {.normal = npic(1055), .pressed = npic(1056), .priority = priority::panel, .onClick = [this] { detach(); }});
    panel->add(close, {.at = {size.width, size.height + 14 - close->height() / 2}, .z = closeTag, .tag = closeTag});
    form_ = panel->add(make<Node>(), {.anchor = anchor::center, .z = 2, .tag = formTag});
    return panel;
}

// Rows stack upwards from y, so the row added first is the lowest; y is moved on for the next
// call. With a caption of 60 by 20 and y at 0, the box is 120 by 28 with its centre at x 138, the
// form becomes 198 by 28, and y ends at 38.
EditBox* GameMenuExt::addRow(Node& form, float& y, std::string_view label, int boxTag, int labelTag, size_t limit,
                             bool masked, std::string_view text) {
    Sprite* caption = getSkSprite(FIT_STR(label, "png"));
    const Size size = sizeOf(caption);
    const Size boxSize{std::max(size.width, 120.f), size.height + 8};
    auto* box = make<EditBox>(boxSize, NineSlice::fromFile(FIT_STR("menu/menu10", "png"), boxSize),
                              TextStyle{.size = 12, .color = color::white, .font = "fonts/SiC.ttf"});
    box->setTouchPriority(priority::window);
    box->setLimit(limit);
    box->setMasked(masked);
    box->setText(text);

    const float rowHeight = std::max(size.height, boxSize.height);
    form.add(caption, {.at = {0, y + rowHeight / 2}, .anchor = anchor::left, .tag = labelTag});
    form.add(box, {.at = {size.width + labelGap + boxSize.width / 2, y + rowHeight / 2}, .tag = boxTag});
    // The width only grows, to fit the widest row. The height is taken before rowGap is added, so
    // no gap is left above the last row.
    form.setSize({std::max(form.width(), size.width + labelGap + boxSize.width), y + rowHeight});
    y += rowHeight + rowGap;
    return box;
}

void GameMenuExt::addConfirm(Node& panel, std::function<void()> confirm) {
    SkButton* button = getButton({.normal = npic(1151),
                                  .pressed = npic(1152),
                                  .caption = npic(1107),
                                  .pressedCaption = npic(1108),
                                  .priority = priority::panel,
                                  .onClick = std::move(confirm)});
    // Measured from the middle: in a panel 180 high the button's position is 16 points above the
    // lower edge, in one of 200 it is 26.
    panel.add(button, {.at = panel.size().center() + Point{0, -74}, .z = confirmTag, .tag = confirmTag});
}

void GameMenuExt::showLogin(std::string_view account, std::string_view password) {
    forGui_ = Form::none;
    Node* panel = makePanel({290, 200}, "menu/menu14", false);
    float y = 0;
    // The captions get noTag here because the boxes themselves use 0 and 1, and box() finds a
    // child by its tag alone. The registration forms can number their captions 0, 2 and 4, since
    // their boxes have odd tags.
    addRow(*form_, y, "menu/m25", loginPassword, noTag, passwordLimit, true, password);
    addRow(*form_, y, "menu/m20", loginAccount, noTag, accountLimit, false, account);
    form_->setPosition(panel->size().center());

    SkButton* quick = getButton({.normal = "menu/menu15", .priority = priority::panel, .onClick = [this] {
                                     onGoToFastRegistButtonCallback();
                                 }});
    panel->add(
        quick,
        {.at = {panel->width() - 10 - quick->width() / 2, panel->height() / 2 - 84}, .z = quickTag, .tag = quickTag});
    addConfirm(*panel, [this] { onLoginButtonCallback(); });
    addCentered(panel, getSkSprite(FIT_STR(npic(1062), "png")), {0, -50});
}

// With Form::none the container stays empty and form_ null, so box() returns null and entry() an
// empty string.
void GameMenuExt::showRegistration(Form form) {
    container_->removeChildren();
    form_ = nullptr;
    forGui_ = form;
    if (form == Form::quickRegistration) makeFastRegistForm("");
    if (form == Form::registration) makeRegistForm();
}

void GameMenuExt::makeFastRegistForm(std::string_view account) {
    Node* panel = makePanel({290, 180}, "menu/menu12", true);
    float y = 0;
    addRow(*form_, y, "menu/m29", password, 0, passwordLimit, true);
    // The enumerator needs its class name here, because the parameter account hides it.
    addRow(*form_, y, "menu/m28", GameMenuExt::account, 2, accountLimit, false, account);
    form_->setPosition(panel->size().center() + Point{0, 24});
    auto* hint = getRichLabel(text::quickRegistrationHint, {.priority = priority::scene});
    // The label is placed by its lower left corner, so half its size is taken off to centre it 30
    // points below the middle. The form was moved up by 24 to make room.
    addCentered(panel, hint, Point{0, -30} - hint->size().center());
    addConfirm(*panel, [this] { onFastRegistButtonCallback(); });
}

void GameMenuExt::makeRegistForm() {
    Node* panel = makePanel({290, 200}, "menu/menu13", true);
    float y = 0;
    addRow(*form_, y, "menu/m29", password, 0, passwordLimit, true);
    addRow(*form_, y, "menu/m27", repeat, 2, passwordLimit, true);
    addRow(*form_, y, "menu/m28", registeredAccount, 4, accountLimit, false);
    form_->setPosition(panel->size().center());
    addConfirm(*panel, [this] { onRegistButtonCallback(); });
}

EditBox* GameMenuExt::box(int tag) const {
    return form_ ? form_->childAs<EditBox>(tag) : nullptr;
}

// A box that does not exist reads as empty, which checked() then reports like an entry left blank.
std::string GameMenuExt::entry(int tag) const {
    const EditBox* found = box(tag);
    return found ? found->text() : std::string();
}

// The account is looked at first, so with both missing the player gets one message, about the
// account.
bool GameMenuExt::checked(const std::string& accountText, const std::string& passwordText) const {
    if (missing(accountText))
        complain(text::enterAccount);
    else if (missing(passwordText))
        complain(text::enterPassword);
    else
        return true;
    return false;
}

void GameMenuExt::onGoToFastRegistButtonCallback() {
    reachLoginServer();
    askAndWait(msg::quickRegister, &GameApp::send_User_Register_Quick);
}

// Builds the quick form anew with the proposed account filled in and the password left to the
// player, then takes down the wait for this message.
void GameMenuExt::onGetRegisterQuickCallback(const ServerNotice& proposed) {
    container_->removeChildren();
    forGui_ = Form::registration;
    makeFastRegistForm(proposed.text);
    GameGc::disappear(msg::quickRegister);
}

void GameMenuExt::onFastRegistButtonCallback() {
    const std::string accountText = entry(account), passwordText = entry(password);
    if (!checked(accountText, passwordText)) return;
    // The menu is told 1 for the quick form and 0 for the full one, and gets the account and
    // password before the request goes out.
    menu_.registType = 1;
    menu_.selAccount = accountText;
    menu_.selPassword = passwordText;
    GameGc::show(msg::registerAccount);
    reachLoginServer();
    GameApp::send_Regist(accountText, passwordText);
}

void GameMenuExt::onRegistButtonCallback() {
    const std::string passwordText = entry(repeat), repeated = entry(password), accountText = entry(registeredAccount);
    // Past this line both strings are equal, so it makes no difference which of the two is sent.
    // On a mismatch nothing in menu_ has changed yet.
    if (passwordText != repeated) return complain(text::passwordsDiffer);
    menu_.selAccount = accountText;
    menu_.selPassword = passwordText;
    menu_.selPasswordAss = repeated;
    menu_.registType = 0;
    GameGc::show(msg::registerAccount);
    reachLoginServer();
    GameApp::send_Regist(accountText, passwordText);
}

void GameMenuExt::onLoginButtonCallback() {
    const std::string accountText = entry(loginAccount), passwordText = entry(loginPassword);
    if (!checked(accountText, passwordText)) return;
    menu_.switchAccount = true;
    menu_.selAccount = accountText;
    menu_.selPassword = passwordText;

    auto& storage = GameDataBase::getInstance();
    // The stored record is read first so that the fields not set below keep their values.
    Service record = storage.getService();
    record.account = accountText;
    record.password = passwordText;
    record.serverName = menu_.selService;
    // Saved before the request is sent, without waiting for the reply. The server page later shows
    // this serverName as the recent one.
    storage.saveService(record);
    GameGc::show(msg::login);
    reachLoginServer();
    GameApp::send_Login(accountText, passwordText, menu_.selService, 0, 0, "");
}

}  // namespace nimbo
