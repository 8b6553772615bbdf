#include <set>
#include <tuple>

#include <fmt/format.h>

#include "core/data/GameData.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "shops/bank/GameBank.h"
#include "shops/businessman/GameBusinessman.h"
#include "shops/vip/GameVIP.h"
#include "support/engine/Find.h"
#include "support/game/HudTest.h"
#include "support/game/WindowRows.h"
#include "widgets/SkButton.h"
#include "widgets/popup/GameGc.h"
#include "windows/TabBar.h"
#include "windows/WindowFrame.h"
#include "world/WorldFixture.h"
#include "world/registry/GameOtherGui.h"
#include "world/registry/WindowRegistry.h"

namespace nimbo {
namespace {

/// Far less than the wait overlay's own patience: a server that answers at all answers within a frame or two.
constexpr float answerSeconds = 3;

/// Whatever a player opens or taps, the sandbox answers: no wait overlay is left to run out, and no request goes
/// unheard.
class EveryRequestAnswered : public HudTest, public testing::WithParamInterface<WindowRow> {
protected:
    void SetUp() override {
        HudTest::SetUp();
        allowMissing();
        showHud({.mapType = 0});
        // The sandbox's role is a VIP, whose bag reaches a shop from anywhere.
        GameData::getInstance().ownPlayer->vipLevel = sandbox::Character{}.vipLevel;
        useSandbox();
        step();
    }

    /// Opens the window as its icon does, with its opening request, and lets the sandbox answer.
    Weak<WorldWindow> openAsAPlayerDoes() {
        clearWindows();
        GameGc::disappear();
        wait(0.5f);
        Weak<WorldWindow> window = askOnOpening(openRow(GetParam()));
        settle();
        // A window that slides in from off the screen is tapped once it stands, as a player must.
        std::ignore = waitUntil(
            [&] {
                const auto* frame = window ? findNode<WindowFrame>(window.get()) : nullptr;
                return !frame || frame->actionCount() == 0;
            },
            2);
        return window;
    }

    /// Fails with what was done and what is still awaited, or unheard.
    void expectAnswered(const std::string& what) {
        settle();
        EXPECT_TRUE(waitUntil([] { return !GameGc::isShow(); }, answerSeconds))
            << what << " still waits for " << awaitedReply().value_or(0);
        EXPECT_THAT(server().unanswered, testing::IsEmpty()) << what << " sent what the sandbox does not hear";
        server().unanswered.clear();
        GameGc::disappear();
    }

    static std::vector<SkButton*> liveButtons(Node* window) {
        std::vector<SkButton*> buttons;
        if (!window) return buttons;
        for (SkButton* button : findAll<SkButton>(window)) {
            // A button scrolled out of its list takes no tap, so a tap there would reach another; one off the
            // screen takes no finger.
            if (!button->disabled() && button->onClick && !shownPart(*button).intersection(screenArea()).empty())
                buttons.push_back(button);
        }
        return buttons;
    }
};

TEST_P(EveryRequestAnswered, WhenTheWindowOpensAndAtEachOfItsButtons) {
    const WindowRow& row = GetParam();
    const int id = static_cast<int>(row.id);
    Weak<WorldWindow> window = openAsAPlayerDoes();
    ASSERT_NE(window.get(), nullptr);
    expectAnswered(fmt::format("opening window {}", id));

    const size_t buttons = liveButtons(window.get()).size();
    for (size_t index = 0; index < buttons; ++index) {
        window = openAsAPlayerDoes();
        GameGc::disappear();
        const auto shown = liveButtons(window.get());
        if (index >= shown.size()) continue;  // a button that an earlier tap's answer took away
        SkButton* button = shown[index];
        const std::string caption = button->titleForState(ButtonState::normal).value_or("");
        tap(Spot::shownPartOf(button));
        expectAnswered(fmt::format("button {} \"{}\" of window {}", index, caption, id));
    }
    clearWindows();
}

/// The shops', the gifts' and the rewards' windows also say what became of each request, on every tab: the sandbox
/// answers each of their taps with a reply or a notice, never with nothing.
class EveryTabAnsweredInWords : public EveryRequestAnswered {
protected:
    static TabBar* tabsOf(Node* window) {
        const auto bars = window ? findAll<TabBar>(window) : std::vector<TabBar*>{};
        return bars.empty() ? nullptr : bars.front();
    }

    /// Opens the window anew on that tab, as a player's tap on it shows it.
    Weak<WorldWindow> openOnTab(int tab) {
        Weak<WorldWindow> window = openAsAPlayerDoes();
        TabBar* tabs = tabsOf(window.get());
        if (tabs && tab > 0 && tab < tabs->itemCount() && tabs->item(tab)) {
            tap(Spot::shownPartOf(tabs->item(tab)));
            settle();
        }
        server().silent.clear();
        GameGc::disappear();
        return window;
    }

    void expectAWord(const std::string& what) {
        expectAnswered(what);
        EXPECT_THAT(server().silent, testing::IsEmpty()) << what << " got no word back";
        server().silent.clear();
    }
};

TEST_P(EveryTabAnsweredInWords, AtEachButtonOfEachTab) {
    const int id = static_cast<int>(GetParam().id);
    Weak<WorldWindow> window = openAsAPlayerDoes();
    ASSERT_NE(window.get(), nullptr);
    const TabBar* tabs = tabsOf(window.get());
    const int tabCount = tabs ? tabs->itemCount() : 1;
    for (int tab = 0; tab < tabCount; ++tab) {
        window = openOnTab(tab);
        const size_t buttons = liveButtons(window.get()).size();
        for (size_t index = 0; index < buttons; ++index) {
            window = openOnTab(tab);
            const auto shown = liveButtons(window.get());
            if (index >= shown.size()) continue;
            SkButton* button = shown[index];
            const std::string caption = button->titleForState(ButtonState::normal).value_or("");
            tap(Spot::shownPartOf(button));
            expectAWord(fmt::format("button {} \"{}\" of tab {} of window {}", index, caption, tab, id));
        }
    }
    clearWindows();
}

/// A tap that closes its window, or changes what the server keeps, is told of in words: the player reads what
/// became of the withdrawal, the handed-in ticket or the top-up.
struct WordCase {
    const char* name;
    WindowId window;
    /// The controls a player taps in turn, found in the window as it then stands.
    std::vector<std::function<Node*(WorldWindow&)>> taps;
    const char* word;
};

class TapsAreToldInWords : public WorldTest, public testing::WithParamInterface<WordCase> {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        allowMissing();
        // The town of a world that shows the notices on their layer, as a player meets them.
        enterTown();
        GameData::getInstance().ownPlayer->vipLevel = sandbox::Character{}.vipLevel;
        takeSent();
        useSandbox();
        step();
    }
};

TEST_P(TapsAreToldInWords, WithANoticeOfWhatBecameOfThem) {
    const WordCase& tapCase = GetParam();
    const auto row = std::ranges::find(windowRows(), tapCase.window, &WindowRow::id);
    ASSERT_NE(row, windowRows().end());
    Weak<WorldWindow> window = askOnOpening(openRow(*row));
    settle();
    for (const auto& control : tapCase.taps) {
        ASSERT_NE(window.get(), nullptr);
        Node* target = control(*window);
        ASSERT_NE(target, nullptr);
        tap(Spot::shownPartOf(target));
        settle();
    }
    EXPECT_TRUE(waitUntil([&tapCase] { return findText(tapCase.word) != nullptr; }, answerSeconds))
        << "no word of \"" << tapCase.word << "\"";
    EXPECT_FALSE(GameGc::isShow());
    clearWindows();
}

INSTANTIATE_TEST_SUITE_P(
    ShopsAndRewards, TapsAreToldInWords,
    testing::Values(WordCase{"Withdrawal",
                             WindowId::bank,
                             {[](WorldWindow& window) { return dynamic_cast<GameBank&>(window).tabs()->item(1); },
                              [](WorldWindow& window) { return dynamic_cast<GameBank&>(window).withdrawButton(0); }},
                             "取出成功"},
                    WordCase{"HandedInTicket",
                             WindowId::businessman,
                             {[](WorldWindow& window) { return dynamic_cast<GameBusinessman&>(window).runButton(0); }},
                             "无法交票"},
                    WordCase{"GivenUpRun",
                             WindowId::businessman,
                             {[](WorldWindow& window) { return dynamic_cast<GameBusinessman&>(window).runButton(1); }},
                             "放弃"},
                    WordCase{"TopUp",
                             WindowId::vip,
                             {[](WorldWindow& window) { return dynamic_cast<GameVIP&>(window).toggleButton(); },
                              [](WorldWindow& window) { return dynamic_cast<GameVIP&>(window).offerCell(0); }},
                             "充值成功"}),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

std::vector<WindowRow> shopAndRewardRows() {
    static const std::set<WindowId> ours{WindowId::shop,
                                         WindowId::shoppingMall,
                                         WindowId::vip,
                                         WindowId::exchange,
                                         WindowId::reputationShop,
                                         WindowId::businessman,
                                         WindowId::rechargeGift,
                                         WindowId::bank,
                                         WindowId::exchangeSliver,
                                         WindowId::checkin,
                                         WindowId::welfare,
                                         WindowId::multiGiftBox,
                                         WindowId::sevenDayGiftBox,
                                         WindowId::rewardRecieve};
    std::vector<WindowRow> rows;
    for (const WindowRow& row : windowRows()) {
        if (ours.contains(row.id)) rows.push_back(row);
    }
    return rows;
}

std::string rowName(const testing::TestParamInfo<WindowRow>& info) {
    return fmt::format("window{}", static_cast<int>(info.param.id));
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryRequestAnswered, testing::ValuesIn(windowRows()), rowName);
INSTANTIATE_TEST_SUITE_P(ShopsAndRewards, EveryTabAnsweredInWords, testing::ValuesIn(shopAndRewardRows()), rowName);

}  // namespace
}  // namespace nimbo
