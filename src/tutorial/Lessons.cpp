#include "tutorial/Lessons.h"

#include <algorithm>
#include <utility>

#include "character/bag/GameKnapsack.h"
#include "character/bag/GameKnapsackExt.h"
#include "character/sheet/FosterTab.h"
#include "character/sheet/GamePortrait.h"
#include "character/sheet/TitlesTab.h"
#include "character/skill/GameSkill.h"
#include "core/data/GameData.h"
#include "core/requests/GameApp.h"
#include "core/wire/MessageIds.h"
#include "engine/scene/Stage.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameHang.h"
#include "hud/guide/GameGuideManage.h"
#include "shops/buy/GameShopExt.h"
#include "shops/mall/GameShoppingMall.h"
#include "social/friends/GameSocial.h"
#include "tutorial/LessonSteps.h"
#include "widgets/SkButton.h"
#include "windows/Asking.h"
#include "windows/PagedGrid.h"
#include "windows/TabBar.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo::lessons {
namespace {

/// The mall's goods that its lesson buys, from its second tab.
constexpr int mallGoods = 2, mallTab = 1;
constexpr int mallFirstShop = 10;
/// Where the bag's item pop-up lies in the bag.
constexpr int itemPopupTag = 2;

}  // namespace

// What the steps do, in the words of the lessons.

bool showFeatureIcons() {
    GameControlPanel* hud = GameControlPanel::current();
    if (hud && hud->mode() == GameControlPanel::Mode::skills) hud->changeDownIconAndSkillIcon();
    return true;
}

bool openSheet() {
    const Size window = windowSize();
    return askOnOpening(gotoPortrait({(window.width - 480) / 2, (window.height - 320) / 2}, 0)) != nullptr;
}

std::function<bool()> showTab(SheetTab tab) {
    return [tab] {
        auto* sheet = findWindow<GamePortrait>(WindowId::portrait);
        if (!sheet) return false;
        sheet->choose(tab);
        return true;
    };
}

namespace {

template <class Tab>
Tab* sheetTab(SheetTab which) {
    auto* sheet = findWindow<GamePortrait>(WindowId::portrait);
    return sheet ? sheet->tabAs<Tab>(which) : nullptr;
}

bool closeSheet() {
    if (!findWindow(WindowId::portrait)) return false;
    exitPortrait();
    return true;
}

}  // namespace

bool closeSheetAndBag() {
    if (!findWindow(WindowId::portrait)) return false;
    exitPortrait();
    exitKnapsack();
    return true;
}

std::function<bool()> offerItem(int GameGuideManage::Indexes::*cell, int slot) {
    return [cell, slot] {
        GameGuideManage& manager = guide();
        auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
        if (!bag) return false;
        const auto& list = bag->cells().tab(BagTab::all);
        const int index = manager.indexes.*cell;
        if (index < 0 || index >= static_cast<int>(list.size()) || list[index].isEmpty) return false;
        const GoodsInfo& goods = list[index];
        // The item is pointed at where the player can see it.
        PagedGrid& grid = bag->grid();
        if (grid.perPage() > 0) grid.showPage(index / grid.perPage());
        bag->removeTagged(itemPopupTag);
        auto* popup = bag->add(make<GameKnapsackExt>(*bag), {.z = itemPopupTag, .tag = itemPopupTag});
        if (goods.kind == GameKnapsackExt::specificKind) {
            popup->makePortraitSpecificForm(goods);
            manager.goodsToUse.reset();
        } else {
            popup->makePortraitForm(goods);
            manager.goodsToUse = goods;
        }
        SkButton* use = popup->button(BagAction::use);
        if (!use) return false;
        manager.store({slot}, guideBox(use));
        return true;
    };
}

bool useItem() {
    GameGuideManage& manager = guide();
    auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
    if (!bag || !manager.goodsToUse) return false;
    GameApp::send_Item_Use(manager.goodsToUse->goodsId, manager.goodsToUse->slot);
    bag->removeTagged(itemPopupTag);
    // Back to the first page, which the lesson may have turned from to show the item: a later page may hold nothing
    // else once the item has gone, and would pass for a bag that has lost its goods.
    bag->grid().showPage(0);
    return true;
}

namespace {

/// The dearest of the four ways to train, and its price.
bool chooseDearestTraining() {
    auto* foster = sheetTab<FosterTab>(SheetTab::foster);
    if (!foster || foster->models().size() < FosterTab::optionCount) return false;
    foster->chooseOption(FosterTab::optionCount - 1);
    return true;
}

bool train() {
    auto* foster = sheetTab<FosterTab>(SheetTab::foster);
    if (!foster) return false;
    askAndWait(msg::cultivate, &GameApp::send_Player_Cultivate, static_cast<int8_t>(foster->chosenOption()));
    return true;
}

bool keepTraining() {
    if (!findWindow(WindowId::portrait)) return false;
    saveTraining(TrainingChoice::keep);
    return true;
}

/// The newest of the titles listed, or none.
std::optional<int16_t> newestTitle(const TitlesTab& titles) {
    const TitleMap& listed = titles.getTargetMap(0);
    if (listed.empty()) return std::nullopt;
    return listed.rbegin()->first;
}

/// Picks the newest title, as a tap on its row does.
bool pickNewestTitle() {
    auto* titles = sheetTab<TitlesTab>(SheetTab::titles);
    const std::optional<int16_t> newest = titles ? newestTitle(*titles) : std::nullopt;
    if (!newest) return false;
    titles->chooseRow(*newest);
    return true;
}

/// Wears the newest title, or takes it off when it is worn already.
bool wearNewestTitle() {
    auto* titles = sheetTab<TitlesTab>(SheetTab::titles);
    const std::optional<int16_t> newest = titles ? newestTitle(*titles) : std::nullopt;
    if (!newest) return false;
    if (wornTitle() == *newest) {
        askAndWait(msg::titleUpdate, &GameApp::send_Lable_Update, 1, 0);
    } else {
        askAndWait(msg::titleUpdate, &GameApp::send_Lable_Update, 0, *newest);
    }
    return true;
}

/// Selects the skill and describes it, as a tap on it does.
std::function<bool()> selectSkill(int index) {
    return [index] {
        auto* window = findWindow<GameSkill>(WindowId::skill);
        if (!window || index >= static_cast<int>(std::as_const(*window).shownList().size())) return false;
        window->setSkillIconSelect(index, true);
        window->setSkillIntroduce(index);
        return true;
    };
}

/// Sends what the skill window's learn button sends for the selected skill.
bool learnSelectedSkill() {
    auto* window = findWindow<GameSkill>(WindowId::skill);
    if (!window) return false;
    const auto& list = std::as_const(*window).shownList();
    if (window->skillIndex() >= static_cast<int>(list.size())) return false;
    const SkillModel& skill = list[window->skillIndex()];
    const int16_t command = skill.learnState == SkillModel::Learnt::no ? msg::skillLearn : msg::skillRaise;
    const auto& own = GameData::getInstance().ownPlayer;
    askAndWait(command, 1, skill.type, own ? own->job : 0, skill.id);
    return true;
}

bool showPassiveSkills() {
    auto* window = findWindow<GameSkill>(WindowId::skill);
    if (!window) return false;
    window->loadSkillList(GameSkill::passiveTab);
    window->setSkillIntroduce(0);
    guide().store({117}, guideBox(&window->learnButton()));
    return true;
}

bool closeSkills() {
    if (!findWindow(WindowId::skill)) return false;
    exitSkill();
    return true;
}

/// Opens the auto-combat options with the cell off, so that the touch that follows ticks it.
std::function<bool()> openHang(int cell) {
    return [cell] {
        gotoHangs();
        auto* window = findWindow<GameHang>(WindowId::hangs);
        if (!window || !window->cell(cell)) return false;
        GameGuideManage& manager = guide();
        manager.store({97}, guideBox(window->startButton()));
        if (window->readCellMap(cell)) window->onCellCallBack(cell);
        manager.store({96}, guideBox(window->cell(cell)));
        return true;
    };
}

std::function<bool()> tickHangCell(int cell) {
    return [cell] {
        auto* window = findWindow<GameHang>(WindowId::hangs);
        if (!window) return false;
        window->onCellCallBack(cell);
        return true;
    };
}

bool startHang() {
    auto* window = findWindow<GameHang>(WindowId::hangs);
    if (!window) return false;
    window->onHangCallBack(true);
    return true;
}

/// Opens the social window on the friends, as its icon does.
bool openSocial() {
    return askOnOpening(gotoSocial(GameSocial::friendsTab)) != nullptr;
}

/// Chooses a tab of the social window, as a tap on its bar does.
std::function<bool()> showSocialTab(int tab) {
    return [tab] {
        auto* window = findWindow<GameSocial>(WindowId::social);
        if (!window || !window->tabs()) return false;
        window->tabs()->select(tab);
        return true;
    };
}

bool closeSocial() {
    if (!findWindow(WindowId::social)) return false;
    exitSocial();
    return true;
}

/// Points at the HUD's cash-shop icon, with the HUD showing its icons.
bool markMallIcon() {
    GameControlPanel* hud = GameControlPanel::current();
    Node* icon = hud ? hud->featureIcon(feature::shoppingMall) : nullptr;
    if (!icon) return false;
    showFeatureIcons();
    guide().store({61}, guideBox(icon));
    return true;
}

/// What the mall's icon sends; the server opens the mall, whose goods make the next hook.
bool askForTheMall() {
    askAndWait(msg::shopView, mallFirstShop);
    return true;
}

GameShoppingMall* mall() {
    return findWindow<GameShoppingMall>(WindowId::shoppingMall);
}

bool chooseMallTab() {
    GameShoppingMall* window = mall();
    if (!window || !window->tabs()) return false;
    window->tabs()->select(mallTab);
    return true;
}

/// Opens the quick-buy dialog for the lesson's goods and points at its buy button.
bool offerMallGoods() {
    GameShoppingMall* window = mall();
    GameShopExt* dialog = window ? window->openBuyDialog(mallGoods) : nullptr;
    if (!dialog) return false;
    guide().store({64}, guideBox(&dialog->buyButton()));
    return true;
}

/// Buys one of them, as the lesson says it, and takes the dialog away.
bool buyMallGoods() {
    GameShoppingMall* window = mall();
    GameShopExt* dialog = window ? window->buyDialog() : nullptr;
    if (!dialog) return false;
    askAndWait(msg::shopBuy, dialog->ShopID(), dialog->goods().id, 1);
    dialog->close();
    return true;
}

bool closeMall() {
    if (!mall()) return false;
    exitShoppingMall();
    return true;
}

// The lessons. A row is one step: where it points, which picture, what it does first, which hook it waits for.

/// Use two items from the bag.
Lesson chain2() {
    using I = GameGuideManage::Indexes;
    return {
        {.slot = corner},
        {.slot = 4, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openSheet, .expect = 3},
        {.slot = 5, .frame = 2},
        {.act = showTab(SheetTab::equipment), .expect = 5},
        {.slot = 6, .frame = 3, .expect = 6},
        {.slot = 7, .frame = 4, .act = offerItem(&I::cellForChain2First, 7), .expect = 7},
        {.slot = 8, .frame = 5, .act = useItem},
        {.slot = 9, .frame = 6, .act = offerItem(&I::cellForChain2Second, 9), .expect = 9},
        {.slot = 10, .frame = 7, .act = useItem},
        {.act = closeSheetAndBag, .finish = true},
    };
}

/// Use the item that the server gave.
Lesson chain21() {
    return {
        {.slot = corner},
        {.slot = 98, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openSheet, .expect = 3},
        {.slot = 99, .frame = 2},
        {.act = showTab(SheetTab::equipment), .expect = 5},
        {.slot = 100, .frame = 3, .expect = 6},
        {.slot = 101, .frame = 4, .act = offerItem(&GameGuideManage::Indexes::cellForChain21, 101), .expect = 7},
        {.slot = 102, .frame = 5, .act = useItem},
        {.act = closeSheetAndBag, .finish = true},
    };
}

/// Train the character and keep the result.
Lesson chain7() {
    return {
        {.slot = corner},
        {.slot = 34, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openSheet, .expect = 3},
        {.slot = 35, .frame = 2},
        {.act = showTab(SheetTab::foster), .expect = 5},
        {.slot = 36, .frame = 3},
        {.slot = 37, .frame = 4, .act = chooseDearestTraining},
        {.act = train, .expect = 8},
        {.slot = 38, .frame = 5},
        {.slot = 39, .frame = 6, .act = keepTraining},
        {.act = closeSheet, .finish = true},
    };
}

/// Wear the newest title.
Lesson chain24() {
    return {
        {.slot = corner},
        {.slot = 109, .frame = 1, .act = showFeatureIcons},
        {.act = openSheet, .expect = 3},
        {.slot = 110, .frame = 2},
        {.act = showTab(SheetTab::titles), .expect = 5},
        {.slot = 111, .frame = 3, .expect = 6},
        // The title's detail tells where its use button is, while the hook of the step before is still expected.
        {.act = pickNewestTitle, .direct = true},
        {.slot = 112, .frame = 4},
        {.act = wearNewestTitle, .direct = true},
        {.slot = 113, .frame = 5},
        {.act = closeSheet, .finish = true},
    };
}

/// Learn a skill and set it on a key: the first (chain 3) or the second (chain 23).
Lesson learnSkillLesson(int skill, int skillSlot) {
    return {
        {.slot = corner},
        {.slot = 11, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.slot = skillSlot, .frame = 2, .act = [] { return gotoSkill() != nullptr; }, .expect = 3},
        {.slot = 14, .frame = 3, .act = selectSkill(skill)},
        {.act = learnSelectedSkill, .expect = 5},
        {.slot = 15, .frame = 4, .expect = 6, .hint = true},
        {.slot = 16, .frame = 5},
        {.act = closeSkills, .finish = true},
    };
}

/// The passive skills (chain 25).
Lesson chain25() {
    return {
        {.slot = corner},
        {.slot = 114, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = [] { return gotoSkill() != nullptr; }, .expect = 3},
        {.slot = 115, .frame = 3, .expect = 4},
        {.slot = 116, .frame = 3, .act = showPassiveSkills, .expect = 5},
        {.slot = 117, .frame = 4},
        {.slot = 118, .frame = 5, .act = learnSelectedSkill},
        {.act = closeSkills, .finish = true},
    };
}

/// Meet the players nearby in the social window.
Lesson chain6() {
    return {
        {.slot = corner},
        {.slot = 30, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openSocial, .expect = 3},
        {.slot = 31, .frame = 2},
        {.act = showSocialTab(GameSocial::nearbyTab), .expect = 5},
        {.slot = 32, .frame = 3},
        {.slot = 33, .frame = 4},
        {.act = closeSocial, .finish = true},
    };
}

/// Buy in the cash shop.
Lesson chain12() {
    return {
        {.slot = 61, .act = markMallIcon},
        {.act = askForTheMall, .expect = 2},
        {.slot = 62, .frame = 1, .expect = 3},
        {.act = chooseMallTab, .expect = 4},
        {.slot = 63, .frame = 2, .expect = 5},
        {.slot = 64, .frame = 3, .act = offerMallGoods},
        {.slot = 65, .frame = 4, .act = buyMallGoods},
        {.act = closeMall, .finish = true},
    };
}

/// Tick a skill for auto-combat and start it: the first cell (chain 19) or the second (chain 20).
Lesson hangLesson(int cell) {
    return {
        {.slot = 95, .act = showFeatureIcons, .expect = 1},
        {.act = openHang(cell), .expect = 2, .direct = true},
        {.slot = 96, .frame = 1, .expect = 3},
        {.slot = 97, .frame = 2, .act = tickHangCell(cell), .expect = 4},
        // The options stay open, fighting.
        {.act = startHang, .finish = true},
    };
}

/// Raise a piece of equipment; the window stays open on its result.
}  // namespace
}  // namespace nimbo::lessons

namespace nimbo {

void registerLessons() {
    using namespace lessons;
    GameGuideManage& manager = guide();
    addEnhancementLessons(manager);
    addPetLessons(manager);
    addGemLessons(manager);
    addExchangeLessons(manager);
    manager.addLesson(2, chain2());
    manager.addLesson(3, learnSkillLesson(0, 12));
    manager.addLesson(6, chain6());
    manager.addLesson(7, chain7());
    manager.addLesson(12, chain12());
    manager.addLesson(19, hangLesson(0));
    manager.addLesson(20, hangLesson(1));
    manager.addLesson(21, chain21());
    manager.addLesson(23, learnSkillLesson(1, 13));
    manager.addLesson(24, chain24());
    manager.addLesson(25, chain25());
}

}  // namespace nimbo
