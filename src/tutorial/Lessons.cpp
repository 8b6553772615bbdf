#include "tutorial/Lessons.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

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
#include "equipment/enhancement/Reinforcement.h"
#include "equipment/gemdraw/Gemdraw.h"
#include "equipment/gemdraw/GemdrawExt.h"
#include "equipment/gems/GameGemstone.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "hud/GameHang.h"
#include "hud/guide/GameGuideManage.h"
#include "pets/book/GamePetBook.h"
#include "pets/entry/GamePetBookExt.h"
#include "pets/food/GamePetLayerExt.h"
#include "pets/layer/GamePetLayer.h"
#include "shops/buy/GameShopExt.h"
#include "shops/exchange/GameExchange.h"
#include "shops/mall/GameShoppingMall.h"
#include "social/friends/GameSocial.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/Asking.h"
#include "windows/TabBar.h"
#include "world/WorldLayers.h"
#include "world/registry/Windows.h"

namespace nimbo {

namespace {

using Step = LessonStep;
constexpr int corner = LessonStep::corner;

/// The mall's goods that its lesson buys, from its second tab.
constexpr int mallGoods = 2, mallTab = 1;
constexpr int mallFirstShop = 10;
/// The exchange shop's tab and offer that its lesson exchanges.
constexpr int exchangeLessonTab = 4, exchangeLessonRow = 5;
/// Where the bag's item pop-up lies in the bag.
constexpr int itemPopupTag = 2;

// What the steps do, in the words of the lessons.

/// The HUD shows its lower icons, where the lessons point.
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

bool closeSheetAndBag() {
    if (!findWindow(WindowId::portrait)) return false;
    exitPortrait();
    exitKnapsack();
    return true;
}

/// Opens the pop-up of the bag's cell and points at its use button.
std::function<bool()> offerItem(int GameGuideManage::Indexes::*cell, int slot) {
    return [cell, slot] {
        GameGuideManage& manager = guide();
        auto* bag = findWindow<GameKnapsack>(WindowId::knapsack);
        if (!bag) return false;
        const auto& list = bag->cells().tab(BagTab::all);
        const int index = manager.indexes.*cell;
        if (index < 0 || index >= static_cast<int>(list.size()) || list[index].isEmpty) return false;
        const GoodsInfo& goods = list[index];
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
    return true;
}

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
    GameGc::show(msg::cultivate);
    GameApp::send_Player_Cultivate(static_cast<int8_t>(foster->chosenOption()));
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
    GameGc::show(msg::titleUpdate);
    if (wornTitle() == *newest) {
        GameApp::send_Lable_Update(1, 0);
    } else {
        GameApp::send_Lable_Update(0, *newest);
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
    const int command = skill.learnState == SkillModel::Learnt::no ? msg::skillLearn : msg::skillRaise;
    const auto& own = GameData::getInstance().ownPlayer;
    GameGc::show(command);
    GameApp::sendCommand(command, 1, skill.type, own ? own->job : 0, skill.id);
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
    GameGc::show(msg::shopView);
    GameApp::send_PopUp(fmt::format("S:1{}&{}", msg::shopView, mallFirstShop));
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
    GameApp::send_PopUp(fmt::format("S:1{}&{}&{}&{}", msg::shopBuy, dialog->ShopID(), dialog->goods().id, 1));
    GameGc::show(msg::shopBuy);
    dialog->close();
    return true;
}

bool closeMall() {
    if (!mall()) return false;
    exitShoppingMall();
    return true;
}

Reinforcement* enhancement() {
    return findWindow<Reinforcement>(WindowId::rein);
}

bool openEnhancement() {
    return gotoReinforcement(0) != nullptr;
}

std::function<bool()> showEnhancementTab(ReinTab tab) {
    return [tab] {
        Reinforcement* window = enhancement();
        if (!window) return false;
        window->choose(tab);
        return true;
    };
}

/// Chooses the worn piece that the window found for the lesson, and asks for its detail on that tab.
std::function<bool()> chooseWornPiece(int GameGuideManage::Indexes::*found, ReinTab tab) {
    return [found, tab] {
        Reinforcement* window = enhancement();
        const int index = guide().indexes.*found;
        if (!window || index < 0 || index >= static_cast<int>(window->getEGoodsVtr().size())) return false;
        const CharmGoods& piece = window->getEGoodsVtr()[index];
        window->setChoiceEquip(piece);
        switch (tab) {
            case ReinTab::intensify:
                GameGc::show(msg::equipLevelUpData);
                GameApp::send_Equip_LvupData(1, piece.goodsId, 0);
                break;
            case ReinTab::refine:
                GameGc::show(msg::equipRefineData);
                GameApp::send_Equip_RefineData(1, piece.goodsId);
                break;
            default:
                GameGc::show(msg::equipSynthesisData);
                GameApp::send_Equip_SyntheticData(1, piece.goodsId, 1);
                break;
        }
        return true;
    };
}

// The lessons' own bytes, which the window's buttons would send otherwise.

bool raiseChosenPiece() {
    Reinforcement* window = enhancement();
    if (!window || !window->choiceEquip) return false;
    GameGc::show(msg::equipLevelUp);
    GameApp::sendCommand(msg::equipLevelUp, 0, window->choiceEquip->goodsId, -1);
    return true;
}

bool compoundChosenPiece() {
    Reinforcement* window = enhancement();
    if (!window || !window->choiceEquip) return false;
    GameGc::show(msg::equipSynthesis);
    GameApp::sendCommand(msg::equipSynthesis, 1, window->choiceEquip->goodsId, window->isAutoUse ? 1 : 0, 0);
    return true;
}

bool refineChosenPiece() {
    Reinforcement* window = enhancement();
    if (!window || !window->choiceEquip) return false;
    const auto stone = window->cellGoodsMap.find(Reinforcement::stoneCell);
    if (stone == window->cellGoodsMap.end()) return false;
    GameGc::show(msg::equipRefine);
    GameApp::sendCommand(msg::equipRefine, 0, window->choiceEquip->goodsId, stone->second.slot, 0);
    return true;
}

bool closeEnhancement() {
    if (!enhancement()) return false;
    exitReinforcement();
    return true;
}

// The pets.

GamePetBook* petBook() {
    return findWindow<GamePetBook>(WindowId::petBook);
}

GamePetLayer* petWindow() {
    GamePetBook* book = petBook();
    return book ? book->petLayer() : nullptr;
}

/// Opens the handbook on the pet list, as the pet icon does; the list makes the next hook.
bool openPetBook() {
    return askOnOpening(gotoPetBook(static_cast<int>(GamePetBook::Tab::pets))) != nullptr;
}

/// The pet window of the first pet, as a tap on its cell opens it; it makes the next hook as it builds.
bool openFirstPet() {
    GamePetBook* book = petBook();
    return book && book->openPetLayer(0);
}

std::function<bool()> showPetTab(PetTabId tab) {
    return [tab] {
        GamePetLayer* window = petWindow();
        if (!window) return false;
        window->switchNode(tab);
        return true;
    };
}

bool sendPetToFight() {
    GamePetLayer* window = petWindow();
    if (!window) return false;
    GameApp::send_PetWar(window->getCurPet().petId, 1);
    return true;
}

/// Rerolls the pet's aptitudes for silver.
bool cultivatePet() {
    GamePetLayer* window = petWindow();
    if (!window) return false;
    GameGc::show(msg::petCultivate);
    GameApp::send_PetCultivate(window->getCurPet().petId, 0);
    return true;
}

bool keepCultivation() {
    GamePetLayer* window = petWindow();
    if (!window) return false;
    GameGc::show(msg::petCultivateSave);
    GameApp::send_PetCultivate_Save(1, window->getCurPet().petId);
    return true;
}

bool evolvePet() {
    GamePetLayer* window = petWindow();
    if (!window) return false;
    askAndWait(msg::petEvolve, 0, window->getCurPet().petId, 0);
    return true;
}

/// The food picker, as the feed button opens it; it makes the next hook as it builds.
bool openFoodPicker() {
    GamePetLayer* window = petWindow();
    return window && window->openFoodPicker();
}

/// Feeds the first food to the pet and puts the picker away.
bool feedFirstFood() {
    GamePetLayer* window = petWindow();
    GamePetLayerExt* picker = window ? window->foodPicker() : nullptr;
    if (!picker || picker->getGoodsVtr().empty()) return false;
    GameApp::send_PetFeed(picker->getPetId(), picker->getGoodsVtr().front().slot);
    picker->close();
    return true;
}

/// Takes the pet window away and asks for the list again, which the handbook redraws; the handbook stays.
bool closePetWindow() {
    GamePetBook* book = petBook();
    if (!book) return false;
    GameGc::show(msg::petList);
    GameApp::send_PetView();
    if (GamePetLayer* window = book->petLayer()) window->close();
    return true;
}

bool closePetBook() {
    if (!petBook()) return false;
    exitPetBook();
    return true;
}

bool showHandbookTab() {
    GamePetBook* book = petBook();
    if (!book) return false;
    book->choose(GamePetBook::Tab::handbook);
    return true;
}

/// The entry window of the first card on the page, as a tap on the card opens it.
bool openFirstCard() {
    GamePetBook* book = petBook();
    if (!book || book->getQualityVtr().empty()) return false;
    return book->openEntry(book->getQualityVtr().begin()->first) != nullptr;
}

/// Activates the entry that the entry window chose for the lesson, as a tap on its button does.
bool activateChosenEntry() {
    GamePetBook* book = petBook();
    GamePetBookExt* entry = book ? book->entryWindow() : nullptr;
    const int selection = guide().indexes.petBookSelection;
    if (!entry || selection < 0 || !entry->card().entry(selection / GamePetBookExt::selectionStep)) return false;
    entry->activate(selection);
    return true;
}

/// Takes the entry window away; the handbook stays, its card lit.
bool closeEntry() {
    GamePetBook* book = petBook();
    GamePetBookExt* entry = book ? book->entryWindow() : nullptr;
    if (!entry) return false;
    entry->close();
    return true;
}

GameGemstone* gemWindow() {
    return findWindow<GameGemstone>(WindowId::gemstone);
}

bool openGems() {
    return gotoGemstone(0) != nullptr;
}

std::function<bool()> showGemTab(GemTab tab) {
    return [tab] {
        GameGemstone* window = gemWindow();
        if (!window) return false;
        window->choose(tab);
        return true;
    };
}

/// Chooses the gem that the synthesis list found for the lesson, and asks what five of it make.
bool chooseLessonGem() {
    GameGemstone* window = gemWindow();
    const int index = guide().indexes.gemIndexForSynthesis;
    if (!window || index < 0 || index >= static_cast<int>(window->getEGoodsVtr().size())) return false;
    const CharmGoods gem = window->getEGoodsVtr()[index];
    window->setChoiceEquip(gem);
    GameGc::show(msg::gemSynthesisData);
    GameApp::send_Stone_SyntheticData(1, gem.slot, 3);
    return true;
}

bool synthesiseLessonGem() {
    GameGemstone* window = gemWindow();
    if (!window || !window->getChoiceEquip()) return false;
    GameGc::show(msg::gemSynthesis);
    GameApp::sendCommand(msg::gemSynthesis, 1, window->getChoiceEquip()->slot, 5);
    return true;
}

/// Chooses the worn piece that the inlay list found, shows its holes and the gems that fit it.
bool chooseLessonPiece() {
    GameGemstone* window = gemWindow();
    const int index = guide().indexes.equipIndexForGem;
    if (!window || index < 0 || index >= static_cast<int>(window->getEGoodsVtr().size())) return false;
    const CharmGoods piece = window->getEGoodsVtr()[index];
    window->isLegalOper = true;
    window->previousIndex = -1;
    window->setChoiceMaterial(-1);
    window->setChoiceEquip(piece);
    window->filterAllCharmVtrToUseCharmVtr(piece.kind);
    window->gridRefresh(piece, GameGemstone::equipmentCell, 0, false, false);
    GameGc::show(msg::gemInlayData);
    GameApp::send_Equip_StoneData(1, piece.goodsId);
    return true;
}

bool chooseLessonMaterial() {
    GameGemstone* window = gemWindow();
    if (!window) return false;
    if (!window->isLegalOper) return true;
    const int index = guide().indexes.gemIndexForInlay;
    if (index < 0 || index >= static_cast<int>(window->getUseCharmVtr().size())) return false;
    window->setChoiceMaterial(index);
    return true;
}

/// Sets the chosen gem into the piece's first empty hole.
bool inlayLessonGem() {
    GameGemstone* window = gemWindow();
    if (!window) return false;
    const auto& piece = window->getChoiceEquip();
    if (piece) {
        const auto empty = std::ranges::find(piece->holes, 0);
        if (empty != piece->holes.end()) window->equipPits = static_cast<int>(empty - piece->holes.begin());
    }
    const CharmGoods* gem = window->getChoiceMaterial();
    if (piece && gem) {
        GameGc::show(msg::gemInlay);
        GameApp::send_Equip_StoneAdd(piece->goodsId, gem->slot, static_cast<int8_t>(window->equipPits));
    }
    return true;
}

bool chooseGemToPurify() {
    GameGemstone* window = gemWindow();
    if (!window || window->getEGoodsVtr().empty()) return false;
    const CharmGoods gem = window->getEGoodsVtr().front();
    window->isLegalOper = true;
    window->setChoiceEquip(gem);
    GameGc::show(msg::gemPurifyData);
    GameApp::send_Stone_PureData(1, gem.slot);
    return true;
}

bool purifyLessonGem() {
    GameGemstone* window = gemWindow();
    if (!window || !window->getChoiceEquip()) return false;
    const CharmGoods* material = window->getChoiceMaterial();
    GameGc::show(msg::gemPurify);
    GameApp::sendCommand(msg::gemPurify, 0, window->getChoiceEquip()->slot, material ? material->goodsId : 0, 0);
    return true;
}

bool closeGems() {
    if (!gemWindow()) return false;
    exitGemstone();
    return true;
}

/// Opens the More panel over the HUD and points at its gem-lottery icon, with no dialogue in the way.
bool openMoreForTheDraw() {
    GameControlPanel::showMorePanel();
    GameControlPanel* hud = GameControlPanel::current();
    auto* more = hud ? hud->childAs<GameControlPanelExt>(GameControlPanel::moreTag) : nullptr;
    if (!more) return false;
    guide().store({1}, guideBox(more->icon(feature::getGem)));
    removeFromWorld(WorldChild::npcDialogue);
    if (findWindow(WindowId::taskDialogue)) exitTaskDialogue();
    return true;
}

bool openGemDraw() {
    return askOnOpening(gotoLdStoneView()) != nullptr;
}

bool drawForFree() {
    if (!findWindow(WindowId::ldStoneView)) return false;
    GameGc::show(msg::gemDraw);
    GameApp::send_Ld_Stone_Exe(Gemdraw::freeDraw);
    return true;
}

/// Closes what the draw brought, the draw and the More panel that the lesson opened.
bool closeGemDraw() {
    auto* draw = findWindow<Gemdraw>(WindowId::ldStoneView);
    if (!draw) return false;
    if (GemdrawExt* result = draw->result()) result->onCloseGemdrawExtCallBack();
    exitLdStoneView();
    GameControlPanel* hud = GameControlPanel::current();
    if (!hud || !hud->child(GameControlPanel::moreTag)) return false;
    hud->closeMorePanel();
    return true;
}

GameExchange* exchangeShop() {
    return findWindow<GameExchange>(WindowId::exchange);
}

/// Opens the control panel's "More" panel and points at its exchange icon, which the panel measures only once it
/// stands. With few features the icon stands in the panel's top row itself, and the lesson points there.
bool openMorePanel() {
    GameControlPanel::showMorePanel();
    GameControlPanel* hud = GameControlPanel::current();
    auto* more = hud ? hud->childAs<GameControlPanelExt>(GameControlPanel::moreTag) : nullptr;
    Node* icon = more ? more->icon(feature::exchange) : nullptr;
    if (!icon && hud) {
        icon = hud->featureIcon(feature::exchange);
        if (icon && icon->shown() && more) more->detach();
    }
    if (!icon || !icon->shown()) return false;
    guide().store({85}, guideBox(icon));
    return true;
}

/// Opens the exchange shop on its first tab, as its icon does, in place of the "More" panel.
bool openExchangeShop() {
    if (GameControlPanel* hud = GameControlPanel::current()) hud->closeMorePanel();
    return askOnOpening(gotoExchange(0)) != nullptr;
}

/// Chooses the lesson's tab, as a tap on it does; its page makes the next hook.
bool chooseExchangeTab() {
    GameExchange* window = exchangeShop();
    if (!window || !window->tabs()) return false;
    window->tabs()->select(exchangeLessonTab);
    return true;
}

/// Chooses the lesson's offer, and points at the button that exchanges it.
bool chooseExchangeOffer() {
    GameExchange* window = exchangeShop();
    if (!window || !window->row(exchangeLessonRow)) return false;
    window->chooseRow(exchangeLessonRow);
    if (!window->exchangeButton()) return false;
    guide().store({88}, guideBox(window->exchangeButton()));
    return true;
}

bool exchangeChosenOffer() {
    GameExchange* window = exchangeShop();
    if (!window || window->chosen() < 0) return false;
    window->onExchangeCallback();
    return true;
}

bool closeExchangeShop() {
    if (!exchangeShop()) return false;
    exitExchange();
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
Lesson chain5() {
    using I = GameGuideManage::Indexes;
    return {
        {.slot = corner},
        {.slot = 26, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openEnhancement, .expect = 3},
        {.slot = 27, .frame = 2},
        {.act = chooseWornPiece(&I::equipIndexForRein, ReinTab::intensify), .expect = 5},
        {.slot = 28, .frame = 3},
        {.act = raiseChosenPiece, .finish = true},
    };
}

/// Compound a piece of equipment.
Lesson chain11() {
    using I = GameGuideManage::Indexes;
    return {
        {.slot = corner},
        {.slot = 56, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openEnhancement, .expect = 3},
        {.slot = 57, .frame = 2},
        {.act = showEnhancementTab(ReinTab::compound), .expect = 5},
        {.slot = 58, .frame = 3},
        {.act = chooseWornPiece(&I::equipIndexForGem, ReinTab::compound), .expect = 7},
        {.slot = 59, .frame = 4},
        {.act = compoundChosenPiece, .finish = true},
    };
}

/// Refine a piece of equipment.
Lesson chain13() {
    using I = GameGuideManage::Indexes;
    return {
        {.slot = corner},
        {.slot = 66, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openEnhancement, .expect = 3},
        {.slot = 67, .frame = 2},
        {.act = showEnhancementTab(ReinTab::refine), .expect = 5},
        {.slot = 68, .frame = 3},
        {.act = chooseWornPiece(&I::equipIndexForRein, ReinTab::refine), .expect = 7},
        {.slot = 69, .frame = 4, .expect = 8},
        {.act = refineChosenPiece, .finish = true},
    };
}

/// Look at the sophistication tab, and close the window.
Lesson chain16() {
    return {
        {.slot = corner},
        {.slot = 81, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openEnhancement, .expect = 3},
        {.slot = 82, .frame = 2},
        {.slot = 83, .frame = 3, .act = showEnhancementTab(ReinTab::sophistication)},
        {.act = closeEnhancement, .finish = true},
    };
}

/// Use the egg from the bag, then send a pet to fight.
Lesson chain4() {
    return {
        {.slot = corner},
        {.slot = 17, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openSheet, .expect = 3},
        {.slot = 18, .frame = 2},
        {.act = showTab(SheetTab::equipment), .expect = 5},
        {.slot = 19, .frame = 3, .expect = 6},
        {.slot = 20, .frame = 4, .act = offerItem(&GameGuideManage::Indexes::cellForChain4, 20)},
        {.slot = 21, .frame = 5, .act = useItem},
        {.slot = 22, .frame = 6, .act = closeSheetAndBag},
        // The handbook's pet list goes on with the step after the one that opens it.
        {.act = openPetBook, .expect = 10},
        {.slot = 23, .frame = 7},
        {.act = openFirstPet, .expect = 12},
        {.slot = 24, .frame = 8},
        {.slot = 25, .frame = 9, .act = sendPetToFight},
        {.act = closePetWindow, .finish = true},
    };
}

/// Cultivate a pet and keep the result.
Lesson chain8() {
    return {
        {.slot = corner},
        {.slot = 40, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openPetBook, .expect = 3},
        {.slot = 41, .frame = 2},
        {.act = openFirstPet, .expect = 5},
        {.slot = 42, .frame = 3},
        {.act = showPetTab(PetTabId::cultivation), .expect = 7},
        {.slot = 43, .frame = 4},
        {.act = cultivatePet, .expect = 9},
        {.slot = 44, .frame = 5},
        {.slot = 45, .frame = 6, .act = keepCultivation},
        {.act = closePetWindow, .finish = true},
    };
}

/// Evolve a pet.
Lesson chain15() {
    return {
        {.slot = corner},
        {.slot = 76, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openPetBook, .expect = 3},
        {.slot = 77, .frame = 2},
        {.act = openFirstPet, .expect = 5},
        {.slot = 78, .frame = 3},
        {.act = showPetTab(PetTabId::evolution), .expect = 7},
        {.slot = 79, .frame = 4},
        {.slot = 80, .frame = 5, .act = evolvePet},
        {.act = closePetWindow, .finish = true},
    };
}

/// Activate the first quality of a handbook card; the handbook stays open on the card lit.
Lesson chain18() {
    return {
        {.slot = corner},
        {.slot = 90, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openPetBook, .expect = 3},
        {.slot = 91, .frame = 2},
        {.act = showHandbookTab, .expect = 5},
        {.slot = 92, .frame = 3},
        {.act = openFirstCard, .expect = 7},
        {.slot = 93, .frame = 4},
        {.slot = 94, .frame = 5, .act = activateChosenEntry},
        {.act = closeEntry, .finish = true},
    };
}

/// Exchange goods in the exchange shop.
Lesson chain17() {
    return {
        {.slot = corner},
        {.slot = 84, .frame = 1, .act = showFeatureIcons},
        {.slot = 85, .frame = 2, .act = openMorePanel},
        {.act = openExchangeShop, .expect = 4},
        {.slot = 86, .frame = 3},
        {.act = chooseExchangeTab, .expect = 6},
        {.slot = 87, .frame = 4},
        {.act = chooseExchangeOffer, .direct = true},
        {.slot = 88, .frame = 5},
        {.slot = 89, .frame = 6, .act = exchangeChosenOffer},
        {.act = closeExchangeShop, .finish = true},
    };
}

/// Feed a pet, and close its window and the handbook.
Lesson chain22() {
    return {
        {.slot = corner},
        {.slot = 103, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openPetBook, .expect = 3},
        {.slot = 104, .frame = 2},
        {.act = openFirstPet, .expect = 5},
        {.slot = 105, .frame = 3},
        {.act = openFoodPicker, .expect = 7},
        {.slot = 106, .frame = 4},
        {.slot = 107, .frame = 5, .act = feedFirstFood},
        {.slot = 108, .frame = 6, .act = closePetWindow},
        {.act = closePetBook, .finish = true},
    };
}

/// Combine five gems into a better one.
Lesson chain9() {
    return {
        {.slot = corner},
        {.slot = 46, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openGems, .expect = 3},
        {.slot = 47, .frame = 2},
        {.act = chooseLessonGem, .expect = 5},
        {.slot = 48, .frame = 3},
        {.slot = 49, .frame = 4, .act = synthesiseLessonGem},
        {.act = closeGems, .finish = true},
    };
}

/// Set a gem into the worn sword.
Lesson chain10() {
    return {
        {.slot = corner},
        {.slot = 50, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openGems, .expect = 3},
        {.slot = 51, .frame = 2},
        {.act = showGemTab(GemTab::inlay), .expect = 5},
        {.slot = 52, .frame = 3},
        {.act = chooseLessonPiece, .expect = 7},
        {.slot = 53, .frame = 4, .expect = 8},
        {.slot = 54, .frame = 5, .act = chooseLessonMaterial, .expect = 9},
        {.slot = 55, .frame = 6, .act = inlayLessonGem},
        {.act = closeGems, .finish = true},
    };
}

/// Purify a gem.
Lesson chain14() {
    return {
        {.slot = corner},
        {.slot = 71, .frame = 1, .act = showFeatureIcons, .expect = 2},
        {.act = openGems, .expect = 3},
        {.slot = 72, .frame = 2},
        {.act = showGemTab(GemTab::purify), .expect = 5},
        {.slot = 73, .frame = 3},
        {.act = chooseGemToPurify, .expect = 7},
        {.slot = 74, .frame = 4},
        {.slot = 75, .frame = 5, .act = purifyLessonGem},
        {.act = closeGems, .finish = true},
    };
}

/// Draw in the gem lottery, from the More panel.
Lesson chain26() {
    return {
        {.slot = corner},
        {.slot = 0, .frame = 1, .act = showFeatureIcons},
        // The exchange lesson's picture of the More panel serves this one too.
        {.slot = 1, .frame = 2, .act = openMoreForTheDraw, .sheet = 17},
        {.act = openGemDraw, .expect = 4},
        {.slot = 2, .frame = 3, .expect = 5},
        {.act = drawForFree, .expect = 6},
        {.slot = 3, .frame = 4},
        {.act = closeGemDraw, .finish = true},
    };
}

}  // namespace

void registerLessons() {
    GameGuideManage& manager = guide();
    manager.addLesson(2, chain2());
    manager.addLesson(3, learnSkillLesson(0, 12));
    manager.addLesson(4, chain4());
    manager.addLesson(5, chain5());
    manager.addLesson(6, chain6());
    manager.addLesson(7, chain7());
    manager.addLesson(8, chain8());
    manager.addLesson(9, chain9());
    manager.addLesson(10, chain10());
    manager.addLesson(11, chain11());
    manager.addLesson(12, chain12());
    manager.addLesson(13, chain13());
    manager.addLesson(14, chain14());
    manager.addLesson(15, chain15());
    manager.addLesson(16, chain16());
    manager.addLesson(17, chain17());
    manager.addLesson(18, chain18());
    manager.addLesson(19, hangLesson(0));
    manager.addLesson(20, hangLesson(1));
    manager.addLesson(21, chain21());
    manager.addLesson(22, chain22());
    manager.addLesson(23, learnSkillLesson(1, 13));
    manager.addLesson(24, chain24());
    manager.addLesson(25, chain25());
    manager.addLesson(26, chain26());
}

}  // namespace nimbo
