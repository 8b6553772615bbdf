#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "hud/guide/GameGuideManage.h"
#include "shops/exchange/GameExchange.h"
#include "tutorial/LessonSteps.h"
#include "windows/Asking.h"
#include "windows/TabBar.h"
#include "world/registry/Windows.h"

// The exchange shop's lesson.

namespace nimbo::lessons {
namespace {

/// The exchange shop's tab and offer that its lesson exchanges.
constexpr int exchangeLessonTab = 4, exchangeLessonRow = 5;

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

}  // namespace

void addExchangeLessons(GameGuideManage& manager) {
    manager.addLesson(17, chain17());
}

}  // namespace nimbo::lessons
