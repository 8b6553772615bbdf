/*
 * Builds the quest log window and keeps its list, focus and detail pane in step with the replies
 * it receives. A list reply refills lists_, makeTaskTablePanel turns the current tab into rows,
 * and locateFocusWithTaskID picks a quest and asks for its detail; the detail reply then fills the
 * text sections and sets the buttons. entries_ ties a row on screen to its kind and quest, while
 * focusedKind_ and preGameTableSelect_ hold the focus. gameInit must have built the panels before
 * a reply arrives, since the handlers write straight into them.
 */
#include "hud/quest/GameTask.h"

#include <algorithm>

#include "core/wire/BuffPacket.h"
#include "core/wire/MessageIds.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Stage.h"
#include "hud/dialogue/GuideHint.h"
#include "hud/quest/QuestForms.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/popup/GameGc.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Asking.h"
#include "windows/CaptionedButton.h"
#include "windows/GoodsCell.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/GameWorld.h"

namespace nimbo {
namespace {

constexpr Rgb textColour{80, 29, 12};
// The sections start at x = 166, so this width ends them at 356 and leaves 10 of the 366-wide
// frame free on the right.
constexpr float sectionWidth = 190;
/// The reward's section is the tallest, so that a line of text and a row of goods fit in it whole; the text of each
/// section starts under its title.
constexpr float descriptionHeight = 60, objectiveHeight = 60, rewardHeight = 90, titleRoom = 20;
constexpr Size listSize{152, 241};
constexpr int highlightTag = 0, rowLabelTag = 1, contentTag = 3;
constexpr int8_t mainline = static_cast<int8_t>(TaskType::mainline);

// A kind counts as known when it has a title name; listOf and getVtrWithType must share this test,
// or quests would be stored under one key and looked up under another.
bool known(int8_t type) {
    return !getTitleNameWithType(type).empty();
}

SkLabelExtHTML* sectionLabel(float width) {
    return getRichLabel("", {.size = 10, .color = textColour, .outline = {255, 255, 254}, .wrap = {width, 0}});
}

}  // namespace

// The task arguments are kept as the first focus target and are used when the first list reply
// arrives. Choosing a tab overwrites all four of them, so they steer the focus just until then.
GameTask::GameTask(const WindowArguments& arguments)
    : TabHost(accepted),
      fucBtnClick_(arguments.task.fuc),
      targetTaskId_(arguments.task.id),
      targetTaskType_(arguments.task.type),
      isFinished_(arguments.task.isFinished) {
    claimTouches(priority::window);
    onReply(msg::questList, &GameTask::onGetTaskListCallBack);
    onReply(msg::questDetail, &GameTask::onGetTaskDetailCallBack);
    onReply(msg::questHandIn, &GameTask::onGetTaskPostCallBack);
    onReply(msg::questLevelUp, &GameTask::onGetMissionLevelUpCallBack);
}

// The writing side of lists_: operator[] creates a kind's list on first use, and a tab outside 0
// and 1 is clamped. An unknown type goes to the accepted mainline list whichever tab was given.
std::vector<TaskInfo>& GameTask::listOf(int8_t type, int tab) {
    if (!known(type)) return lists_[accepted][mainline];
    return lists_[std::clamp(tab, 0, 1)][type];
}

// Follows the same routing as listOf but uses find, so a lookup adds no empty kind to the map. A
// missing kind yields the shared empty vector; any other result refers into lists_ and holds until
// the next list reply replaces it.
const std::vector<TaskInfo>& GameTask::getVtrWithType(int8_t type, int tab) const {
    static const std::vector<TaskInfo> none;
    const auto& group = lists_[known(type) ? std::clamp(tab, 0, 1) : accepted];
    const auto found = group.find(known(type) ? type : mainline);
    return found == group.end() ? none : found->second;
}

void GameTask::gameInit() {
    setSize(windowSize());
    frame_ = addWindowFrame(
        *this,
        {.size = frameSize, .inner = {frameSize.width - 14, frameSize.height - 44}, .onClose = [this] { close(); }});
    standInMiddle(*frame_);
    tabs_ = addTabBar(*frame_, {.captions = {nimbo::Tab(1203, 1202, 1201), nimbo::Tab(1200, 1199, 1198)},
                                .look = TabLook::wide,
                                .at = Point{14, frameSize.height - 14},
                                .onSelect = [this](int tab) { onSelectSignCallback(tab); }});
    frame_->add(getSprite(npic(1188)), {.at = {frameSize.width / 2, frameSize.height - 5}, .z = 4, .tag = 4});
    frame_->add(getSprite(npic(1189)), {.at = {frameSize.width / 2, frameSize.height - 5}, .z = 5, .tag = 5});
    // The content node is 40 shorter than the frame, 260 high, and the left panel, the sections
    // and the action buttons are all placed inside it.
    content_ = frame_->add(make<Node>(), {.z = contentTag, .tag = contentTag});
    content_->setSize({frameSize.width, frameSize.height - 40});
    makeTaskBasicPanel();
}

// Coordinates grow upwards from the lower left corner. The section itself is placed by its corner
// but the title by its centre, hence the half sizes. The text view takes what is left under the
// title: the reward section gets 90 - 20 - 3 = 67, the other two 60 - 20 - 5 = 35.
Node* GameTask::makeSection(int titlePicture, Point corner, float height, float textWidth, Point textAt) {
    Node* section = content_->add(getSkScale9Tile(npic(1053), {sectionWidth, height}), {.at = corner});
    if (Sprite* title = getSprite(npic(titlePicture))) {
        section->add(title, {.at = {5 + title->width() / 2, height - title->height() / 2 - 3}, .tag = 0});
    }
    const float viewHeight = height - titleRoom - textAt.y;
    auto* view = section->add(make<ScrollView>(Size{textWidth, viewHeight}, ScrollDirection::vertical),
                              {.at = textAt, .z = textTag, .tag = textTag});
    view->setTouchPriority(priority::window);
    // The label starts empty and carries tag 0 inside the view tagged textTag; setSectionText and
    // the text getters find it along that path, so both tags must stay as they are.
    view->container().add(sectionLabel(textWidth), {.tag = 0});
    view->setContentSize({textWidth, viewHeight});
    return section;
}

void GameTask::makeTaskBasicPanel() {
    content_->add(getSkScale9Tile(npic(1053), {152, 245}), {.at = {10, 12}});
    kinds_ = content_->add(make<ScrollList>(ScrollListOptions{.size = listSize,
                                                              .onTap =
                                                                  [this](int row) {
                                                                      // A tap beyond the known rows is ignored, since
                                                                      // entries_ has nothing to say about it.
                                                                      if (row >= static_cast<int>(entries_.size())) {
                                                                          return;
                                                                      }
                                                                      // A copy, because folding a kind clears and refills
                                                                      // entries_ while this handler is still running.
                                                                      const ListEntry entry = entries_[row];
                                                                      if (entry.row < 0) {
                                                                          changeTaskBtnState(entry.kind);
                                                                      } else {
                                                                          onQuestTapped(entry.kind, entry.row);
                                                                      }
                                                                  }}),
                           {.at = {10, 12}, .z = 1, .tag = 1});

    // The sections are stacked from the bottom with gaps of 5: the reward covers y 38 to 128, the
    // objective 133 to 193 and the description 198 to 258, which just fits the content height of
    // 260. Changing one height moves the sections above it.
    reward_ = makeSection(1190, {166, 38}, rewardHeight, 140, {5, 3});
    objective_ = makeSection(1192, {166, 38 + rewardHeight + 5}, objectiveHeight, 140, {5, 5});
    description_ = makeSection(1191, {166, 38 + rewardHeight + objectiveHeight + 10}, descriptionHeight, 170, {5, 5});

    SkButton* quickGo = getButton({.normal = pic(1226), .onClick = [this] { quickGoToNPC(); }});
    // The pin keeps its own size, so that it answers where it is drawn.
    objective_->add(quickGo, {.at = {sectionWidth - 25, objectiveHeight / 2}, .z = quickGoTag, .tag = quickGoTag});
    // Stays hidden until updateTaskDetailPanel has a quest to go to.
    quickGo->setVisible(false);
    for (int tag : {levelUpTag, finishTag}) {
        SkButton* button =
            getButton({.normal = pic(1239), .caption = pic(tag == levelUpTag ? 5215 : 5218), .onClick = [this, tag] {
                           onSelectVipBtnItemCallBack(tag);
                       }});
        // The level-up button sits at y = 55 and the finish button one button height plus 5 below
        // it. The tag tells the shared click handler which of the two was pressed.
        const float y = rewardHeight - 35 - (tag == finishTag ? button->height() + 5 : 0);
        reward_->add(button, {.at = {sectionWidth - 3 - button->width() / 2, y}, .z = tag, .tag = tag});
        button->setVisible(false);
    }

    actions_ = content_->add(make<Node>(), {.at = {166, 8}, .z = 5, .tag = 5});
    actions_->setSize({180, 30});
    SkButton* report = makeCaptionedButton(ButtonLook::refuse, ButtonCaptions::pair(1196, 1961),
                                           [this] { onSelectBtnItemCallBack(0); });
    SkButton* go = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1194, 1194),
                                       [this] { onSelectBtnItemCallBack(1); });
    const float w = report->width();
    // Two buttons of equal width share the row with three equal gaps. With buttons 60 wide, the
    // gap is (180 - 120) / 3 = 20 and the centres fall at 50 and 130.
    const float gap = (actions_->width() - 2 * w) / 3;
    actions_->add(report, {.at = {gap + w / 2, report->height() / 2}, .tag = 0});
    actions_->add(go, {.at = {gap + w / 2 + gap + w, go->height() / 2}, .z = 1, .tag = 1});
    if (ownRoleLevel() < guidedBelowLevel) addButtonGuideHint(*go, HintSide::right);
    // Both actions need a quest, so the row is hidden until a detail reply shows it, and a tab
    // change hides it again.
    actions_->setVisible(false);
}

SkButton* GameTask::actionButton(int index) const {
    return actions_ ? actions_->childAs<SkButton>(index) : nullptr;
}

// The quick-go button lives in the objective section, the other two in the reward section; a tag
// must be looked up in its own section. Before the panels exist the answer is null.
SkButton* GameTask::sectionButton(int tag) const {
    if (tag == quickGoTag) return objective_ ? objective_->childAs<SkButton>(tag) : nullptr;
    return reward_ ? reward_->childAs<SkButton>(tag) : nullptr;
}

// Reads the text back from the label in the scroll view, and gives an empty string if any link of
// that chain is missing.
std::string GameTask::descriptionText() const {
    auto* view = description_ ? description_->childAs<ScrollView>(textTag) : nullptr;
    auto* label = view ? dynamic_cast<SkLabelExtHTML*>(view->container().child(0)) : nullptr;
    return label ? label->getUrlString() : "";
}

std::string GameTask::objectiveText() const {
    auto* view = objective_ ? objective_->childAs<ScrollView>(textTag) : nullptr;
    auto* label = view ? dynamic_cast<SkLabelExtHTML*>(view->container().child(0)) : nullptr;
    return label ? label->getUrlString() : "";
}

// Returns null without the bar picture; makeTaskTablePanel then adds neither a row nor an entry
// for it, though the kind's quests are still listed.
Node* GameTask::makeKindBar(int8_t kind) {
    Sprite* bar = getSprite(npic(1216));
    if (!bar) return nullptr;
    const bool open = !folded_.contains(kind);
    bar->add(getSprite(npic(open ? 1212 : 1214)), {.at = {18, bar->height() / 2}, .z = kind * 100 + (open ? 1 : 0)});
    bar->add(getSprite(getPicNameWithType(kind)), {.at = bar->size().center(), .z = 1, .tag = 1});
    return bar;
}

// The highlight picture gives the row its size, so it is needed even while hidden. It starts
// invisible and changeFocus decides which one shows.
Node* GameTask::makeQuestRow(const TaskInfo& quest) {
    Sprite* highlight = getSprite(npic(1193));
    if (!highlight) return nullptr;
    auto* row = make<Node>();
    row->setSize(highlight->size());
    row->add(highlight, {.at = row->size().center(), .tag = highlightTag});
    highlight->setVisible(false);
    row->add(getRichLabel(quest.rowText(), {.size = 10, .color = textColour, .outline = {255, 255, 254}}),
             {.at = row->size().center(), .anchor = anchor::center, .z = 1, .tag = rowLabelTag});
    return row;
}

// Rows and entries_ are filled in pairs, so that list row i is described by entries_[i]; a row
// added without its entry would send taps to the wrong quest. An open kind with two quests
// followed by a folded one gives the row numbers -1, 0, 1, -1.
void GameTask::makeTaskTablePanel() {
    std::vector<Node*> rows;
    entries_.clear();
    for (const int8_t kind : listedTaskKinds) {
        const std::vector<TaskInfo>& quests = getVtrWithType(kind, currentTab());
        // A kind without quests on this tab gets no title bar either.
        if (quests.empty()) continue;
        if (Node* bar = makeKindBar(kind)) {
            rows.push_back(bar);
            entries_.push_back({kind, -1});
        }
        if (folded_.contains(kind)) continue;
        for (int index = 0; index < static_cast<int>(quests.size()); ++index) {
            if (Node* row = makeQuestRow(quests[index])) {
                rows.push_back(row);
                // The index is the quest's place in its kind's list, not its place on screen, so
                // it stays right when other kinds fold.
                entries_.push_back({kind, index});
            }
        }
    }
    kinds_->setRows(rows);
    // The rows are new and all unlit, so the focus has to be drawn again after each rebuild.
    changeFocus();
}

// Finds the list row by its entry, which is why a folded quest has none. Row -1 matches the title
// bar, and kindBar relies on that.
Node* GameTask::questRow(int8_t kind, int row) const {
    for (int index = 0; index < static_cast<int>(entries_.size()); ++index) {
        if (entries_[index].kind == kind && entries_[index].row == row) return kinds_->row(index);
    }
    return nullptr;
}

Node* GameTask::kindBar(int8_t kind) const {
    return questRow(kind, -1);
}

// Sets every quest row rather than just the new one, so the former highlight goes out in the same
// pass. Title bars carry no highlight and are skipped. With preGameTableSelect_ at -1 no row is
// lit.
void GameTask::changeFocus() {
    for (int index = 0; index < static_cast<int>(entries_.size()); ++index) {
        const ListEntry& entry = entries_[index];
        if (entry.row < 0) continue;
        Node* highlight = kinds_->row(index) ? kinds_->row(index)->child(highlightTag) : nullptr;
        if (highlight) highlight->setVisible(entry.kind == focusedKind_ && entry.row == preGameTableSelect_);
    }
}

// A new list replaces everything that was built on the old one: the detail is dropped and all
// kinds unfold. The table must be built before the focus is set, because changeFocus works on its
// rows.
void GameTask::onGetTaskListCallBack(const TaskLists& lists) {
    lists_ = {};
    detail_.reset();
    folded_.clear();
    for (int group = 0; group < 3; ++group) {
        // The first two groups both land on the accepted tab; the third fills the acceptable one.
        for (const TaskInfo& row : lists.groups[group])
            listOf(row.type, group == 2 ? acceptable : accepted).push_back(row);
    }
    makeTaskTablePanel();
    locateFocusWithTaskID(targetTaskType_, targetTaskId_, isFinished_, fucBtnClick_);
}

// Turns a wanted type and id into a focused row and a detail request, with -1 standing for no
// preference. isFinished chooses the list to search: 1 the accepted quests, 0 the acceptable ones.
void GameTask::locateFocusWithTaskID(int8_t type, int32_t id, int8_t isFinished, bool fuc) {
    // A target on the acceptable tab needs that tab open first. onSelectSignCallback sets
    // fucBtnClick_ to true before it calls this method, so its own call does not come back into
    // this branch.
    if (!fuc && isFinished == 0) {
        tabs_->select(acceptable);
        return;
    }
    if (listPosition(type)) {
        focusedKind_ = type;
    } else if (!fuc) {
        return;
    }
    // Takes the first quest of the first kind that has any, in the order of listedTaskKinds. It
    // returns false and leaves the focus alone when the tab is empty.
    const auto focusFirst = [this](int tab) {
        for (const int8_t kind : listedTaskKinds) {
            const std::vector<TaskInfo>& quests = getVtrWithType(kind, tab);
            if (quests.empty()) continue;
            focusedKind_ = kind;
            preGameTableSelect_ = 0;
            targetTaskId_ = quests.front().id;
            return true;
        }
        return false;
    };
    // Looks for the id within one kind; an id of -1 matches the first quest. Both the row and
    // targetTaskId_ change on a match and stay untouched otherwise.
    const auto focusMatch = [this, id](const std::vector<TaskInfo>& quests) {
        const auto match =
            std::ranges::find_if(quests, [id](const TaskInfo& quest) { return id == -1 || quest.id == id; });
        if (match == quests.end()) return false;
        preGameTableSelect_ = static_cast<int>(match - quests.begin());
        targetTaskId_ = match->id;
        return true;
    };
    if (isFinished == 1) {
        if (type == -1) {
            focusFirst(accepted);
        } else {
            // The result is not needed here: without a match targetTaskId_ keeps the wanted id,
            // and its detail is still asked for below, with no row lit for it.
            focusMatch(getVtrWithType(type, accepted));
        }
    } else if (isFinished == 0) {
        if (type == -1) {
            if (!focusFirst(acceptable)) return;
        } else {
            const std::vector<TaskInfo>& quests = getVtrWithType(type, acceptable);
            // On this side a list that lacks the id ends the search, so no detail is requested.
            if (!quests.empty() && !focusMatch(quests)) return;
        }
    }
    // After a tab change to an empty accepted list the id is still -1, and there is nothing to ask
    // for.
    if (targetTaskId_ != -1) askQuestDetail(targetTaskId_);
    changeFocus();
}

void GameTask::onQuestTapped(int8_t kind, int row) {
    const std::vector<TaskInfo>& quests = getVtrWithType(kind, currentTab());
    if (row < 0 || row >= static_cast<int>(quests.size())) return;
    // Tapping the focused row again sends nothing. The kind is compared as well, since row 0
    // exists in each kind that has quests.
    if (row != preGameTableSelect_ || kind != focusedKind_) {
        preGameTableSelect_ = row;
        focusedKind_ = kind;
        changeFocus();
        const int32_t questId = quests[row].id;
        askQuestDetail(questId);
        if (currentTab() == accepted) markAcceptedQuest(questId);
    }
}

// Resets focus, target and folds, then rebuilds for the new tab. turnTo has to come first, because
// the table is built from currentTab().
void GameTask::onSelectSignCallback(int tab) {
    if (tab != accepted && tab != acceptable) return;
    turnTo(tab);
    fucBtnClick_ = true;
    targetTaskId_ = -1;
    targetTaskType_ = -1;
    preGameTableSelect_ = -1;
    focusedKind_ = -1;
    preSelectBonus_ = -1;
    folded_.clear();
    if (detail_) {
        detail_->giveBonusVtr.clear();
        detail_->selectBonusVtr.clear();
        detail_->bonusByJobVtr.clear();
    }
    actions_->setVisible(false);
    clearDetailPanel();
    // Mirrors the tab, 1 for accepted and 0 for acceptable, so that locateFocusWithTaskID searches
    // the list being shown.
    isFinished_ = tab == accepted ? 1 : 0;
    makeTaskTablePanel();
    locateFocusWithTaskID(targetTaskType_, targetTaskId_, isFinished_, fucBtnClick_);
}

void GameTask::changeTaskBtnState(int8_t kind) {
    // erase returns 0 when the kind was not folded, and then it is folded; otherwise the erase has
    // already unfolded it.
    if (!folded_.erase(kind)) folded_.insert(kind);
    // The highlight goes out but the detail pane stays. With the row at -1, the next tap on any
    // quest counts as a new focus, the former one included.
    preGameTableSelect_ = -1;
    makeTaskTablePanel();
}

void GameTask::setSectionText(Node* section, std::string_view text) {
    auto* view = section ? section->childAs<ScrollView>(textTag) : nullptr;
    auto* label = view ? dynamic_cast<SkLabelExtHTML*>(view->container().child(0)) : nullptr;
    if (!label) return;
    label->setString(text);
    // The content is at least as high as the view, so that short text hangs from the top. In a
    // view 35 high, a label of 20 is placed at y = 15; a label of 50 makes the content 50 high and
    // sits at 0. The text must be set first, as the label's height follows from it.
    view->setContentSize({view->width(), std::max(label->height(), view->height())});
    label->setPosition({0, view->contentSize().height - label->height()});
    view->scrollToTop();
}

void GameTask::clearDetailPanel() {
    // What the other tab showed is no quest of this one: the right half waits empty for this tab's detail.
    detail_.reset();
    for (Node* section : {description_, objective_, reward_}) setSectionText(section, "");
    if (goods_) goods_->detach();
    // onGoodsTapped takes a null goods_ as nothing to tap, so the pointer must not outlive the
    // list.
    goods_ = nullptr;
    for (int tag : {quickGoTag, levelUpTag, finishTag}) {
        if (SkButton* button = sectionButton(tag)) button->setVisible(false);
    }
}

// The earlier reward choice belongs to the previous quest and is dropped. The action row appears
// once the panel is filled, with the report button just on the accepted tab.
void GameTask::onGetTaskDetailCallBack(const TaskDetail& detail) {
    detail_ = detail;
    preSelectBonus_ = -1;
    updateTaskDetailPanel();
    actions_->setVisible(true);
    if (SkButton* report = actionButton(0)) report->setVisible(currentTab() == accepted);
}

// Needs detail_ to be set. It overwrites texts, goods and button states from the previous quest,
// so no separate clearing is needed when one detail follows another.
void GameTask::updateTaskDetailPanel() {
    if (SkButton* report = actionButton(0)) report->setDisable(detail_->state == 2);
    setSectionText(description_, detail_->talk);
    setSectionText(objective_, detail_->objective());
    setSectionText(reward_, detail_->award);
    if (SkButton* quickGo = sectionButton(quickGoTag)) quickGo->setVisible(true);

    auto* view = reward_->childAs<ScrollView>(textTag);
    if (goods_) goods_->detach();
    goods_ = nullptr;
    const std::vector<CommonGoodsInfo>& shown = detail_->shownGoods();
    if (view && !shown.empty()) {
        goods_ = view->container().add(
            make<GameTableView>(TableOptions{
                .frame = {{}, {120, GoodsCell::side}},
                .notifyForIndex = [this](int previous, int current) { onGoodsTapped(previous, current); }}),
            {.z = 2, .tag = 2});
        for (int index = 0; index < static_cast<int>(shown.size()); ++index) {
            goods_->add(makeQuestGoodsForm(shown[index]),
                        {.at = {static_cast<float>(index) * GoodsCell::side, 0}, .z = index, .tag = index});
        }
        Node* label = view->container().child(0);
        const float labelHeight = label ? label->height() : 0;
        // The goods take the bottom strip, one cell high, and the text is lifted by that height to
        // stand above them. This replaces the size and position setSectionText gave the view, so
        // it must run after it.
        view->setContentSize({view->width(), labelHeight + GoodsCell::side});
        if (label) label->setPosition({0, GoodsCell::side});
        view->scrollToTop();
    }
    // Levelling up and finishing apply to quests already taken, so both buttons stay hidden on the
    // acceptable tab whatever the detail allows.
    const bool onAccepted = currentTab() == accepted;
    if (SkButton* levelUp = sectionButton(levelUpTag)) levelUp->setVisible(onAccepted && detail_->canLevelUp == 1);
    if (SkButton* finish = sectionButton(finishTag)) finish->setVisible(onAccepted && detail_->canVipFinish == 1);
}

// The first tap on a cell selects it; a second tap on the same cell asks for the item's details. A
// previous index without a cell is simply skipped.
void GameTask::onGoodsTapped(int previous, int current) {
    if (!detail_ || !goods_) return;
    const std::vector<CommonGoodsInfo>& shown = detail_->shownGoods();
    if (current < 0 || current >= static_cast<int>(shown.size())) return;
    preSelectBonus_ = current;
    if (current == previous) {
        askItemDetails(ItemSource::catalogue, shown[current].goodsType, shown[current].id);
        return;
    }
    if (auto* form = goods_->childAs<GoodsCell>(current)) form->setSelected(true);
    if (auto* old = goods_->childAs<GoodsCell>(previous)) old->setSelected(false);
}

// Index 0 reports the quest, any other index goes to it. The window closes straight after the
// request, without waiting for its outcome.
void GameTask::onSelectBtnItemCallBack(int index) {
    if (!detail_) return;
    const int32_t id = detail_->id;
    if (index == 0) {
        askAndWait(msg::questReport, 0, id);
    } else {
        askAndWait(msg::questGo, 0, id, 1);
    }
    close();
}

void GameTask::onSelectVipBtnItemCallBack(int tag) {
    if (!detail_) return;
    if (tag == levelUpTag) {
        askAndWait(msg::questLevelUp, 0, detail_->id);
    } else {
        askAndWait(msg::questHandIn, detail_->id, 0, detail_->id, 1);
    }
}

// While transfer() holds, the tap does nothing. Otherwise the current point search is stopped
// before the request goes out. It sends 1 where the go button sends 0, and the window stays open.
void GameTask::quickGoToNPC() {
    GameWorld* world = liveWorld();
    if (world && world->transfer()) return;
    if (world) world->stop_FindPoint();
    if (detail_) askAndWait(msg::questGo, 1, detail_->id, 1);
}

void GameTask::onGetTaskPostCallBack(const Outcome& handedIn) {
    // A refused hand-in leaves the window and the tracked quest as they were.
    if (!handedIn.success) return;
    unmarkAcceptedQuest(false);
    playQuestCheer(QuestCheer::finished, ownRoleInWorld(), 1);
    close();
}

void GameTask::onGetMissionLevelUpCallBack(const Outcome& raised) {
    // A level-up that comes before any detail has nothing to change.
    if (!raised.success || !detail_) return;
    // The stored detail is changed along with the button, so that the two keep agreeing.
    detail_->canLevelUp = 0;
    if (SkButton* levelUp = sectionButton(levelUpTag)) levelUp->setVisible(false);
}

}  // namespace nimbo
