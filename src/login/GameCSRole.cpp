/*
 * Runs the screen on which a role is made, and the scene changes to and from it. The choice lives
 * in `career_` and `sex_`, the name in the page's edit box; gameInit drops the shown page and
 * builds the other one from these. Taps on the two lists change the choice, start a slide and
 * renew the portraits and the figure, while `moving_` holds back further taps until the slide
 * ends. Replies from the server fill in the name or lead on into the world. The functions at the
 * end bring a proposed role to this screen, directly or by way of the film.
 */
#include "login/GameCSRole.h"

#include <cmath>

#include "core/GameManage.h"
#include "core/data/GameData.h"
#include "core/login/LoginRecords.h"
#include "core/net/ClientLogCollectHandler.h"
#include "core/net/GameNetEngine.h"
#include "core/requests/GameApp.h"
#include "core/storage/GameDataBase.h"
#include "core/texts/LoginTexts.h"
#include "core/texts/Palette.h"
#include "engine/controls/EditBox.h"
#include "engine/draw/Caches.h"
#include "engine/draw/NineSlice.h"
#include "engine/scene/Stage.h"
#include "engine/services/Audio.h"
#include "engine/services/Notifications.h"
#include "login/GameMenu.h"
#include "login/RoleProposal.h"
#include "widgets/GameEffectCache.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/SkLayerExt.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/popup/ServerNotices.h"
#include "world/GameLoading.h"
#include "world/GameTouchControl.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

constexpr const char* music = "music/1.mp3";
constexpr const char* careerSound = "music/cJob.mp3";
constexpr const char* sexSound = "music/cSex.mp3";
constexpr const char* portraitSheet = "creater/career";
constexpr int circleEffect = 1053;
/// Where the chosen role stands, from the screen's centre.
constexpr Point figureFeet{97, -81};
constexpr float turnSeconds = 0.5f, easeRate = 3;
constexpr float selectedCareerScale = 1, otherCareerScale = 0.6f;
constexpr float selectedSexScale = 2, otherSexScale = 1.2f;
constexpr Size careerListSize{300, 100}, sexListSize{260, 180};

std::string portraitFrame(int career, int sex) {
    return fmt::format("career_{}_{}@2x.png", career, sex);
}

// Move and scale run side by side for the same half second, and `then` is called once both are
// done.
Action slide(Point to, float scale, std::function<void()> then) {
    return act::sequence(
        {act::together({act::easeOut(act::moveTo(turnSeconds, to), easeRate), act::scaleTo(turnSeconds, scale)}),
         act::call(std::move(then))});
}

}  // namespace

// Cuts UTF-8 text between characters and not inside one; text with no more than `count` characters
// comes back whole. For "aéb", which is four bytes, and a count of 2, the loop stops at the lead
// byte of "b", so `end` is 3 and "aé" is returned.
std::string firstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t characters = 0; end < text.size(); ++end) {
        // Bytes of the form 10xxxxxx continue a character; any other byte starts one.
        const bool leads = (static_cast<uint8_t>(text[end]) & 0xC0) != 0x80;
        // The count goes up only on a lead byte, and the test uses its value from before, so the
        // loop breaks at the start of the first character too many.
        if (leads && characters++ == count) break;
    }
    return std::string(text.substr(0, end));
}

Scene* GameCSRole::scene() {
    return makeScene(make<GameCSRole>());
}

GameCSRole::GameCSRole() {
    music_ = GameDataBase::getInstance().isOption(OptionKey::music);
    audio().setMusicVolume(0.5f);
    // Loaded ahead, so that the first tap on a list does not have to wait for its sound.
    audio().preloadEffect(careerSound);
    audio().preloadEffect(sexSound);
    loadSheet(portraitSheet);

    add(make<ColorLayer>(Rgba{255, 0, 255, 255}), {.z = backdropTag, .tag = backdropTag});
    pageHolder_ = add(make<ColorLayer>(Rgba{255, 255, 255, 255}), {.z = pageHolderTag, .tag = pageHolderTag});
    add(make<GameTouchControl>(), {.z = filterTag, .tag = filterTag});

    listenForReply(*this, msg::randomName, &GameCSRole::onRandomNameCallBack,
                   [] { GameGc::disappear(msg::randomName); });
    listenForReply(*this, msg::playerQuery, &GameCSRole::onPlayerQueryCallBack,
                   [] { GameGc::disappear(msg::playerQuery); });
    showServerNotices(*this);
    listen(notifications().named("GAMEUSERLOGINOUT"), [] { GameMenu::returnAfterLogOut(); });
    // Comes last, as it fills `pageHolder_` and takes portraits from the sheet loaded above.
    gameInit(Page::create);
}

GameCSRole::~GameCSRole() {
    GameEffectCache::purgeInstance();
    frameCache().dropUnused();
    textureCache().dropUnused();
}

// The music starts here and not in the constructor, because showRoleCreation builds and fills the
// screen before it puts the scene up.
void GameCSRole::entered() {
    if (music_) audio().playMusic(music);
}

void GameCSRole::left() {
    audio().stopMusic();
}

void GameCSRole::gameInit(Page page) {
    // The choice and the name go from one page to the other.
    const std::string name = nickName();
    guiFor_ = page;
    // The edit box goes with the old page, so the name has to be read before this. `page_` still
    // points to the removed page until the next line sets it anew.
    pageHolder_->removeChildren();
    page_ = pageHolder_->add(make<PageNodes>());
    page_->setSize(windowSize());
    if (page == Page::create)
        makeCSRole00();
    else
        makeCSRole01(career_);
    // Has to follow the making of the page, which sets the new edit box.
    setNickName(name);
}

void GameCSRole::makeCSRole00() {
    const Size window = windowSize();
    const Point centre = window.center();
    page_->add(getSkSprite(FIT_STR("creater/cover", "jpg")), {.at = centre, .z = coverTag, .tag = coverTag});
    Node* panel = page_->add(make<Node>(), {.at = centre, .anchor = anchor::center, .z = panelTag, .tag = panelTag});
    panel->setSize(window);
    page_->panel = panel;

    auto* careerList = make<GameTableView>(TableOptions{
        .priority = priority::scene, .notifyForIndex = [this](int, int current) { onCareerTapped(current); }});
    careerList->setSize(careerListSize);
    careerList->currentIndex = 0;
    // With three careers and `career_` at 1, the formula for x puts careers 0, 1 and 2 at 50, 150
    // and 250. Adding careerCount keeps the number positive before the remainder is taken, as
    // `career - career_` can be negative.
    for (int career = 0; career < careerCount; ++career) {
        Sprite* picture = getSkSprite(FIT_STR(fmt::format("creater/cf_{:02}", career), "png"));
        // The chosen career in the middle, as the carousel has turned it.
        const float x = static_cast<float>((150 + 100 * (career - career_ + careerCount)) % 300);
        // The tag is the career itself; the tap handler and the slide find the pictures by it.
        careerList->add(picture, {.at = {x, sizeOf(picture).height / 2},
                                  .z = career,
                                  .tag = career,
                                  .scale = career == career_ ? selectedCareerScale : otherCareerScale});
    }
    panel->add(careerList, {.at = centre + Point{0, 90}, .anchor = anchor::center, .tag = careerListTag});

    auto* sexList = make<GameTableView>(
        TableOptions{.priority = priority::scene, .notifyForIndex = [this](int, int) { onSexTapped(); }});
    sexList->setSize(sexListSize);
    sexList->currentIndex = 0;
    for (int8_t sex = 0; sex < sexCount; ++sex) {
        Node* portrait = sexPortrait(career_, sex);
        // The chosen sex stands at 100, large and in front, the other at 200. These are the same
        // places that playChoiceSexAnimation slides to, so a rebuilt page looks as the last slide
        // left it.
        sexList->add(portrait, {.at = {sex == sex_ ? 100.f : 200.f, sizeOf(portrait).height},
                                .z = sex == sex_ ? 2 : 1,
                                .tag = sex,
                                .scale = sex == sex_ ? selectedSexScale : otherSexScale});
    }
    panel->add(sexList, {.at = centre + Point{-90, -40}, .anchor = anchor::center, .tag = sexListTag});

    Node* field = NineSlice::fromFile(FIT_STR("creater/switch-mask", "png"), Size{70, 24});
    auto* name =
        make<EditBox>(Size{70, 24}, field, TextStyle{.size = 12, .color = color::white, .font = "fonts/SiC.ttf"});
    name->setTouchPriority(priority::scene);
    name->setLimit(30);
    keepShortNames(*name);
    panel->add(name, {.at = centre + Point{90, -115}, .tag = nameTag});
    // The handlers reach the lists and the field through the page, so these pointers are replaced
    // together with it.
    page_->careers = careerList;
    page_->sexes = sexList;
    page_->name = name;

    // The career's detail page, with its figures, from the chosen career.
    panel->add(getButton({.normal = npic(1151),
                          .pressed = npic(1152),
                          .title = std::string(text::careerDetail),
                          .priority = priority::scene,
                          .onClick = [this] { gameInit(Page::careerDetail); }}),
               {.at = centre + Point{170, 20}, .tag = detailTag});

    auto* random = make<SkButton>(priority::scene, [this] { askRandomName(); });
    random->setSize({26, 26});
    panel->add(random, {.at = centre + Point{138, -116}, .tag = randomTag});
    auto* create = make<SkButton>(priority::scene, [this] { onCreate(); });
    create->setSize({60, 22});
    panel->add(create, {.at = centre + Point{97, -145}, .tag = createTag});

    // The first figure is made here from the kept choice; later choices replace it in
    // loadRoleAction, which looks for the same tag.
    auto* figure = make<GameAction>(roleModel(sex_, career_));
    figure->switchAction(ActionType::stand);
    panel->add(figure, {.at = centre + figureFeet, .z = actorTag, .tag = actorTag});
    figure->runActionCallBack();  // its clock would show nothing for a second

    // The ring glows under the chosen role's feet, behind him, where it marks whom the player is making; alone in
    // the corner it would stand half off a low screen.
    auto* effect = panel->add(
        make<Node>(), {.at = centre + figureFeet, .anchor = anchor::center, .z = actorTag - 1, .tag = effectTag});
    // As large as the ring it draws, which is flat on the ground.
    constexpr Size ring{120, 48};
    effect->setSize(ring);
    GameEffectCache::playCartoon_UnRecycle(effect, circleEffect, {.at = ring.center(), .scale = 2});
}

// Sets only the name field among the page's nodes, not the panel or the lists. Code that may run
// on either page therefore tests those for null.
void GameCSRole::makeCSRole01(int8_t career) {
    const Point centre = windowSize().center();
    page_->add(getSkSprite(FIT_STR("menu/cover", "jpg")), {.at = centre, .z = 0});
    Sprite* frame = page_->add(getSkSprite(FIT_STR("creater/c08", "png")), {.at = centre, .z = 1});
    // All that follows hangs on the frame, so without its picture the page shows just the cover.
    if (!frame) return;
    const Size size = frame->size();
    frame->add(getSkSprite(FIT_STR("creater/c00", "png")), {.at = {size.width / 2, size.height - 20}, .z = 3});
    frame->add(
        getButton(
            {.normal = "creater/c09", .priority = priority::scene, .onClick = [this] { gameInit(Page::create); }}),
        {.at = {24, size.height - 20}, .z = 3});
    frame->add(getSkSprite(FIT_STR("creater/c02", "png")), {.at = {size.width / 4, size.height / 2}, .z = 1});

    Sprite* field = frame->add(getSkSprite(FIT_STR("creater/c03", "png")), {.at = {size.width / 4, 56}, .z = 2});
    auto* name = make<EditBox>(sizeOf(field), nullptr, TextStyle{.size = 12});
    name->setTouchPriority(priority::scene);
    name->setLimit(30);
    keepShortNames(*name);
    addCentered(field, name);
    page_->name = name;
    frame->add(
        getButton({.normal = "creater/c04", .priority = priority::scene, .onClick = [this] { askRandomName(); }}),
        {.at = {size.width / 4 + sizeOf(field).width / 2 + 16, 56}, .z = 2});
    frame->add(getButton({.normal = "creater/c05",
                          .caption = "creater/c06",
                          .priority = priority::scene,
                          .onClick = [this] { onCreate(); }}),
               {.at = {size.width / 4, 24}, .z = 2});

    Sprite* info =
        frame->add(getSkSprite(FIT_STR("creater/c07", "png")), {.at = {size.width * 3 / 4, size.height / 2}, .z = 1});
    // The name field and the buttons are already in place, so a missing info picture costs only
    // the career's description.
    if (!info) return;
    const Size panel = info->size();
    info->add(getSkSprite(FIT_STR(fmt::format("creater/cf_{:02}", career), "png")),
              {.at = {panel.width / 2, panel.height - 36}, .scale = 0.6f});
    // The career indexes the text tables directly, so it must be a valid one.
    info->add(make<TextLabel>(text::careerIntroductions[static_cast<size_t>(career)],
                              TextStyle{.size = 14, .color = palette::amber, .outline = color::black}),
              {.at = {panel.width / 2, panel.height - 80}});
    info->add(make<TextLabel>(text::careerStrengths[static_cast<size_t>(career)],
                              TextStyle{.size = 12, .box = {panel.width - 40, 0}, .outline = color::black}),
              {.at = {panel.width / 2, panel.height - 104}});
    // Percentages of the full bar, one for each of the four strips. The strips stand 16 apart from
    // the top down, at y = 72, 56, 40 and 24.
    constexpr std::array shares{20, 30, 66, 40};
    for (size_t bar = 0; bar < shares.size(); ++bar) {
        const float y = 72 - 16 * static_cast<float>(bar);
        info->add(getSkSprite(FIT_STR(fmt::format("creater/bwh_{:02}", bar), "png")), {.at = {30, y}});
        Sprite* base =
            info->add(getSkSprite(FIT_STR("creater/haemalStrandBase", "png")), {.at = {panel.width / 2 + 12, y}});
        Sprite* fill = getSkSprite(FIT_STR(fmt::format("creater/haemalStrand_{:02}", bar), "png"));
        if (!base || !fill) continue;
        // The strip is cropped and not scaled, so its picture is not squeezed: with a share of 66,
        // a strip 100 wide shows its left 66. Only the width changes; the origin within the
        // texture stays.
        const Rect whole = fill->frame().area;
        fill->setArea({whole.origin, {whole.size.width * static_cast<float>(shares[bar]) / 100, whole.size.height}});
        // Anchored at its left edge, so that a smaller share shortens the bar from the right.
        base->add(fill, {.at = {0, base->height() / 2}, .anchor = anchor::left});
    }
}

// The callback is stored in the field that it refers to, so it does not outlive it. It cuts at the
// end of typing, by characters and not bytes, and the toast appears only when something was really
// cut.
void GameCSRole::keepShortNames(EditBox& field) {
    field.onEnd = [&field] {
        const std::string kept = firstCharacters(field.text(), longestName);
        if (kept == field.text()) return;
        field.setText(kept);
        GamePopUp::toast(text::nameCut);
    };
}

Node* GameCSRole::sexPortrait(int8_t career, int8_t sex) const {
    const std::string frame = portraitFrame(career, sex);
    // The sheet may have left the cache since the constructor loaded it, so it is loaded again
    // when the frame is not found.
    if (!frameCache().find(frame)) loadSheet(portraitSheet);
    return Sprite::fromFrame(frame);
}

void GameCSRole::onCareerTapped(int current) {
    // A tap counts only when no slide is running, the career really changes and the index is one
    // of the careers; otherwise nothing is sent either.
    if (moving_ || current == career_ || current < 0 || current >= careerCount) return;
    career_ = static_cast<int8_t>(current);
    GameTableView& careers = *careerList();
    // Read before the slide begins to move the pictures. A picture tapped at x = 50 in a list 300
    // wide lies left of the middle, so the carousel turns right to bring it there.
    const bool toRight = positionOf(careers.child(current)).x < careers.width() / 2;
    playChoiceCareerAnimation(careers, toRight, career_);
    loadSexList(career_);
    audio().playEffect(careerSound);
    // Asks with sex 0, to which loadSexList has just reset the choice.
    askAndWait(msg::randomName, &GameApp::send_Regist_RanNickName, 0);
}

// Takes no index: any tap reported by the list switches to the other sex, whichever portrait was
// hit.
void GameCSRole::onSexTapped() {
    if (moving_) return;
    sex_ = sex_ == 0 ? 1 : 0;
    // The ring is hidden while the portraits slide; moveToCartoonEnd shows it again.
    setRoleCartoon(false);
    playChoiceSexAnimation(*sexList(), sex_);
    loadRoleAction(career_, sex_);
    audio().playEffect(sexSound);
    askAndWait(msg::randomName, &GameApp::send_Regist_RanNickName, sex_);
}

// Moves each picture one step round the list. At a width of 300 with three pictures the step is
// 100: to the right, 50, 150 and 250 become 150, 250 and 50; to the left, they become 250, 50 and
// 150.
void GameCSRole::playChoiceCareerAnimation(GameTableView& list, bool toRight, int8_t selected) {
    moving_ = true;
    const auto rows = list.children();
    const float width = list.width();
    const float step = width / static_cast<float>(rows.size());
    for (const auto& row : rows) {
        float x = row->position().x;
        float z = 0;
        if (toRight) {
            x = static_cast<float>(static_cast<int>(x + step) % static_cast<int>(width));
            // The picture that wraps round must pass behind the others. Here the new places 50,
            // 150 and 250 give 94, 98 and 98, so the one that wraps to 50 is lowest. The test for
            // 0 avoids a division by zero.
            z = x == 0 ? 0 : step - static_cast<float>(static_cast<int>(width)) / x;
        } else {
            x -= step;
            // A picture pushed past the left edge comes in again at the right: -50 becomes 250.
            if (x < 0) x = width - std::abs(x);
            // Turning left, it is the picture wrapping to 250 that has to lie lowest: the places
            // 50, 150 and 250 give 6, 2 and 1.
            z = x == 0 ? 0 : static_cast<float>(static_cast<int>(width)) / x;
        }
        row->setZ(static_cast<int>(z));
        // The slide runs under action tag 0, and an earlier one is stopped first, so that two
        // slides do not pull at the same picture.
        row->stopAction(0);
        row->run(slide({x, row->position().y}, row->tag() == selected ? selectedCareerScale : otherCareerScale,
                       [this] { moveToCartoonEnd(); }),
                 0);
    }
}

void GameCSRole::playChoiceSexAnimation(GameTableView& list, int8_t selected) {
    moving_ = true;
    // A copy, as a new z sorts the children again under the loop.
    const auto rows = list.children();
    for (const auto& row : rows) {
        const bool chosen = row->tag() == selected;
        row->setZ(chosen ? 1 : 0);
        row->stopAction(0);
        row->run(slide({chosen ? 100.f : 200.f, row->position().y}, chosen ? selectedSexScale : otherSexScale,
                       [this] { moveToCartoonEnd(); }),
                 0);
    }
}

// Called at the end of each picture's slide, so several times for one tap; the repeats only set
// the same state again.
void GameCSRole::moveToCartoonEnd() {
    moving_ = false;
    setRoleCartoon(true);
}

void GameCSRole::setRoleCartoon(bool visible) {
    if (Node* panel = page_ ? page_->panel : nullptr) showIf(panel->child(effectTag), visible);
}

// Also puts the choice back to sex 0, so a caller that wants the other sex has to set it after
// this call.
void GameCSRole::loadSexList(int8_t career) {
    sex_ = 0;
    GameTableView* sexes = sexList();
    if (!sexes) return;
    // Counted before the portraits are removed, since as many are built again.
    const int rows = static_cast<int>(sexes->children().size());
    sexes->removeChildren();
    sexes->currentIndex = 0;
    for (int8_t sex = 0; sex < rows; ++sex) {
        // Sex 0 lands at x = 100 with z 2 and sex 1 at x = 200 with z 1, the arrangement for the
        // sex just reset.
        Node* portrait = sexPortrait(career, sex);
        sexes->add(portrait, {.at = {100.f + 100 * sex, sizeOf(portrait).height},
                              .z = 2 - sex,
                              .tag = sex,
                              .scale = sex == sex_ ? selectedSexScale : otherSexScale});
    }
    loadRoleAction(career, 0);
}

void GameCSRole::loadRoleAction(int8_t career, int8_t sex) {
    Node* panel = page_ ? page_->panel : nullptr;
    if (!panel) return;
    // The figure is replaced as a whole; the old one must go first, as both carry the same tag.
    panel->removeTagged(actorTag);
    auto* figure = make<GameAction>(roleModel(sex, career));
    figure->switchAction(ActionType::stand);
    // Each pair of career and sex gets a negative number of its own, starting at -1: career 1 with
    // sex 0 gives -3, career 2 with sex 1 gives -6.
    figure->setAvatar(-(2 * career + sex + 1), AvatarPart::wings);
    panel->add(figure, {.at = windowSize().center() + figureFeet, .z = actorTag, .tag = actorTag});
    figure->runActionCallBack();
}

// The node's tag is read as the career, so it must be tagged with one; the portrait is that of sex
// 1. Removing the old mask first keeps repeated calls from stacking masks.
void GameCSRole::setPortraitMask(Node& node, bool on) const {
    constexpr int maskTag = 1;
    node.removeTagged(maskTag);
    if (!on) return;
    Node* portrait = sexPortrait(static_cast<int8_t>(node.tag()), 1);
    node.add(portrait, {.at = node.size().center(), .tag = maskTag, .scale = 2});
}

// The form takes the size of the face, and the overlay is centred over it, added second so that it
// lies on top.
Node* GameCSRole::makePortraitForm(std::string_view picture, std::string_view overlay, bool withOverlay) {
    Sprite* face = getSkSprite(FIT_STR(picture, "png"));
    auto* form = make<Node>();
    form->setSize(sizeOf(face));
    addCentered(form, face);
    if (withOverlay) addCentered(form, getSkSprite(FIT_STR(overlay, "png")));
    return form;
}

void GameCSRole::setNickName(std::string_view name) {
    if (EditBox* field = page_ ? page_->name : nullptr) field->setText(name);
}

std::string GameCSRole::nickName() const {
    // The first gameInit asks for the name before there is any page, and then gets an empty one.
    EditBox* field = page_ ? page_->name : nullptr;
    return field ? field->text() : std::string();
}

GameAction* GameCSRole::actor() const {
    Node* panel = page_ ? page_->panel : nullptr;
    return panel ? panel->childAs<GameAction>(actorTag) : nullptr;
}

void GameCSRole::applyProposal(const RoleProposal& proposal) {
    GameTableView* careers = careerList();
    GameTableView* sexes = sexList();
    // Both lists are needed, so on the detail page the proposal has no effect, not even on the
    // name.
    if (!careers || !sexes) return;
    // The career has to come before the sex, because loadSexList resets `sex_` to 0. With career 0
    // and sex 1 shown and career 2 and sex 1 proposed, the reset makes the sexes differ, so the
    // step below chooses sex 1 again.
    if (career_ != proposal.career) {
        career_ = proposal.career;
        const bool toRight = positionOf(careers->child(proposal.career)).x < careers->width() / 2;
        playChoiceCareerAnimation(*careers, toRight, proposal.career);
        loadSexList(proposal.career);
    }
    if (sex_ != proposal.sex) {
        sex_ = proposal.sex;
        setRoleCartoon(false);
        playChoiceSexAnimation(*sexes, proposal.sex);
        loadRoleAction(proposal.career, proposal.sex);
    }
    // The proposal brings its own name, so unlike a tap this asks the server for none.
    setNickName(proposal.name);
}

void GameCSRole::askRandomName() {
    askAndWait(msg::randomName, &GameApp::send_Regist_RanNickName, sex_);
}

void GameCSRole::onCreate() {
    const auto& data = GameData::getInstance();
    askAndWait(msg::createRole, &GameApp::send_Create_Role, data.getSessionID(), data.userID, nickName(), career_,
               sex_);
}

// Each reply overwrites what stands in the field, a typed name included; taps on a career or sex
// ask for a name too.
void GameCSRole::onRandomNameCallBack(const ServerNotice& name) {
    setNickName(name.text);
    GameGc::disappear(msg::randomName);
}

void GameCSRole::onPlayerQueryCallBack(const PlayerQuery& query) {
    // Closed before the test, so that the wait also ends when there is no role and the player
    // stays on this screen.
    GameGc::disappear(msg::playerQuery);
    if (!query.hasRole) return;
    auto& data = GameData::getInstance();
    // The ids are stored before the world scene is made, so that they are in place while it is
    // built.
    data.userID = query.userId;
    data.playerID = query.playerId;
    auto& scenes = GameManage::getInstance();
    Scene* world = scenes.newOneScene(SceneType::world);
    if (world) GameLoading::putUp(world->child(GameData::screenLayerTag));
    scenes.replaceScene(world, SceneType::world);
}

void showRoleCreation(const RoleProposal& proposal) {
    auto& scenes = GameManage::getInstance();
    Scene* creation = scenes.newOneScene(SceneType::roleCreation);
    if (auto* screen = creation ? creation->childAs<GameCSRole>(GameData::screenLayerTag) : nullptr) {
        // The proposal is applied while the scene is not yet up, so the slides it starts belong to
        // a screen that is still to be shown.
        screen->applyProposal(proposal);
    }
    ClientLogCollectHandler::getInstance().sendClientLogStep(LoginStep::playerArrived);
    scenes.replaceScene(creation, SceneType::roleCreation);
}

void showRoleProposal(const RoleProposal& proposal) {
    auto& scenes = GameManage::getInstance();
    Scene* film = scenes.newOneScene(SceneType::video);
    // The cast gives null both for a missing child and for a screen that takes no proposals; in
    // either case the film is passed over and role creation opens at once.
    auto* screen = film ? dynamic_cast<TakesRoleProposal*>(film->child(GameData::screenLayerTag)) : nullptr;
    if (!screen) return showRoleCreation(proposal);
    // Handed over before the scene is put up, so the film's screen has the proposal from the
    // start.
    screen->takeRoleProposal(proposal);
    scenes.replaceScene(film, SceneType::video);
}

}  // namespace nimbo
