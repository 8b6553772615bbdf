#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/GameData.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "pets/book/GamePetBook.h"
#include "pets/entry/GamePetBookExt.h"
#include "pets/food/GamePetLayerExt.h"
#include "pets/info/GamePetInfo.h"
#include "pets/layer/AttributeTab.h"
#include "pets/layer/CultivateTab.h"
#include "pets/layer/EvolveTab.h"
#include "pets/layer/FusionTab.h"
#include "pets/layer/GamePetLayer.h"
#include "pets/layer/QualityUpTab.h"
#include "pets/layer/SkillsTab.h"
#include "pets/lottery/GamePetLottery.h"
#include "pets/lottery/GamePetLotteryExt.h"
#include "sandbox/server/features/Character.h"
#include "social/chat/GameChat.h"
#include "social/chat/GameChatExt.h"
#include "support/engine/Find.h"
#include "support/game/JourneyTest.h"
#include "support/game/Legibility.h"
#include "widgets/SkButton.h"
#include "widgets/lists/GameTableView.h"
#include "widgets/lists/SkScrollMenu.h"
#include "widgets/popup/GameGc.h"
#include "windows/CellGrid.h"
#include "windows/CountPicker.h"
#include "windows/Gauge.h"
#include "windows/PagedGrid.h"
#include "windows/ScrollList.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/actors/GameAction.h"
#include "world/registry/Windows.h"

namespace nimbo {
namespace {

using Button = GamePetLayer::FrameButton;
/// The captions that the buttons wear once greyed: the recall button of a resting pet, the fight button of a fighting
/// one.
constexpr std::string_view recallGreyed = "npic/npic_5366", fighting = "npic/npic_5364";
constexpr std::string_view releaseCross = "npic/npic_5483", lockedSlot = "npic/npic_5263";
/// What a pet skill slot that is still closed shows in its frame.
constexpr std::string_view closedSkill = "props/20000";

/// At each of the screens that the game is played on.
class PetJourney : public JourneyTest, public testing::WithParamInterface<Size> {
protected:
    void configure(EngineSetup& setup) override { setup.surfacePixels = GetParam(); }
    std::string shot(std::string_view name) const {
        return fmt::format("pets-journey-{}-{}x{}", name, GetParam().width, GetParam().height);
    }
    void SetUp() override {
        JourneyTest::SetUp();
        withServer([](sandbox::Server& server) { server.state<sandbox::FirstLevel>().level = 50; });
    }
    static GamePetBook* book() { return findWindow<GamePetBook>(WindowId::petBook); }
    static GamePetLayer* layer() { return book() ? book()->petLayer() : nullptr; }
    static bool idle() { return !GameGc::isShow(); }
    /// The pets that the list shows: each cell of a pet wears the cross that releases it.
    static int petsListed() {
        int listed = 0;
        for (int cell = 0; cell < GamePetBook::petCells; ++cell)
            listed += showsPicture(releaseCross, book()->grid().cell(cell));
        return listed;
    }
    /// The cards that the handbook's page shows, each with its model's face.
    static int cardsShown() {
        int shown = 0;
        for (int cell = 0; cell < GamePetBook::petCells; ++cell) {
            shown += showsPictureFrom("portrait", book()->grid().cell(cell));
        }
        return shown;
    }
    /// The count that the food picker's first cell shows, as it opens.
    int foodShown() {
        pressFrame(Button::food);
        GamePetLayerExt* picker = layer()->foodPicker();
        if (!picker) return -1;
        const std::string count = textOf(picker->grid().cell(0));
        return count.empty() ? 1 : std::stoi(count);
    }
    /// Waits until the screen is free, and taps as a player who has seen the answer would.
    void press(Node* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(waitInRealTime(idle));
        wait(0.4f);
        tap(control);
    }
    void pressFrame(Button which) { press(layer()->frameButton(which)); }
};

TEST_P(PetJourney, RaisesAPetInEveryWayFromTheIconAndReadsItsDetailsFromAChatLink) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());

    // A pet of the player's own, linked into a chat line.
    GameChat* chat = openTheChatsInserts();
    ASSERT_NE(chat, nullptr);
    tap(findNode<GameChatExt>()->tabs()->item(1));
    ASSERT_TRUE(waitInRealTime([] { return showsPicture("portrait/monster11", findNode<GameChatExt>()->table()); }));
    tap(findNode<GameChatExt>()->table()->child(0));
    tap(chat->bar().child(4));
    ASSERT_TRUE(waitInRealTime([&] { return chat->list().rowCount() >= 1; }));
    press(findSprite("portrait/monster11", chat->list().row(0)));
    ASSERT_TRUE(waitForWindow<GamePetInfo>(WindowId::petInfo));
    auto* details = findWindow<GamePetInfo>(WindowId::petInfo);
    EXPECT_TRUE(showsText("的 小狐", details));
    wait(0.5f);
    screenshot(shot("01-details"));
    tap(details->frame()->closeButton());
    wait(0.5f);
    exitChat();
    wait(0.5f);

    // The pet list, and a slot bought.
    tap(findNode<GameControlPanel>()->featureIcon(feature::pet));
    ASSERT_TRUE(waitInRealTime([] { return book() && idle() && petsListed() == 3; }));
    // A new role's pets all rest: none wears the fighting badge until one is sent out.
    EXPECT_FALSE(showsPicture("npic/npic_1123", book()->grid().cell(0)));
    EXPECT_TRUE(showsPicture(lockedSlot, book()->grid().cell(5)));
    wait(0.5f);
    screenshot(shot("02-list"));
    press(book()->grid().cell(5));
    ASSERT_TRUE(waitInRealTime([] { return !showsPicture(lockedSlot, book()->grid().cell(5)) && idle(); }));
    EXPECT_TRUE(showsPicture(lockedSlot, book()->grid().cell(6)));

    // The fox: recalled, sent out again, trained and fed.
    press(book()->grid().cell(0));
    ASSERT_NE(layer(), nullptr);
    EXPECT_TRUE(showsText("小狐", layer()->modelBox()));
    wait(0.5f);
    screenshot(shot("03-pet"));
    // Resting, the fox greys the recall button; sent out, the fight button reads that it fights.
    pressFrame(Button::recall);
    ASSERT_TRUE(
        waitInRealTime([] { return showsPicture(recallGreyed, layer()->frameButton(Button::recall)) && idle(); }));
    EXPECT_TRUE(layer()->frameButton(Button::recall)->disabled());
    auto* attributes = layer()->tabAs<AttributeTab>(PetTabId::attributes);
    EXPECT_FALSE(showsPicture(fighting, attributes->fightButton()));
    press(attributes->fightButton());
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture(fighting, attributes->fightButton()) && idle(); }));
    EXPECT_FALSE(showsPicture(recallGreyed, layer()->frameButton(Button::recall)));

    EXPECT_FALSE(showsText("13", layer()->modelBox()));
    pressFrame(Button::training);
    ASSERT_TRUE(waitInRealTime([] { return showsText("13", layer()->modelBox()) && idle(); })) << "the level trained";

    // Fed, the pet is happier, and the picker opened again shows one ration less.
    EXPECT_LT(shownFill(layer()->happinessBar()), 60);
    const int food = foodShown();
    ASSERT_GT(food, 1);
    GamePetLayerExt* picker = layer()->foodPicker();
    press(picker->grid().cell(0));
    press(picker->grid().cell(0));
    ASSERT_TRUE(waitInRealTime([] { return shownFill(layer()->happinessBar()) == 60 && idle(); }));
    ASSERT_TRUE(waitInRealTime([] { return layer()->foodPicker() == nullptr; }));
    EXPECT_EQ(foodShown(), food - 1);
    press(findNode<WindowFrame>(layer()->foodPicker())->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return layer()->foodPicker() == nullptr; }));
    wait(0.5f);
    screenshot(shot("04-fed"));

    // A cultivation, which the window asks to keep before it closes.
    pressFrame(Button::cultivation);
    auto* cultivation = layer()->tabAs<CultivateTab>(PetTabId::cultivation);
    const std::string power = textOf(cultivation->combatPower());
    ASSERT_FALSE(power.empty());
    EXPECT_FALSE(showsText("(+", cultivation->valueLabel(0)));
    press(cultivation->button(CultivateTab::Button::silver));
    // The change that the reroll offers stands beside the value until it is kept.
    ASSERT_TRUE(waitInRealTime([&] { return showsText("(+", cultivation->valueLabel(0)) && idle(); }));
    press(layer()->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return findSprite("npic_1107") != nullptr; }));
    wait(0.5f);
    screenshot(shot("05-save"));
    tap(findSprite("npic_1107"));
    ASSERT_TRUE(waitInRealTime([&] { return !showsText("(+", cultivation->valueLabel(0)) && idle(); }));
    EXPECT_EQ(textOf(cultivation->valueLabel(0)), "45");
    EXPECT_EQ(textOf(cultivation->valueLabel(4)), "21") << "the cultivation counted";
    EXPECT_NE(textOf(cultivation->combatPower()), power) << "the combat power that the kept aptitudes give";

    // A closed skill slot opened, and a skill described.
    pressFrame(Button::skills);
    auto* skills = layer()->tabAs<SkillsTab>(PetTabId::skills);
    EXPECT_TRUE(showsPicture(closedSkill, skills->list()->row(3)));
    press(skills->list()->row(3));
    ASSERT_TRUE(waitInRealTime([&] { return !showsPicture(closedSkill, skills->list()->row(3)) && idle(); }));
    EXPECT_FALSE(showsText("LV:", skills->list()->row(1))) << "an empty slot tells no level";
    press(skills->list()->row(0));
    ASSERT_NE(skills->description(), nullptr);
    wait(0.5f);
    expectReadable(*this, *skills->description(), shot("06-skills"), screenshot(shot("06-skills")));

    // Evolved into its next form.
    pressFrame(Button::evolution);
    ASSERT_TRUE(waitInRealTime([] { return layer()->tabAs<EvolveTab>(PetTabId::evolution)->preview() && idle(); }));
    const auto form = [] { return picturesIn(findNode<GameAction>(layer()->modelBox())); };
    const auto before = form();
    ASSERT_FALSE(before.empty());
    press(layer()->tabAs<EvolveTab>(PetTabId::evolution)->evolveButton());
    ASSERT_TRUE(waitInRealTime([&] { return form() != before && idle(); })) << "the figure of its next form";
    EXPECT_TRUE(showsPicture("npic/npic_5392", layer()->tabAs<EvolveTab>(PetTabId::evolution)->stage()))
        << "the tab tells of the second stage that the pet has reached";
    wait(0.5f);
    screenshot(shot("07-evolved"));

    // Raised with the chick, which is given up at once: the tab offers it no more, the server says how it went, and
    // the frame that the tab's button brings back wears the new quality.
    pressFrame(Button::qualityUp);
    auto* quality = layer()->tabAs<QualityUpTab>(PetTabId::qualityUp);
    ASSERT_TRUE(waitInRealTime([&] { return quality->list() && quality->list()->rowCount() == 1 && idle(); }));
    const auto starsLit = [&] { return findSprites("npic_5288", layer()).size(); };
    EXPECT_EQ(starsLit(), 4u);
    press(quality->list()->row(0));
    press(quality->qualityUpButton());
    ASSERT_TRUE(appears("升品成功"));
    ASSERT_TRUE(waitInRealTime([&] { return starsLit() == 0 && idle(); })) << "the stars count from none again";
    // The dragon, of the quality that the fox has reached, is the partner now.
    ASSERT_TRUE(waitInRealTime([&] { return showsPicture("portrait/monster14", quality->list()) && idle(); }));
    EXPECT_FALSE(showsPicture("portrait/monster12", quality->list()));
    EXPECT_EQ(quality->list()->rowCount(), 1);
    EXPECT_EQ(findNode<GameAction>(quality->partnerBox()), nullptr) << "the chick is no longer the chosen partner";
    wait(0.5f);
    // The perfection's row lies within one panel, and the price and the rate in red read on their panels.
    for (const SightFigure& figure : failing(measureSight(*this, *layer(), screenshot(shot("08-quality-up"))))) {
        EXPECT_EQ(figure.subject.find("完美度"), std::string::npos) << figure.describe(shot("08-quality-up"));
        EXPECT_NE(figure.rule, SightRule::contrast) << figure.describe(shot("08-quality-up"));
    }
    press(layer()->returnButton());
    ASSERT_NE(layer()->frameButton(Button::fusion), nullptr);
    EXPECT_TRUE(showsPicture("npic/npic_1442", layer()->modelBox())) << "the badge of quality 3";
    press(layer()->closeButton());
    ASSERT_TRUE(waitInRealTime([] { return !layer() && idle() && petsListed() == 2; }));
    EXPECT_TRUE(showsPicture("npic/npic_1442", book()->grid().cell(0))) << "the fox's quality on its card";
    EXPECT_TRUE(showsPicture("portrait/monster21", book()->grid().cell(0)));
    wait(0.5f);
    screenshot(shot("08-raised"));

    // Fused with the dragon, which leaves the list; then released. The fusion tab, too, gives the frame back.
    press(book()->grid().cell(0));
    pressFrame(Button::fusion);
    EXPECT_FALSE(showsPicture("npic/npic_5158", layer())) << "the fusion area stands where the buttons were";
    press(layer()->returnButton());
    EXPECT_TRUE(showsPicture("npic/npic_5158", layer()));
    EXPECT_TRUE(showsText("13", layer()->modelBox()));
    pressFrame(Button::fusion);
    auto* fusion = layer()->tabAs<FusionTab>(PetTabId::fusion);
    press(fusion->list()->row(0));
    press(fusion->fusionButton());
    ASSERT_TRUE(appears("融合了小龙"));
    ASSERT_TRUE(waitInRealTime([] { return !layer() && idle() && petsListed() == 1; }));
    press(book()->releaseButton(0));
    ASSERT_TRUE(waitInRealTime([] { return idle() && petsListed() == 0; }));

    // The handbook: the fox's first entry activated, and its marker lit on the card.
    press(book()->tabs().item(1));
    ASSERT_TRUE(waitInRealTime([] { return idle() && cardsShown() == 4; }));
    press(book()->grid().cell(0));
    GamePetBookExt* entries = book()->entryWindow();
    ASSERT_NE(entries, nullptr);
    press(entries->activateButton(0));
    ASSERT_TRUE(waitInRealTime([&] { return entries->activateButton(0)->disabled(); }));
    EXPECT_TRUE(showsPicture("npic/npic_5145", entries->row(0)));
    wait(0.5f);
    expectReadable(*this, *entries, shot("09-entry"), screenshot(shot("09-entry")));
    press(&entries->closeButton());
    wait(0.5f);
    EXPECT_EQ(findSprites("npic_5145", book()->grid().cell(0)).size(), 1u);
    expectReadable(*this, book()->grid(), shot("10-handbook"), screenshot(shot("10-handbook")));
}

TEST_P(PetJourney, OpensThePetDrawFromItsIconWithItsStakeStepsItsExchangeAndReadsItsHistory) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(settleInTheWorld());
    ASSERT_NO_FATAL_FAILURE(tapFeatureIcon(feature::petLottery));
    auto* draw = findWindow<GamePetLottery>(WindowId::petLottery);
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(GameGc::isShow()) << "the draw waits for nothing";
    EXPECT_TRUE(showsText(GameData::getInstance().ownPlayer->nickname, draw));
    EXPECT_EQ(draw->slots().cellCount(), GamePetLottery::slotCount);
    wait(0.5f);
    screenshot(shot("11-draw"));

    press(draw->slots().cell(0));
    GamePetLotteryExt* stake = draw->dialog();
    ASSERT_NE(stake, nullptr);
    EXPECT_EQ(stake->form(), GamePetLotteryExt::Form::bet);
    press(stake->closeButton());
    EXPECT_EQ(draw->dialog(), nullptr);

    press(draw->button(GamePetLottery::Button::exchange));
    GamePetLotteryExt* exchange = draw->dialog();
    ASSERT_NE(exchange, nullptr);
    CountPicker& points = *exchange->picker(GamePetLotteryExt::Field::points);
    press(points.stepper(1));
    press(points.stepper(1));
    press(points.stepper(-1));
    EXPECT_EQ(points.count(), 2);
    press(exchange->confirmButton());
    EXPECT_FALSE(GameGc::isShow());
    EXPECT_EQ(draw->dialog(), exchange) << "the exchange is not the client's to make";
    wait(0.5f);
    screenshot(shot("12-exchange"));
    press(exchange->closeButton());

    press(draw->button(GamePetLottery::Button::history));
    GamePetLotteryExt* history = draw->dialog();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(showsText("10000积分", history));
    wait(0.5f);
    screenshot(shot("13-history"));
    press(history->closeButton());
    press(&draw->closeButton());
    EXPECT_EQ(findWindow(WindowId::petLottery), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, PetJourney, testing::Values(Size{960, 640}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace nimbo
