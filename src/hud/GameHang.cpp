/*
 * Lets the player tick skills for automatic combat and start or stop it. The constructor loads the
 * learned skills and the earlier choices from GameData, and gameInit builds the controls from
 * them. Taps change only the window's own state; onHangCallBack later writes it to GameData and,
 * when starting or already fighting, sends it. A start takes effect only when the reply arrives,
 * which selects the target and closes the window, whereas a stop is shown at once.
 */
#include "hud/GameHang.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/HudTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/CheckBox.h"
#include "windows/GoodsCell.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameRole.h"
#include "world/sprites/GameSpriteManage.h"

namespace nimbo {
namespace {

constexpr Size frameSize{366, 234};
constexpr int perRow = 6;
constexpr float cellSide = GoodsCell::side, cellGap = 4;
// Each tag doubles as the z order on a cell's face: the tick lies over the picture and the name
// over both.
constexpr int pictureTag = 0, tickTag = 1, nameTag = 2;
constexpr Rgb skillNameColour{255, 0, 255};

// Null for an id without a record as well as for a skill of type 2, so callers need a single test.
const Skill_Conf* activeSkill(int32_t id) {
    const Skill_Conf* skill = GameData::getInstance().getSkillConfData(id);
    return skill && skill->skillType != 2 ? skill : nullptr;
}

// Two different ids match when their records share intalskill, which lets a saved choice find its
// cell although the learned id has changed. A missing record on either side never matches.
bool sameSkill(int32_t a, int32_t b) {
    const Skill_Conf* first = GameData::getInstance().getSkillConfData(a);
    const Skill_Conf* second = GameData::getInstance().getSkillConfData(b);
    return first && second && first->intalskill == second->intalskill;
}

}  // namespace

GameHang::GameHang() {
    makeModal(priority::window);
    GameData& data = GameData::getInstance();
    team_ = data.hangTeam;
    if (data.ownPlayer) {
        for (uint16_t id : data.ownPlayer->skillIdVtr) {
            if (activeSkill(id)) curSkillIDVec_.push_back(id);
        }
    }
    // Ticks are kept by cell position, so the saved ids are matched afresh against the skills
    // learned now. Zeros are the filler that onHangCallBack adds, and a saved skill that matches
    // no cell is dropped.
    for (int32_t chosen : data.hangSkillList) {
        for (int index = 0; index < static_cast<int>(curSkillIDVec_.size()); ++index) {
            if (chosen != 0 && sameSkill(chosen, curSkillIDVec_[index])) cellMap_[index] = true;
        }
    }
    onReply(msg::autoCombatOptions, &GameHang::onHangOptionCallBack);
}

// Looks the cell up without inserting it; a cell that was never ticked has no entry and reads as
// false.
bool GameHang::readCellMap(int cell) const {
    const auto found = cellMap_.find(cell);
    return found != cellMap_.end() && found->second;
}

// Counts true entries rather than taking the map's size, because unticking a cell leaves a false
// entry behind.
int GameHang::optionCellSize() const {
    return static_cast<int>(std::ranges::count_if(cellMap_, [](const auto& entry) { return entry.second; }));
}

// Zero stands for no skill, both for an empty cell here and in the list sent to the server.
int GameHang::skillOf(int cell) const {
    return cell >= 0 && cell < static_cast<int>(curSkillIDVec_.size()) ? curSkillIDVec_[cell] : 0;
}

SkButton* GameHang::cell(int index) const {
    return grid_ ? grid_->childAs<SkButton>(index) : nullptr;
}

// Without an own role nothing is built, and the grid and button pointers stay null.
void GameHang::gameInit() {
    const GameRole* role = GameData::getInstance().getPlayer<GameRole>();
    if (!role) return;
    hang_ = (role->actionStatus & hangingBit) != 0;

    frame_ = addWindowFrame(*this, {.size = frameSize, .title = npic(5298), .onClose = [this] { close(); }});
    frame_->setTag(frameTag);
    frame_->add(makePanel(Panel::content, {frameSize.width - 30, 100}), {.at = {frameSize.width / 2, 130}});
    // The heading stands under the inner panel's top edge, the note clear of the grid's lower row.
    frame_->add(getRichLabel(text::autoCombatSkillsTitle, {.size = 12}),
                {.at = {frameSize.width / 2, frameSize.height - 26}, .anchor = anchor::center});
    frame_->add(getLabelExt(text::autoCombatSkillsHint, 10), {.at = {frameSize.width / 2, 192}});
    frame_->add(getLabelExt(text::autoCombatStopHint, 10), {.at = {frameSize.width / 2, 62}});

    // Six cells have five gaps between them, hence the one gap taken off.
    const float gridWidth = perRow * (cellSide + cellGap) - cellGap;
    grid_ = frame_->add(make<Node>(), {.at = {(frameSize.width - gridWidth) / 2, 157}, .z = gridTag, .tag = gridTag});
    const float step = cellSide + cellGap;
    for (int index = 0; index < cellCount; ++index) {
        auto* button = make<SkButton>(priority::window, [this, index] { onCellCallBack(index); });
        Sprite* face = getSprite(npic(1057));
        button->setImageForState(face, ButtonState::normal);
        // The picture added here is also what marks a cell as usable: showTick and onCellCallBack
        // ignore a face without one. The bounds test keeps cells past the learned skills empty
        // whatever record id 0 may have.
        if (const Skill_Conf* skill = activeSkill(skillOf(index));
            skill && index < static_cast<int>(curSkillIDVec_.size())) {
            if (Node* shown = button->imageForState(ButtonState::normal)) {
                shown->add(getSprite(propsPicture(skill->icon)),
                           {.at = shown->size().center(), .z = pictureTag, .tag = pictureTag});
                // A dark rim lets the name read across the skill's picture, whatever its colours.
                shown->add(make<TextLabel>(skill->sName,
                                           TextStyle{.size = 12, .color = skillNameColour, .outline = color::black}),
                           {.at = {shown->width() / 2, 8}, .z = nameTag, .tag = nameTag});
            }
        }
        // The grid's origin is the left edge of the top row at its mid-height, and rows go down
        // from there: index 8 lands in column 2, one step below.
        const float x = static_cast<float>(index % perRow) * step + cellSide / 2;
        const float y = -static_cast<float>(index / perRow) * step;
        grid_->add(button, {.at = {x, y}, .z = index, .tag = index});
        showTick(index);
    }

    frame_->add(getLabelExt(text::autoCombatAcceptTeams, 10), {.at = {120, 30}});
    teamBox_ = make<SkButton>(priority::window, [this] { onSelectCallBack(); });
    // A button's face is centred on it, as its touch area is.
    auto* box = make<CheckBox>(team_);
    box->setAnchor(anchor::center);
    teamBox_->setImageForState(box, ButtonState::normal);
    frame_->add(teamBox_, {.at = {212, 30}, .z = teamTag, .tag = teamTag});

    start_ = makeCaptionedButton(ButtonLook::plain, {}, [this] { onHangCallBack(true); });
    frame_->add(start_, {.at = {frameSize.width - 60, 30}, .z = startTag, .tag = startTag});
    showStartCaption();
}

// Brings the face in line with cellMap_, and can be repeated freely since a tick already there is
// not added twice.
void GameHang::showTick(int index) {
    SkButton* button = cell(index);
    Node* face = button ? button->imageForState(ButtonState::normal) : nullptr;
    if (!face) return;
    const bool ticked = readCellMap(index) && face->child(pictureTag);
    if (!ticked) {
        face->removeTagged(tickTag);
    } else if (!face->child(tickTag)) {
        face->add(getSprite(npic(5339)), {.at = face->size().center(), .z = tickTag, .tag = tickTag});
    }
}

// With six cells ticked, a tap on a seventh changes nothing, while unticking is still allowed.
void GameHang::onCellCallBack(int index) {
    SkButton* button = cell(index);
    Node* face = button ? button->imageForState(ButtonState::normal) : nullptr;
    if (!face || !face->child(pictureTag)) return;
    const bool on = readCellMap(index);
    if (!on && optionCellSize() >= mostTicked) return;
    cellMap_[index] = !on;
    showTick(index);
}

void GameHang::onSelectCallBack() {
    team_ = !team_;
    if (auto* box = dynamic_cast<CheckBox*>(teamBox_->imageForState(ButtonState::normal))) box->setChecked(team_);
}

// There are three cases. Pressed while fighting, it stops and returns without storing the choices.
// Pressed while idle, it stores and sends them, leaving hang_ false until the reply. Called from
// close with false, it stores them and sends only if a fight is running.
void GameHang::onHangCallBack(bool pressed) {
    GameData& data = GameData::getInstance();
    if (pressed && hang_) {
        GameApp::send_Hang_Over();
        hang_ = false;
        showStopped();
        return;
    }
    // The server reads exactly six skills, with no count before them: the ticked ones in cell order, then zeros.
    data.hangSkillList.clear();
    // The size test is needed because the constructor restores ticks without counting them. It
    // also means the resize below can only add zeros: cells 1 and 4 ticked give their two skills
    // and four zeros.
    for (const auto& [index, on] : cellMap_) {
        if (on && skillOf(index) != 0 && static_cast<int>(data.hangSkillList.size()) < mostTicked) {
            data.hangSkillList.push_back(skillOf(index));
        }
    }
    data.hangSkillList.resize(mostTicked, 0);
    data.hangTeam = team_;
    if (pressed || hang_) {
        askAndWait(msg::autoCombatOptions, &GameApp::send_Hang_Option,
                   std::vector<int>(data.hangSkillList.begin(), data.hangSkillList.end()), team_ ? 1 : 0);
    }
}

// Call this after hang_ changes. The button may not exist yet, as the reply handler is registered
// in the constructor, before gameInit makes the button.
void GameHang::showStartCaption() {
    if (!start_) return;
    recaption(*start_, ButtonLook::plain, ButtonCaptions::pair(hang_ ? 5301 : 5299));
}

void GameHang::onHangOptionCallBack(const HangStarted& started) {
    GameData& data = GameData::getInstance();
    if (!data.getPlayer<GameRole>()) return;
    hang_ = true;
    showStartCaption();
    // With no sprite manager at hand, the target is left in GameData's selection fields instead of
    // being selected directly.
    if (auto* manage = data.getManage<GameSpriteManage>()) {
        manage->selectTarget(SelectKind::monster, started.target);
        data.selectStatus = true;
        manage->selectSprite();
    } else {
        data.select = SelectKind::monster;
        data.selectID = started.target;
        data.selectStatus = true;
    }
    // The base close is called on purpose: this class's own close would run onHangCallBack(false),
    // and with hang_ now true that would send the options again.
    Window::close();
}

// Expects hang_ to be false already, so that the caption offers a start again. The role is put
// back to standing and its selection dropped without waiting for an answer.
void GameHang::showStopped() {
    GameData& data = GameData::getInstance();
    GameRole* role = data.getPlayer<GameRole>();
    if (!role) return;
    showStartCaption();
    role->upperLayerTouch = true;
    role->switchAction(ActionType::stand);
    data.selectStatus = false;
}

// Closing keeps the choices, so they are stored even when combat was never started.
void GameHang::close() {
    onHangCallBack(false);
    Window::close();
}

}  // namespace nimbo
