/*
 * Runs the skill window: a paged grid of active or passive skills, a description with learn
 * buttons, and a strip of keys onto which learnt active skills are dragged. Grid position, marks_
 * and shownList() share one index, and skillIndex_ names the skill described. Learn commands go
 * out through sendLearn(); their replies end in learnt(), which replaces the skill, redraws it
 * and, while isLearn_ is set, sends the next command. A drag runs from touchBegan() through
 * dropOnKey() to endDrag(), and changes lists_.keys.
 */
#include "character/skill/GameSkill.h"

#include <algorithm>

#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/texts/CharacterTexts.h"
#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/CTPageScrollView.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/popup/AskAndWait.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/WindowFrame.h"
#include "world/FeatureReplies.h"
#include "world/GameWorld.h"
#include "world/WorldHud.h"

namespace nimbo {
namespace {

constexpr Size frameSize{460, 304};
constexpr Size gridSize{200, 200};
constexpr Size gridFrameSize{216, 200};
constexpr Size descriptionSize{180, 160};
// The grid sits in the middle of its frame: (216 - 200) / 2 = 8, and 12 + 8 gives gridLeft.
constexpr float gridLeft = 20, gridFrameLeft = 12, descriptionFrameLeft = 232, descriptionLeft = 238;
// Only the active tab shows the one-key button, so the learn button stands further left there to
// make room.
constexpr float activeLearnX = 292, passiveLearnX = 342, oneKeyX = 388;
constexpr Size tabMenuSize{24, 114};
constexpr float tabMenuTop = 30;

/// The modes of a learn command.
enum LearnMode { byButton = 0, byRun = 1 };
enum KeyAction : int8_t { unbind = -1, bind = 1 };

/// The marks that the window adds to a goods cell to make a skill's icon.
enum IconMark { maskTag = GoodsCell::markZ, badgeTag = 6, upgradeTag = 7, learnTag = 8 };

constexpr Rgb shortfall = color::red, met = color::green;

/// The background alone for no skill. The level badge is for the grid and the description, the marks for the grid.
GoodsCell* makeSkillIcon(const SkillModel* skill, bool selected, SkillMark mark, bool levelBadge) {
    // A null skill is allowed, which is how drawGrid() pads its last page. An icon number of 0
    // gives the same bare cell, with no badge or mark.
    if (!skill || skill->icon == 0) return make<GoodsCell>();
    auto* icon = make<GoodsCell>(
        GoodsLook{.picture = propsPicture(skill->icon), .quality = skill->colorFrame, .effect = skill->effectId});
    const Size size = icon->size();
    // The dark mask is made for every state but none and hidden once the skill is learnt, so only
    // a skill still to be learnt looks dimmed.
    if (skill->learnState != SkillModel::Learnt::none) {
        auto* mask = icon->add(make<ColorLayer>(Rgba{0, 0, 0, 128}, size), {.z = maskTag, .tag = maskTag});
        mask->setVisible(!skill->learnt());
    }
    if (levelBadge) {
        if (Sprite* badge = icon->add(getSprite(npic(1943)), {.z = badgeTag, .tag = badgeTag})) {
            placeCorner(badge, {0, size.height - badge->height()});
            const int level = skill->learnt() ? skill->level : 0;
            // A skill not yet learnt has no level to show, and an empty plate reads as a missing figure.
            badge->setVisible(level != 0);
            if (level != 0) {
                auto* label =
                    make<SkLabelExtHTML>(fmt::format("<html><p>{}<p/><html/><html><t>{}<t/><html/>", npic(1941), level),
                                         RichTextStyle{.size = 10, .color = color::black});
                badge->add(label);
                placeCorner(label, {2, (badge->height() - label->height()) / 2});
            }
        }
    }
    const int markTag = mark == SkillMark::canUpgrade ? upgradeTag : learnTag;
    if (mark != SkillMark::none) {
        if (Sprite* sign =
                icon->add(getSprite(npic(markTag == upgradeTag ? 1944 : 1945)), {.z = markTag, .tag = markTag})) {
            placeCorner(sign, {size.width - sign->width(), 0});
        }
    }
    icon->setSelected(selected);
    return icon;
}

/// A cell of the grid holds its skill's icon, which shows the mark.
void markHolder(Node& holder, bool chosen) {
    if (!holder.children().empty()) markGoodsCell(*holder.children().front(), chosen);
}

std::string conditionText(const SkillModel& skill, const SkillPurse& purse) {
    if (skill.learnt() && skill.atTopLevel()) return std::string(text::skillAtTopLevel);
    const int16_t level = skill.requiredLevel();
    const int32_t cost = skill.requiredCost();
    // Meeting the figure exactly counts. At level 25 with 300 silver, a step needing level 20 and
    // 500 silver shows the level in green and the cost in red.
    const Rgb levelColour = purse.level >= level ? met : shortfall;
    const Rgb costColour = purse.silver >= cost ? met : shortfall;
    // Type 0 states a silver cost. The other types show an explanation in its place, for the next
    // level if learnt and for learning if not.
    if (skill.type == 0) {
        return text::fill(text::skillUpgradeCost, level, levelColour.r, levelColour.g, levelColour.b, cost,
                          costColour.r, costColour.g, costColour.b);
    }
    return text::fill(text::skillUpgradeCondition, level, levelColour.r, levelColour.g, levelColour.b,
                      skill.learnt() ? skill.nextExplain : skill.learnExplain);
}

/// The selected skill: its icon, level and name, what it does and what its next step needs.
Node* makeSkillIntroduce(const SkillModel& skill, const SkillPurse& purse) {
    auto* panel = make<Node>();
    panel->setSize(descriptionSize);
    panel->setAnchor(anchor::top);
    const float top = descriptionSize.height;
    GoodsCell* icon = panel->add(makeSkillIcon(&skill, false, SkillMark::none, true), {.tag = 0});
    placeCorner(icon, {0, top - icon->height()});

    const RichTextStyle lineStyle{.size = 10, .color = color::white};
    const float lineLeft = icon->width() + 4;
    auto* levelLine = panel->add(
        make<SkLabelExtHTML>(fmt::format("{}{}", text::skillLevelLabel, skill.learnt() ? skill.level : 0), lineStyle),
        {.tag = 2});
    placeCorner(levelLine, {lineLeft, top - 12 - levelLine->height()});
    auto* nameLine =
        panel->add(make<SkLabelExtHTML>(fmt::format("{}{}", text::skillNameLabel, skill.name), lineStyle), {.tag = 1});
    placeCorner(nameLine, {lineLeft, levelLine->position().y - 8 - nameLine->height()});

    // y is the lower edge of what has been placed so far, and each text lowers it by its height
    // plus a gap of 4. From y 104, a text 30 high lands at 70, and the condition follows under it.
    float y = top - icon->height() - 4;
    if (Node* line = panel->add(makeDivider(descriptionSize.width), {.tag = 3})) {
        y -= line->height();
        placeCorner(line, {0, y});
    }
    const RichTextStyle textStyle{.size = 8, .color = color::black, .wrap = {descriptionSize.width, 0}};
    auto* des = panel->add(make<SkLabelExtHTML>(skill.des, textStyle), {.tag = 4});
    y -= 4 + des->height();
    placeCorner(des, {0, y});
    auto* condition = panel->add(make<SkLabelExtHTML>(conditionText(skill, purse), textStyle), {.tag = 5});
    y -= 4 + condition->height();
    placeCorner(condition, {0, y});
    if (Node* line = panel->add(makeDivider(descriptionSize.width), {.tag = 6})) placeCorner(line, {0, 0});
    return panel;
}

SkScrollButton* makeTab(int normal, int selected) {
    auto* tab = make<SkScrollButton>();
    tab->setImageForState(getSprite(npic(normal)), ButtonState::normal);
    tab->setImageForState(getSprite(npic(selected)), ButtonState::selected);
    return tab;
}

GameWorld* currentWorld() {
    return dynamic_cast<GameWorld*>(GameData::getInstance().getCurLayer());
}

}  // namespace

GameSkill::GameSkill() : TabHost(SkillTab::active) {
    listenForTouches({.priority = priority::window, .swallows = true});
    add(make<ColorLayer>(Rgba{255, 0, 0, 0}), {.tag = 0});
    onReply(msg::skillLearn, &GameSkill::onGetSkillStudyCallBack);
    onReply(msg::skillRaise, &GameSkill::onGetSkillRiseCallBack);
    onReply(msg::skillKeySet, &GameSkill::onGetSkillSetCallBack);
}

const std::vector<SkillModel>& GameSkill::shownList() const {
    return currentTab() == SkillTab::active ? lists_.active : lists_.passive;
}

std::vector<SkillModel>& GameSkill::shownList() {
    // Hands out the list itself, not a copy; learnt() compares its address with that of the list
    // it changed to see whether that one is on screen.
    return currentTab() == SkillTab::active ? lists_.active : lists_.passive;
}

void GameSkill::gameInit() {
    GameData& data = GameData::getInstance();
    const GameWorld* world = currentWorld();
    lists_ = SkillLists::build(data.skillTable(), data.ownPlayer.value_or(MemberOfPlayer{}),
                               world ? world->features().keySkills() : std::vector<uint32_t>{});
    // The frame comes first because drawGrid() and describe() use the grid, buttons and key strip
    // that it makes.
    makeFrame();
    drawGrid(true);
    describe();
    reportToGuide();
}

void GameSkill::makeFrame() {
    add(make<ColorLayer>(Rgba{128, 128, 128, 0}), {.tag = 1});
    frame_ =
        add(make<WindowFrame>(FrameOptions{.size = frameSize, .title = npic(5002), .onClose = [this] { close(); }}),
            {.at = {windowSize().width / 2, frameSize.height / 2}});
    standInMiddle(*frame_);

    Sprite* stripBackground = frame_->add(getSprite(npic(5003)));
    const Size strip = sizeOf(stripBackground);
    place(stripBackground, {.at = {frameSize.width / 2, 4 + strip.height / 2}});
    Node& inner = frame_->inner();
    // The inner panel gets what the strip leaves. With a strip 50 high it is 304 - 50 - 24 = 230
    // high and centred at 4 + 50 + 6 + 115 = 175, so it spans 60 to 290. It replaces the frame's
    // own inner panel.
    const Size innerSize{strip.width, frameSize.height - strip.height - 24};
    frame_->remove(&inner);
    frame_->add(makePanel(Panel::inner, innerSize),
                {.at = {frameSize.width / 2, 4 + strip.height + 6 + innerSize.height / 2}, .z = -1});

    // The common lower edge of both content panels and the grid. describe() repeats the strip
    // height plus 12, so the two must change together.
    const float line = strip.height + 12;
    frame_->add(makePanel(Panel::content, gridFrameSize), {.at = Point{gridFrameLeft, line} + gridFrameSize.center()});
    frame_->add(makePanel(Panel::content, gridFrameSize),
                {.at = Point{descriptionFrameLeft, line} + gridFrameSize.center()});
    grid_ = frame_->add(make<PagedGrid>(PagedGridOptions{.columns = 3,
                                                         .rows = 3,
                                                         .cell = gridSize / 3,
                                                         .gap = {0, 0},
                                                         .onTap = [this](int index) { notifyForIndex(index); },
                                                         .mark = markHolder}),
                        {.tag = 3});
    placeCorner(grid_, {gridLeft, line});

    learnButton_ =
        getButton({.normal = npic(5006), .pressed = npic(5007), .onClick = [this] { onStudySkillCallBack(); }});
    frame_->add(learnButton_, {.at = {activeLearnX, line + learnButton_->height() / 2 + 3}, .tag = 5});
    oneKeyButton_ =
        getButton({.normal = npic(10003), .pressed = npic(10004), .onClick = [this] { onOneStudySkillCallBack(); }});
    frame_->add(oneKeyButton_, {.at = {oneKeyX, learnButton_->position().y}, .tag = 7});

    keyStrip_ = frame_->add(make<Node>(),
                            {.at = {frameSize.width / 2, 4 + strip.height / 2}, .anchor = anchor::center, .tag = 6});
    keyStrip_->setSize(strip);
    // The keys are spaced by the strip's size, which therefore has to be set before they are
    // loaded.
    loadSelectSkill();
    makeTabs();
}

void GameSkill::makeTabs() {
    tabs_ = frame_->add(
        make<SkScrollMenu>(ScrollMenuOptions{
            .layout = MenuLayout::column,
            .frame = {{-tabMenuSize.width / 2, frameSize.height - tabMenuTop - tabMenuSize.height}, tabMenuSize},
            .onSelect = [this](int tab) { onSelectSignCallback(tab); }}),
        {.z = 2, .tag = 2});
    // The order matters: onSelect reports a tab number that loadSkillList() compares with
    // passiveTab.
    tabs_->addMenuItems({makeTab(5008, 5009), makeTab(5000, 5001)});
    tabs_->setMenuItemSelected(activeTab);
}

GoodsCell* GameSkill::cell(int index) const {
    // Null without a grid or without such a cell; a padding cell still returns its bare GoodsCell.
    Node* holder = grid_ ? grid_->cell(index) : nullptr;
    return holder && !holder->children().empty() ? dynamic_cast<GoodsCell*>(holder->children().front().get()) : nullptr;
}

GoodsCell* GameSkill::keySlot(int slot) const {
    return keyStrip_ ? keyStrip_->childAs<GoodsCell>(slot) : nullptr;
}

void GameSkill::drawGrid(bool openingMarks) {
    const auto& list = shownList();
    const SkillPurse purse = SkillPurse::own();
    // marks_ gets one entry per cell, padding included, so that a grid index can be used on it
    // directly.
    marks_.clear();
    std::vector<Node*> cells;
    // Empty cells fill the last page; an empty list draws none.
    const size_t count = list.empty() ? 0 : (list.size() + perPage - 1) / perPage * perPage;
    // On pages of nine, ten skills give (10 + 8) / 9 * 9 = 18 cells, the last eight with a null
    // skill.
    for (size_t index = 0; index < count; ++index) {
        const SkillModel* skill = index < list.size() ? &list[index] : nullptr;
        // Marks are worked out only on the opening draw; after a tab change the cells start
        // without any.
        const SkillMark mark = skill && openingMarks ? openingMark(*skill, purse) : SkillMark::none;
        marks_.push_back(mark);
        auto* holder = make<Node>();
        holder->setSize(gridSize / 3);
        holder->add(makeSkillIcon(skill, false, mark, true), {.at = holder->size().center(), .anchor = anchor::center});
        cells.push_back(holder);
    }
    grid_->setCells(cells);
    grid_->select(0);
}

void GameSkill::setSkillIconAtt(int index) {
    const auto& list = shownList();
    Node* holder = grid_->cell(index);
    if (!holder || index >= static_cast<int>(list.size())) return;
    const bool selected = index == grid_->selected();
    // During a run the stored mark is kept here, and GetIsLearnSkill() clears it once it finds
    // nothing more to do for that skill.
    if (!isLearn_) marks_[index] = refreshedMark(list[index], SkillPurse::own());
    holder->removeChildren();
    holder->add(makeSkillIcon(&list[index], selected, marks_[index], true),
                {.at = holder->size().center(), .anchor = anchor::center});
}

void GameSkill::setSkillIconSelect(int index, bool selected) {
    if (selected) {
        grid_->select(index);
    } else if (index == grid_->selected()) {
        grid_->select(-1);
    }
}

void GameSkill::loadSkillList(int tab) {
    turnTo(tab == passiveTab ? SkillTab::passive : SkillTab::active);
    drawGrid(false);
}

void GameSkill::setSkillIntroduce(int index) {
    if (index >= 0 && index < static_cast<int>(shownList().size())) skillIndex_ = index;
    describe();
}

void GameSkill::describe() {
    discard(description_);
    const auto& list = shownList();
    // False for an empty list or an index past its end; both buttons are then hidden and nothing
    // is described.
    const bool any = skillIndex_ < static_cast<int>(list.size());
    learnButton_->setVisible(any);
    const bool active = currentTab() == SkillTab::active;
    oneKeyButton_->setVisible(any && active);
    learnButton_->setX(active ? activeLearnX : passiveLearnX);
    if (!any) return;
    const SkillModel& skill = list[skillIndex_];
    description_ = frame_->add(
        makeSkillIntroduce(skill, SkillPurse::own()),
        {.at = {descriptionLeft + descriptionSize.width / 2, keyStrip_->height() + 12 + 194}, .z = 4, .tag = 4});
    const bool raise = skill.learnt();
    learnButton_->setImageForState(getSprite(npic(raise ? 5004 : 5006)), ButtonState::normal);
    learnButton_->setImageForState(getSprite(npic(raise ? 5005 : 5007)), ButtonState::pressed);
    // A skill at its top level can be raised no more: the button is greyed and takes no press, as the description
    // says.
    const bool atTop = raise && skill.atTopLevel();
    if (atTop) {
        if (Sprite* greyed = getSprite(npic(5004))) {
            greyed->setColor({128, 128, 128});
            learnButton_->setImageForState(greyed, ButtonState::disabled);
        }
    }
    // Set for each skill described, so moving from a top-level skill to another frees the button
    // again.
    learnButton_->setDisable(atTop);
}

void GameSkill::notifyForIndex(int current) {
    grid_->select(current);
    // A tap on a padding cell moves the grid's selection there, while skillIndex_ and the
    // description stay on the last real skill.
    if (current < static_cast<int>(shownList().size())) {
        skillIndex_ = current;
        describe();
    }
}

void GameSkill::onSelectSignCallback(int tab) {
    loadSkillList(tab);
    skillIndex_ = 0;
    describe();
}

void GameSkill::sendLearn(const SkillModel& skill, int mode) {
    // Only the state no asks to learn; every other state goes out as a raise.
    const int16_t command = skill.learnState == SkillModel::Learnt::no ? msg::skillLearn : msg::skillRaise;
    const auto& own = GameData::getInstance().ownPlayer;
    askAndWait(command, mode, skill.type, own ? own->job : 0, skill.id);
}

void GameSkill::onStudySkillCallBack() {
    // A press of its own ends a run that a refused step left standing.
    isLearn_ = false;
    learnCursor_ = 0;
    const auto& list = shownList();
    if (skillIndex_ < static_cast<int>(list.size())) sendLearn(list[skillIndex_], byButton);
}

void GameSkill::onOneStudySkillCallBack() {
    isLearn_ = true;
    // GetIsLearnSkill() moves learnCursor_ before it is read here. If it finds nothing it also
    // clears isLearn_, so the selected skill is sent once and no run follows.
    LearnMoreSkill(GetIsLearnSkill() ? learnCursor_ : skillIndex_);
}

// Searches from learnCursor_ for the next skill with something to learn or raise, and takes the
// signs off those it passes. If skills 0 and 1 have nothing and skill 2 does, it stops with the
// cursor at 2 and returns true. At the end of the list it resets the cursor and ends the run.
bool GameSkill::GetIsLearnSkill() {
    const auto& list = shownList();
    const SkillPurse purse = SkillPurse::own();
    for (; learnCursor_ < static_cast<int>(list.size()); ++learnCursor_) {
        if (refreshedMark(list[learnCursor_], purse) != SkillMark::none) return true;
        if (GoodsCell* icon = cell(learnCursor_)) {
            icon->removeTagged(upgradeTag);
            icon->removeTagged(learnTag);
        }
        if (learnCursor_ < static_cast<int>(marks_.size())) marks_[learnCursor_] = SkillMark::none;
    }
    learnCursor_ = 0;
    isLearn_ = false;
    return false;
}

void GameSkill::LearnMoreSkill(int index) {
    const auto& list = shownList();
    if (index >= 0 && index < static_cast<int>(list.size())) sendLearn(list[index], byRun);
}

void GameSkill::onGetSkillStudyCallBack(const SkillLearnt& learnt) {
    // An id without a configuration row is ignored. No level is passed on, so the skill keeps the
    // one that SkillModel::from() gives it.
    if (const Skill_Conf* row = GameData::getInstance().getSkillConfData(learnt.id)) {
        this->learnt(row->ID, *row, std::nullopt);
    }
}

void GameSkill::onGetSkillRiseCallBack(const SkillRaised& raised) {
    const auto [oldId, newId, level] = raised;
    const Skill_Conf* row = GameData::getInstance().getSkillConfData(newId);
    if (!row) return;
    // A raise changes the skill's id, so the list is searched by the old one and filled from the
    // new row.
    learnt(oldId, *row, level);
    // The keys hold copies of the skills, so a bound one must be replaced too, or its key would
    // keep the old id and level.
    for (SkillModel& key : lists_.keys) {
        if (key.id != oldId) continue;
        key = SkillModel::from(*row, SkillModel::Learnt::yes);
        key.level = level;
        loadSelectSkill();
        break;
    }
    auto& autoCombat = GameData::getInstance().hangSkillList;
    if (const auto found = std::ranges::find(autoCombat, oldId); found != autoCombat.end()) *found = newId;
}

void GameSkill::learnt(int32_t matchedId, const Skill_Conf& row, std::optional<int8_t> level) {
    // Each result starts the search over from the first skill, because the skill just raised may
    // be ready for another step.
    learnCursor_ = 0;
    // The row's type picks the list, not the open tab, so a result is stored even while the other
    // tab is showing.
    auto& list = row.skillType != 0 ? lists_.passive : lists_.active;
    const auto skill = std::ranges::find(list, matchedId, &SkillModel::id);
    if (skill != list.end()) {
        *skill = SkillModel::from(row, SkillModel::Learnt::yes);
        if (level) skill->level = *level;
        // The player's record keeps what he has learnt, for the next opening.
        if (auto& own = GameData::getInstance().ownPlayer) {
            auto& learntIds = own->skillIdVtr;
            // Raising 101 to 102 erases 101 and adds 102. On a first learning both ids are the
            // same, and erasing first prevents a double entry.
            std::erase(learntIds, static_cast<uint16_t>(matchedId));
            learntIds.push_back(static_cast<uint16_t>(row.ID));
        }
        if (&list == &shownList()) {
            const int index = static_cast<int>(skill - list.begin());
            setSkillIconAtt(index);
            if (index == skillIndex_) describe();
        }
    }
    // Here the run goes on: each reply sends one more command until GetIsLearnSkill() finds
    // nothing and clears isLearn_.
    if (isLearn_ && GetIsLearnSkill()) LearnMoreSkill(learnCursor_);

    GameGuideManage& manager = guide();
    const Rect box{guideBox(grid_).origin.x, 0, grid_->width(), frame_->height()};
    // The finger starts on the skill just learnt, the one that can be dragged onto a key.
    if (manager.expects({3, 5}) || manager.expects({23, 5})) {
        if (const Node* learnt = cell(skillIndex_)) manager.hintAt = guideBox(learnt).center();
    }
    if (!manager.offer({3, 5}, 15, box)) manager.offer({23, 5}, 15, box);
}

void GameSkill::loadSelectSkill() {
    keyStrip_->removeChildren();
    const Size size = keyStrip_->size();
    for (int slot = 0; slot < SkillLists::keyCount; ++slot) {
        // The keys stand at the middles of sevenths of the strip: if it is 140 wide, slots 0, 1
        // and 2 lie at 10, 30 and 50.
        keyStrip_->add(
            makeSkillIcon(&lists_.keys[slot], false, SkillMark::none, false),
            {.at = {size.width / 14 * (2 * slot + 1), size.height / 2}, .anchor = anchor::center, .tag = slot});
    }
}

bool GameSkill::touchBegan(const Touch& touch) {
    // Dragging belongs to the active tab, and a drag picture already present means a drag is under
    // way, so a second touch is refused.
    if (currentTab() != SkillTab::active || !shown() || dragPicture()) return false;
    const auto& list = lists_.active;
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        GoodsCell* icon = cell(index);
        if (!icon || !icon->shown() || icon->clippedAt(touch.location)) continue;
        if (!icon->worldBounds().contains(touch.location)) continue;
        if (!list[index].learnt()) return false;
        dragged_ = index;
        // The grid takes no touches during the drag, so it does not scroll along; endDrag()
        // switches them on again.
        grid_->view().setTouchEnabled(false);
        // If the picture cannot be had, the touch is still taken, but dropOnKey() does nothing
        // without it.
        if (Sprite* picture = getSprite(propsPicture(list[index].icon))) {
            add(picture, {.at = toLocal(touch.location), .z = dragTag, .tag = dragTag});
        }
        return true;
    }
    return false;
}

void GameSkill::touchMoved(const Touch& touch) {
    if (Node* picture = dragPicture()) picture->setPosition(toLocal(touch.location));
}

void GameSkill::touchEnded(const Touch& touch) {
    // The drop comes first, because endDrag() removes the picture and the index that dropOnKey()
    // needs.
    dropOnKey(touch.location);
    endDrag();
}

void GameSkill::touchCancelled(const Touch&) {
    // As a drop outside the strip.
    endDrag();
}

void GameSkill::dropOnKey(Point world) {
    if (!dragPicture() || dragged_ < 0 || dragged_ >= static_cast<int>(lists_.active.size())) return;
    const SkillModel dragged = lists_.active[dragged_];
    for (int slot = 0; slot < SkillLists::keyCount; ++slot) {
        GoodsCell* key = keySlot(slot);
        if (!key || !key->worldBounds().contains(world)) continue;
        // A skill, or its picture, sits on one key at most.
        const auto holder = std::ranges::find_if(
            lists_.keys, [&](const SkillModel& key) { return key.id == dragged.id || key.icon == dragged.icon; });
        if (holder != lists_.keys.end()) {
            *holder = SkillModel{};
            // Dropping a skill from key 2 onto key 5 clears 2 and sends its unbind before 5 is
            // bound. Dropping it on its own key unbinds it and binds it again. Only the bind goes
            // through askAndWait().
            GameApp::send_Key_Set(static_cast<int8_t>(holder - lists_.keys.begin()), unbind, 0, 0);
        }
        lists_.keys[slot] = dragged;
        askAndWait(msg::skillKeySet, &GameApp::send_Key_Set, static_cast<int8_t>(slot), bind, dragged.id, 0);
        loadSelectSkill();
        return;
    }
}

void GameSkill::endDrag() {
    removeTagged(dragTag);
    dragged_ = -1;
    if (grid_) grid_->view().setTouchEnabled(true);
}

void GameSkill::onGetSkillSetCallBack(const SkillKeySet& set) {
    // Only a keysSet reply passes the keys on to the world, whose keySkills() gameInit() builds
    // the lists from. Empty keys are left out.
    if (set.kind == SkillKeySet::keysSet) {
        std::vector<uint32_t> bound;
        for (const SkillModel& key : lists_.keys) {
            if (!key.empty()) bound.push_back(static_cast<uint32_t>(key.id));
        }
        if (GameWorld* world = currentWorld()) world->features().setKeySkills(bound);
    }
    if (!guide().reach({3, 6})) guide().reach({23, 6});
}

void GameSkill::reportToGuide() {
    GameGuideManage& manager = guide();
    if (!manager.guiding) return;
    SkButton* closeButton = frame_->closeButton();
    manager.mark({12}, guideBox(cell(0)));
    manager.mark({13}, guideBox(cell(1)));
    manager.mark({14}, guideBox(learnButton_));
    manager.mark({16}, guideBox(closeButton));
    const Rect menu = guideBox(tabs_);
    // The box for the passive tab lies in the lower half of the menu: with a height of 114 it
    // starts 14.25 up and is 42.75 high, ending at the middle.
    const Rect passive{menu.origin.x, menu.origin.y + menu.size.height / 8, menu.size.width, menu.size.height * 3 / 8};
    manager.offer({25, 3}, 115, passive);
    if (manager.expects({25, 4})) {
        manager.mark({116}, guideBox(cell(0)));
        manager.mark({118}, guideBox(closeButton));
    }
}

}  // namespace nimbo
