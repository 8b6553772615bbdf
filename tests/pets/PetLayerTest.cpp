/*
 * Takes the window of a single pet through its tabs: attributes, training, food, cultivation,
 * skills, fusion, evolution and quality. Each test opens the pet through the list, taps a frame
 * button or a button of the tab, compares the bytes or command sent, and pushes the server's
 * answer. The window's copy of the pet and the labels should change with that answer and not with
 * the tap. Tabs share state through the window, such as an unsaved cultivation or the automatic
 * purchase, and several tests cross from one tab to another for that reason. The last two cover a
 * new pet list and truncated replies.
 */
#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "core/wire/MessageIds.h"
#include "pets/PetFixture.h"
#include "pets/book/GamePetBook.h"
#include "pets/food/GamePetLayerExt.h"
#include "pets/layer/AttributeTab.h"
#include "pets/layer/CultivateTab.h"
#include "pets/layer/EvolveTab.h"
#include "pets/layer/FusionTab.h"
#include "pets/layer/GamePetLayer.h"
#include "pets/layer/QualityUpTab.h"
#include "pets/layer/SkillsTab.h"
#include "support/engine/Find.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "widgets/popup/GamePopUp.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Gauge.h"
#include "windows/GoodsCell.h"
#include "windows/PagedGrid.h"
#include "windows/PerfectionStars.h"
#include "windows/ScrollList.h"
#include "world/actors/GameAction.h"

namespace nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Button = GamePetLayer::FrameButton;

class PetLayerTest : public PetTest {
protected:
    // Opens the pet at index 0, which is the fighting fox 501 unless the test passes other pets.
    GamePetLayer& openFirstPet(int level = 50, std::vector<PetSpec> pets = threePets()) {
        GamePetBook& book = openBook(level, pets);
        return openPet(book);
    }
    void tapButton(GamePetLayer& layer, Button which) { tap(layer.frameButton(which)); }
};

TEST_F(PetLayerTest, ThePetIsShownWithItsModelNameLevelBadgeAndBars) {
    GamePetLayer& layer = openFirstPet(50, {PetSpec{.state = 1, .quality = 5}});
    EXPECT_TRUE(showsText("小狐", layer.modelBox()));
    EXPECT_TRUE(showsText("12", layer.modelBox()));
    EXPECT_TRUE(showsPicture("npic/npic_1441", layer.modelBox()));
    EXPECT_TRUE(showsPicture("npic/npic_2077", layer.modelBox()));
    ASSERT_NE(findNode<GameAction>(layer.modelBox()), nullptr);
    EXPECT_EQ(layer.expBar()->percent(), 70);
    EXPECT_EQ(layer.happinessBar()->percent(), 45);
    // State 1 means that the pet is deployed, so there is something to recall.
    EXPECT_FALSE(layer.frameButton(Button::recall)->disabled());
    EXPECT_EQ(layer.currentTab(), PetTabId::attributes);
    wait(0.5f);
    screenshot("pets-window");
}

TEST_F(PetLayerTest, TheTabButtonsShowFromTheLevelsThatOpenThem) {
    struct Case {
        int level;
        bool cultivation, skills, fusion;
    };
    // 16 and 17 fix the limit for cultivation exactly. For the others the table shows a range:
    // skills open after 17 and by 30, fusion after 30 and by 40. Level 200 checks that the byte is
    // not read as signed, since -56 would hide all three.
    for (const Case& each : {Case{16, false, false, false}, Case{17, true, false, false}, Case{30, true, true, false},
                             Case{40, true, true, true}, Case{200, true, true, true}}) {
        SCOPED_TRACE(each.level);
        GamePetLayer& layer = openFirstPet(each.level);
        EXPECT_EQ(layer.frameButton(Button::cultivation)->visible(), each.cultivation);
        EXPECT_EQ(layer.frameButton(Button::skills)->visible(), each.skills);
        EXPECT_EQ(layer.frameButton(Button::fusion)->visible(), each.fusion);
        // These six have no level limit and must show in every case, the lowest level included.
        for (Button always : {Button::attributes, Button::training, Button::evolution, Button::qualityUp, Button::food,
                              Button::recall}) {
            EXPECT_TRUE(layer.frameButton(always)->visible()) << static_cast<int>(always);
        }
    }
}

TEST_F(PetLayerTest, TheAttributesShowTheirBonusAndTheDeploymentFollowsTheReply) {
    GamePetLayer& layer = openFirstPet(50, {PetSpec{.state = 1}, PetSpec{.id = 502, .fullBonus = true}});
    auto* tab = layer.tabAs<AttributeTab>(PetTabId::attributes);
    EXPECT_TRUE(showsText("57", &layer.content()));
    EXPECT_TRUE(showsText("(+11)", &layer.content()));
    EXPECT_TRUE(showsText("(-2)", &layer.content())) << "a fifth of -12, cut toward zero";
    EXPECT_TRUE(showsText("120", &layer.content()));
    // The button of the state that the pet is already in is disabled; here that is fighting.
    EXPECT_TRUE(tab->fightButton()->disabled());
    EXPECT_FALSE(tab->guardButton()->disabled());

    tap(tab->guardButton());
    // The request holds the pet's id, 0x1F5 = 501, and the state wanted: 2 to guard, and 0 further
    // down to recall.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petFight, "000001F5 00000002")));
    // The reply carries the state without a pet id, so the window applies it to the pet on show.
    // The buttons wait for it and do not change on the tap.
    push(msg::petFight, "02");
    EXPECT_TRUE(tab->guardButton()->disabled());
    EXPECT_FALSE(tab->fightButton()->disabled());

    tapButton(layer, Button::recall);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petFight, "000001F5 00000000")));
    EXPECT_FALSE(awaitedReply());
    push(msg::petFight, "00");
    // A pet at rest can't be recalled, while both deployments are open to it again.
    EXPECT_TRUE(layer.frameButton(Button::recall)->disabled());
    EXPECT_FALSE(tab->fightButton()->disabled());
    EXPECT_FALSE(tab->guardButton()->disabled());
}

TEST_F(PetLayerTest, TrainingMovesTheLevelAndTheBarOnlyWhenItWorks) {
    GamePetLayer& layer = openFirstPet();
    tapButton(layer, Button::training);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petTraining, "000001F5 00")));
    EXPECT_EQ(awaitedReply(), msg::petTraining);
    // A failure is this one byte, with no pet behind it. It ends the wait and leaves level and bar
    // alone.
    push(msg::petTraining, "00");
    EXPECT_FALSE(awaitedReply());
    EXPECT_EQ(layer.getCurPet().level, 12);
    EXPECT_EQ(layer.expBar()->percent(), 70);

    // After the success byte and the pet's id come the level, 0x8C = 140, and the bar, 0x0A = 10
    // percent. As a signed byte the level would be -116.
    push(msg::petTraining, "01 000001F5 8C 0A");
    EXPECT_EQ(layer.getCurPet().level, 140);
    EXPECT_TRUE(showsText("140", layer.modelBox()));
    EXPECT_EQ(layer.expBar()->percent(), 10);
}

TEST_F(PetLayerTest, TheFoodPickerListsThePetFoodAndFeedsOnASecondTap) {
    GamePetLayer& layer = openFirstPet();
    tapButton(layer, Button::food);
    GamePetLayerExt* picker = layer.foodPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->grid().cellCount(), 12) << "an empty bag still shows a page";
    tap(picker->grid().cell(0));
    // A second tap on the same cell is what feeds, so two taps show that an empty cell has nothing
    // to give.
    tap(picker->grid().cell(0));
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(&picker->grid());

    GameData& data = GameData::getInstance();
    // This item is given no pet food kind and has to be left out of the picker, although its slot
    // comes before all the food.
    data.insertGoods(playerGoodsLocationType::bag, 2,
                     {.goodsId = 91,
                      .name = "回春丹",
                      .slot = 2,
                      .count = 3,
                      .icon = 380,
                      .isEmpty = false,
                      .cellState = CellState::open});
    for (int16_t slot = 4; slot < 17; ++slot) {
        data.insertGoods(playerGoodsLocationType::bag, slot,
                         {.goodsId = 100 + slot,
                          .name = "宠物口粮",
                          .slot = slot,
                          .count = 5,
                          .icon = 45,
                          .kind = GamePetLayerExt::petFood,
                          .isEmpty = false,
                          .cellState = CellState::open});
    }
    picker = layer.openFoodPicker();
    // Slots 4 to 16 give 13 pieces of food. At 12 cells a page that makes two pages, and the
    // second is filled up with empty cells to 24.
    ASSERT_EQ(picker->getGoodsVtr().size(), 13u);
    EXPECT_EQ(picker->getaPage(), 2);
    EXPECT_EQ(picker->grid().cellCount(), 24);

    tap(picker->grid().cell(1));
    ASSERT_NE(picker->synopsis(), nullptr);
    EXPECT_TRUE(showsText("宠物口粮", picker->synopsis()));
    EXPECT_TRUE(dynamic_cast<GoodsCell*>(picker->grid().cell(1))->selected());
    wait(0.5f);
    screenshot("pets-food");
    // A tap on another cell moves the selection and counts as a first tap again, so nothing is
    // sent yet.
    tap(picker->grid().cell(2));
    EXPECT_FALSE(dynamic_cast<GoodsCell*>(picker->grid().cell(1))->selected());
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(picker->grid().cell(2));
    // The request names the bag slot and not the goods id: cell 2 holds the third piece of food,
    // which lies in slot 4 + 2 = 6.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petFeed, "000001F5 0006")));
    EXPECT_EQ(awaitedReply(), msg::petFeed);
    step();
    EXPECT_EQ(layer.foodPicker(), nullptr);
    // 0x5A is 90, and both the bar and the window's copy of the pet take it.
    push(msg::petFeed, "000001F5 5A");
    EXPECT_EQ(layer.happinessBar()->percent(), 90);
    EXPECT_EQ(layer.getCurPet().happyValue, 90);
}

TEST_F(PetLayerTest, AnUnsavedCultivationIsAskedAboutBeforeTheWindowDoesAnythingElse) {
    GamePetLayer& layer = openFirstPet();
    tapButton(layer, Button::cultivation);
    auto* tab = layer.tabAs<CultivateTab>(PetTabId::cultivation);
    EXPECT_TRUE(showsText("5000", &layer.content()));
    tap(tab->button(CultivateTab::Button::silver));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petCultivate, "000001F5 00")));
    // Four signed 16-bit changes follow the id: 3, -2, 0 and 5. They are shown beside the
    // aptitudes as an offer and are not added yet.
    push(msg::petCultivate, "000001F5 0003 FFFE 0000 0005");
    EXPECT_TRUE(layer.getCultivate());
    EXPECT_TRUE(showsText("(+3)", tab->valueLabel(0)));
    EXPECT_TRUE(showsText("(-2)", tab->valueLabel(1)));
    EXPECT_TRUE(showsText("(+0)", tab->valueLabel(2)));
    EXPECT_EQ(layer.getCurPet().aptitudes[0], 40) << "until it is kept";
    wait(0.5f);
    screenshot("pets-cultivation");

    // Closing and changing tabs are both held up while the result is unsaved, and each puts its
    // own question. That is why two are listed, with nothing sent and the tab unchanged.
    tap(layer.closeButton());
    tapButton(layer, Button::attributes);
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_EQ(layer.currentTab(), PetTabId::cultivation);
    ASSERT_THAT(popUps(), ElementsAre("培养结果未保存，是否保存？", "培养结果未保存，是否保存？"));
    GamePopUp::isHavePopu();
    wait(0.2f);
    tap(findSprite("npic_1107"));
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petCultivateSave, "01 000001F5")));
    // The reply holds the finished aptitudes and not the changes: 43, 36, 50 and 46, which are 40
    // + 3, 38 - 2, 50 + 0 and 41 + 5. The new power follows, 0x514 = 1300.
    push(msg::petCultivateSave, "000001F5 002B 0024 0032 002E 00000514 0021");
    EXPECT_FALSE(layer.getCultivate());
    EXPECT_EQ(layer.getCurPet().combatPower, 1300);
    EXPECT_TRUE(showsText("43", tab->valueLabel(0)));
    EXPECT_FALSE(showsText("(+3)", tab->valueLabel(0)));
    EXPECT_TRUE(showsText("1300", tab->combatPower()));

    // A second word from the server with nothing waiting changes nothing.
    push(msg::petCultivateSave, "000001F5 0001 0001 0001 0001 00000001 0001");
    // The result was settled by the first reply, so the ones in this second reply are not taken
    // over.
    EXPECT_EQ(layer.getCurPet().combatPower, 1300);
    GamePopUp::isHavePopu();
    wait(0.2f);
    tap(findSprite("npic_1105"));
    // The other answer sends 02 in place of 01, again with the pet's id.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petCultivateSave, "02 000001F5")));
    push(msg::petCultivateSave, "000001F5 002B 0024 0032 002E 00000514 0021");
    tap(layer.closeButton());
    // With nothing unsaved, the close goes through without a question and asks for the list as
    // usual.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petList)));
}

TEST_F(PetLayerTest, TheSkillsTabOpensClosedSlotsAndDescribesSkills) {
    GamePetLayer& layer = openFirstPet();
    tapButton(layer, Button::skills);
    auto* tab = layer.tabAs<SkillsTab>(PetTabId::skills);
    ScrollList* list = tab->list();
    // There is a row for each slot, open or not. The fox has three open slots and one skill, so
    // row 0 is filled, rows 1 and 2 are open and empty, and rows 3 and 4 are closed.
    ASSERT_EQ(list->rowCount(), 5);
    EXPECT_TRUE(showsPicture("props/601", list->row(0)));
    EXPECT_TRUE(showsText("撕咬", list->row(0)));
    EXPECT_FALSE(showsPicture("props/20000", list->row(2)));
    EXPECT_TRUE(showsPicture("props/20000", list->row(3)));

    // An open slot without a skill has nothing to describe or to buy.
    tap(list->row(2));
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(list->row(3));
    EXPECT_THAT(sentCommands(), ElementsAre("S:11525&0&501"));
    EXPECT_EQ(awaitedReply(), msg::petSkillSlotOpen);
    // Nine is more than the slots there are; it has to open all of them and go no further.
    push(msg::petSkillSlotOpen, "09");
    for (int slot = 0; slot < petSkillSlots; ++slot) EXPECT_TRUE(layer.getCurPet().skills[slot].isOpen) << slot;
    EXPECT_FALSE(showsPicture("props/20000", tab->list()->row(4)));

    // Counted beforehand, so that two taps on one row can be seen to leave a single description
    // and not two on top of each other.
    const size_t labels = findAll<SkLabelExtHTML>(&layer.content()).size();
    tap(tab->list()->row(0));
    tap(tab->list()->row(0));
    ASSERT_NE(tab->description(), nullptr);
    EXPECT_EQ(findAll<SkLabelExtHTML>(&layer.content()).size(), labels + 1) << "one description beside the rows";
    EXPECT_TRUE(showsText("撕咬：造成120%的物理伤害", tab->description()));
    wait(0.5f);
    screenshot("pets-skills");

    push(msg::petSkills, skillBlock(2, {}));
    // Comparing the whole struct shows that id, name, icon and level are back at their defaults,
    // while the slot itself stays open.
    EXPECT_EQ(layer.getCurPet().skills[0], (PetSkillInfo{.isOpen = true}));
    EXPECT_FALSE(showsText("撕咬", tab->list()->row(0)));
    EXPECT_FALSE(showsText("LV:", tab->list()->row(0))) << "an emptied slot tells no level";
}

TEST_F(PetLayerTest, FusionWaitsForAPartnerAndClosesTheWindowWhenDone) {
    GamePetLayer& layer = openFirstPet();
    tapButton(layer, Button::fusion);
    auto* tab = layer.tabAs<FusionTab>(PetTabId::fusion);
    // Three pets less the one whose window this is: a pet can't be its own partner.
    ASSERT_EQ(tab->list()->rowCount(), 2);
    EXPECT_TRUE(showsText("战斗力: 640", tab->list()->row(0))) << "the others in the list's order";
    EXPECT_TRUE(showsText("战斗力: 1300", tab->list()->row(1)));
    EXPECT_FALSE(showsPicture("pic/pic_1012", tab->list()->row(0)));
    EXPECT_FALSE(layer.frameButton(Button::training)->shown());

    tap(tab->fusionButton());
    EXPECT_THAT(takeSent(), IsEmpty()) << "fusion gives a partner up, so one must be chosen";
    tap(tab->list()->row(0));
    EXPECT_TRUE(showsPicture("pic/pic_1012", tab->list()->row(0)));
    // The chick has two skills and the dragon the one default skill. The count drops to 1 on the
    // second choice, so the partner's skills are replaced and not collected.
    EXPECT_EQ(tab->partnerSkills().size(), 2u);
    EXPECT_TRUE(showsPicture("props/605", tab->skillArea()));
    tap(tab->list()->row(1));
    EXPECT_FALSE(showsPicture("pic/pic_1012", tab->list()->row(0)));
    EXPECT_EQ(tab->partnerSkills().size(), 1u);
    wait(0.5f);
    screenshot("pets-fusion");

    tap(tab->fusionButton());
    // The command names the pet that stays, 501, before the partner given up, 503.
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11513&0&501&503")));
    EXPECT_EQ(awaitedReply(), msg::petFusion);
    push(msg::petFusion, "01");
    // Fusion changes the list itself, so success asks for it again, and the wait moves on to that
    // reply.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petList)));
    EXPECT_EQ(awaitedReply(), msg::petList);
}

TEST_F(PetLayerTest, EvolutionShowsTheNextFormAndTakesThePetThatComesBack) {
    GamePetLayer& layer = openFirstPet();
    tapButton(layer, Button::evolution);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petEvolutionView, "000001F5")));
    EXPECT_EQ(awaitedReply(), msg::petEvolutionView);
    auto* tab = layer.tabAs<EvolveTab>(PetTabId::evolution);
    // A rate is shown before the server has answered; the reply then replaces it with 60%.
    EXPECT_TRUE(showsText("50%", tab->rateLabel()));
    EXPECT_EQ(tab->preview(), nullptr);

    push(msg::petEvolutionView, evolutionView({21}, 2, 5));
    EXPECT_TRUE(showsText("60%", tab->rateLabel()));
    EXPECT_TRUE(showsPicture("npic/npic_5392", tab->stage()));
    ASSERT_NE(tab->preview(), nullptr);
    EXPECT_EQ(findSprites("npic_5141", tab->stars()).size(), 3u) << "two stars and a half";
    // From the top: the first aptitude gains the last value.
    EXPECT_TRUE(showsText("(+1)", tab->aptitudeForm()->child(3)));
    // The form counts its children from the bottom: child 0 is the fourth aptitude with the gain
    // 4, and child 3 is the first with the gain 1.
    EXPECT_TRUE(showsText("(+4)", tab->aptitudeForm()->child(0)));
    wait(0.5f);
    screenshot("pets-evolution");

    tap(tab->autoBuyButton());
    tap(tab->evolveButton());
    // The trailing 1 is the tick for automatic purchase, set by the tap before.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11521&0&501&1"));
    EXPECT_EQ(awaitedReply(), msg::petEvolve);
    // The evolved pet comes as its model, four aptitudes and thirteen values from 10 to 130, the
    // last of which is the power. It has no id and applies to the pet on show.
    Fields evolved = Fields().i8(21).i16(41).i16(40).i16(50).i16(45);
    for (int value = 1; value <= 13; ++value) evolved.i32(value * 10);
    // Kept to compare nodes: a new form needs a new model, while the same form should keep the
    // node that is already there.
    GameAction* before = findNode<GameAction>(layer.modelBox());
    takeSent();
    push(msg::petEvolved, evolved);
    // The evolved pet answers the command; what the tab shows of it is asked for anew.
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petEvolutionView, "000001F5")));
    EXPECT_EQ(awaitedReply(), msg::petEvolutionView);
    push(msg::petEvolutionView, evolutionView({21}, 2, 5));
    // The fourth aptitude was 41 and is now 45. The exact text also shows that the old value has
    // not stayed beside the gain.
    EXPECT_EQ(textOf(tab->aptitudeForm()->child(0)), "45(+4)") << "the aptitude that the evolution raised";
    EXPECT_EQ(layer.getCurPet().modelID, 21);
    EXPECT_EQ(layer.getCurPet().combatPower, 130);
    EXPECT_NE(findNode<GameAction>(layer.modelBox()), before);

    // The same form again leaves the model be; a new tab forgets the tick.
    before = findNode<GameAction>(layer.modelBox());
    push(msg::petEvolved, evolved);
    EXPECT_EQ(findNode<GameAction>(layer.modelBox()), before);
    push(msg::petEvolutionView, evolutionView({21}, 2, 5));
    tapButton(layer, Button::attributes);
    tapButton(layer, Button::evolution);
    push(msg::petEvolutionView, evolutionView({21}, 2, 5));
    takeSent();
    // The tab is fetched again, because going away and back has made a new one and `tab` belongs
    // to the old.
    tap(layer.tabAs<EvolveTab>(PetTabId::evolution)->evolveButton());
    EXPECT_THAT(sentCommands(), ElementsAre("S:11521&0&501&0"));
}

TEST_F(PetLayerTest, QualityUpOffersPartnersOfTheSameQualityAndSendsOnlyWithOneOrTheTick) {
    GamePetLayer& layer = openFirstPet();
    tapButton(layer, Button::qualityUp);
    EXPECT_THAT(takeSent(), ElementsAre(request(msg::petQualityData, "000001F5")));
    auto* tab = layer.tabAs<QualityUpTab>(PetTabId::qualityUp);
    EXPECT_EQ(layer.frameButton(Button::training), nullptr) << "the tab has taken the right panel";
    // Perfection 4 and two partners, 502 with power 0x280 = 640 and 503 with 0x300 = 768. After
    // them come the price, 0x1E = 30, and the rate, 0x32 = 50.
    push(msg::petQualityData, "04 02  000001F6 0C 08 00 00000280  000001F7 0D 09 00 00000300  0000001E 32");
    EXPECT_EQ(tab->perfection()->perfection(), 4);
    EXPECT_TRUE(showsText("(消耗:30金币)", tab->priceLabel()));
    // The toggle answers on the whole of its words, the price grown longer with the reply too.
    const Rect price = tab->priceLabel()->worldBounds();
    tap(Point{price.right() - 2, price.center().y});
    EXPECT_TRUE(layer.getAutoBuy()) << "a tap on the price's end ticks the box";
    wait(0.5f);
    tap(Point{price.right() - 2, price.center().y});
    EXPECT_FALSE(layer.getAutoBuy());
    EXPECT_TRUE(showsText("50%", tab->ruleText()));
    ASSERT_EQ(tab->list()->rowCount(), 2);
    EXPECT_TRUE(showsText("战斗力: 640", tab->list()->row(0)));

    // Neither a partner nor the tick is there, so the tap sends nothing.
    tap(tab->qualityUpButton());
    EXPECT_THAT(takeSent(), IsEmpty());
    tap(tab->list()->row(1));
    EXPECT_EQ(tab->getChoicePet(), 503);
    EXPECT_TRUE(showsPicture("pic/pic_1012", tab->list()->row(1)));
    ASSERT_NE(findNode<GameAction>(tab->partnerBox()), nullptr);
    wait(0.5f);
    screenshot("pets-quality-up");
    tap(tab->qualityUpButton());
    EXPECT_THAT(takeSent(), ElementsAre(command("S:11536&501&503&0")));
    push(msg::petQualityUp, "01");

    // A new list of partners forgets the choice; the tick alone will do.
    push(msg::petQualityData, "04 00 0000001E 32");
    // The reply lists no partners, so 503 can't stay chosen; 0 stands for no choice.
    EXPECT_EQ(tab->getChoicePet(), 0);
    tap(tab->autoBuyButton());
    EXPECT_TRUE(layer.getAutoBuy());
    wait(0.5f);
    tap(tab->qualityUpButton());
    // The partner's place holds 0 and the tick is 1. The tick takes the place of a partner.
    EXPECT_THAT(sentCommands(), ElementsAre("S:11536&501&0&1"));
}

TEST_F(PetLayerTest, ANewPetListRefreshesThePetOrClosesTheWindowWhenThePetHasGone) {
    GamePetBook& book = openBook();
    GamePetLayer& layer = openPet(book);
    std::vector<PetSpec> pets = threePets();
    pets[0].level = 13;
    pets[0].quality = 3;
    push(msg::petList, petList(pets));
    // The same window must live on: it takes the new data in and is not closed and opened again.
    ASSERT_EQ(book.petLayer(), &layer);
    EXPECT_EQ(layer.getCurPet().level, 13);
    EXPECT_TRUE(showsPicture("npic/npic_1442", layer.modelBox()));

    // With the fox gone, pet 502 stands at index 0. The window goes by the pet's id, so it must
    // close and not turn to the pet that moved up.
    pets.erase(pets.begin());
    push(msg::petList, petList(pets));
    // Closing by hand asks for the list, but here the list has just come, so no request may
    // follow.
    EXPECT_THAT(takeSent(), IsEmpty());
    step();
    EXPECT_EQ(book.petLayer(), nullptr);
}

TEST_F(PetLayerTest, AReplyCutShortChangesNeitherThePetNorTheScreenAndStillEndsTheWait) {
    Fields evolved = Fields().i8(21).i16(41).i16(40).i16(50).i16(45);
    for (int value = 1; value <= 13; ++value) evolved.i32(value * 10);
    std::vector<PetSpec> grown = threePets();
    // One level more than the pet on show, so that the whole list has something to change.
    grown[0].level = 13;
    // `awaited` stands apart from `id` because an evolution waits for petEvolve but is answered by
    // petEvolved. `before` is needed by the saved cultivation, which has no effect unless a result
    // is waiting.
    struct Case {
        Button tab;
        int16_t id;
        Fields whole;
        int16_t awaited;
        /// What the server said before, where the reply answers it.
        std::optional<std::pair<int16_t, Fields>> before;
    };
    // Training shows why each length is tried: its first byte alone says that it worked, but
    // without the level and the bar it must still be refused.
    const std::vector<Case> cases{
        {Button::attributes, msg::petTraining, hex("01 000001F5 8C 0A"), msg::petTraining},
        {Button::attributes, msg::petFeed, hex("000001F5 5A"), msg::petFeed},
        {Button::attributes, msg::petList, petList(grown), msg::petList},
        {Button::skills, msg::petSkills, skillBlock(4, {SkillSpec{}, SkillSpec{.id = 22, .name = "火球"}}),
         msg::petSkills},
        {Button::cultivation, msg::petCultivate, hex("000001F5 0003 FFFE 0000 0005"), msg::petCultivate},
        {Button::cultivation, msg::petCultivateSave, hex("000001F5 002B 0024 0032 002E 00000514 0021"),
         msg::petCultivateSave, std::pair{msg::petCultivate, hex("000001F5 0003 FFFE 0000 0005")}},
        {Button::evolution, msg::petEvolutionView, evolutionView({21}, 2, 5), msg::petEvolutionView},
        {Button::evolution, msg::petEvolved, evolved, msg::petEvolve},
        {Button::qualityUp, msg::petQualityData,
         hex("04 02  000001F6 0C 08 00 00000280  000001F7 0D 09 00 00000300  0000001E 32"), msg::petQualityData},
    };
    for (const Case& each : cases) {
        GamePetBook& book = openBook();
        GamePetLayer& layer = openPet(book);
        tapButton(layer, each.tab);
        // Comes after the tab is open and before the snapshot, so the offer it brings is part of
        // the state that must survive.
        if (each.before) push(each.before->first, each.before->second);
        takeSent();
        const MemberOfPet pet = layer.getCurPet();
        const std::vector<MemberOfPet> pets = book.getPetDataVec();
        const std::vector<std::string> sight = sightOf(&book);
        const std::string& bytes = each.whole.bytes();
        // Each cut leaves out at least the last byte, so no part tried here is a whole reply.
        for (size_t cut = 1; cut < bytes.size(); ++cut) {
            // Raised again for each cut, since the push before has taken the wait down.
            GameGc::show(each.awaited);
            push(each.id, Fields().raw(bytes.substr(0, cut)));
            // An ASSERT, because the checks that follow use `layer` and would have no window to
            // read if it had closed.
            ASSERT_EQ(book.petLayer(), &layer) << each.id << " cut at " << cut;
            EXPECT_EQ(layer.getCurPet(), pet) << each.id << " cut at " << cut;
            EXPECT_EQ(book.getPetDataVec(), pets) << each.id << " cut at " << cut;
            EXPECT_THAT(sightChanges(sight, sightOf(&book)), IsEmpty()) << each.id << " cut at " << cut;
            EXPECT_EQ(awaitedReply(), std::nullopt) << each.id << " cut at " << cut;
        }
        // Whole, the same reply does change something: the cases are not empty.
        push(each.id, each.whole);
        // One difference is enough: a cultivation offer or an evolution view changes the screen
        // and not the stored pet.
        EXPECT_TRUE(layer.getCurPet() != pet || book.getPetDataVec() != pets || sightOf(&book) != sight) << each.id;
    }
}

}  // namespace
}  // namespace nimbo
