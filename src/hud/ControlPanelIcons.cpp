/*
 * Fills the control panel's three icon panels and slides the panels between two modes. The panels
 * are looked up by tag at each call, so no pointer to one is kept. The make methods need their
 * panel in place and read counts and flags from context_; makeUpper also hands featureIcons() the
 * place of each slot, and updateUpper and upperSlot ask it for places by slot number. Icons are
 * tagged with their feature id, and the later lookups rely on that. Whether a feature is open is
 * also asked of featureIcons(), while guide() is given the boxes of certain icons.
 */
#include "hud/ControlPanelIcons.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/data/GameData.h"
#include "hud/ControlPanelParts.h"
#include "hud/FeatureIcons.h"
#include "hud/GameControlPanel.h"
#include "hud/GameControlPanelExt.h"
#include "hud/guide/GameGuideManage.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "world/MapInfo.h"

namespace nimbo {

using namespace controlPanel;
using Tag = GameControlPanel::Child;

// moveBy is relative, so a second start of the same slide would add to the first: {0, -100} twice
// would leave the panel 200 lower. The action tag prevents that, and a missing child is passed
// over.
void slideChild(Node& parent, int tag, Point by, int actionTag, float seconds) {
    if (Node* panel = parent.child(tag); panel && !panel->runsAction(actionTag))
        panel->run(act::moveBy(seconds, by), actionTag);
}

Node* ControlPanelIcons::upperPanel() const {
    return hud_.child(Tag::upperIconsTag);
}

Node* ControlPanelIcons::middlePanel() const {
    return hud_.child(Tag::middleIconsTag);
}

Node* ControlPanelIcons::lowerPanel() const {
    // The lower icons lie on the skill bar, so they move with it and need no slide of their own.
    Node* skillBar = hud_.child(Tag::skillBarTag);
    return skillBar ? skillBar->child(lowerIconsTag) : nullptr;
}

// The modes.

bool ControlPanelIcons::panelsMissing() const {
    for (int tag : {Tag::skillBarTag, Tag::padTag, Tag::upperIconsTag, Tag::middleIconsTag, Tag::chatTag}) {
        if (!hud_.child(tag)) return true;
    }
    return false;
}

// True only when all four run some action, whatever its tag; one at rest is enough for false. The
// children are used without a null check, so panelsMissing has to be asked first, as both slides
// do.
bool ControlPanelIcons::panelsMoving() const {
    for (int tag : {Tag::skillBarTag, Tag::padTag, Tag::upperIconsTag, Tag::chatTag}) {
        if (hud_.child(tag)->actionCount() == 0) return false;
    }
    return true;
}

// mode_ changes as the slides start, not when they end. The offsets are the exact opposites of
// those in showLowerIcons, so going out and back puts each panel where it was; a change to one
// needs the same change in the other.
void ControlPanelIcons::showSkillColumn(bool show) {
    if (panelsMissing() || panelsMoving()) return;
    const Mode wanted = show ? Mode::skills : Mode::icons;
    if (mode_ == wanted) return;
    slideChild(hud_, Tag::skillBarTag, {0, -100}, 1, slideSeconds);
    slideChild(hud_, Tag::upperIconsTag, {0, 100}, 1, slideSeconds);
    slideChild(hud_, Tag::middleIconsTag, {85, 0}, 1, slideSeconds);
    slideChild(hud_, Tag::padTag, {-50, 0}, 1, slideSeconds);
    slideChild(hud_, Tag::chatTag, {0, -55}, 1, slideSeconds);
    mode_ = wanted;
}

void ControlPanelIcons::showLowerIcons(bool show) {
    if (panelsMissing() || panelsMoving()) return;
    const Mode wanted = show ? Mode::skills : Mode::icons;
    if (mode_ == wanted) return;
    // The skill bar, the pad and the chat come back under tag 0 but left under tag 1, so
    // slideChild does not notice an outward slide on them. panelsMoving counts actions of any tag
    // and does.
    slideChild(hud_, Tag::skillBarTag, {0, 100}, 0, slideSeconds);
    slideChild(hud_, Tag::upperIconsTag, {0, -100}, 1, slideSeconds);
    slideChild(hud_, Tag::middleIconsTag, {-85, 0}, 1, slideSeconds);
    slideChild(hud_, Tag::padTag, {50, 0}, 0, slideSeconds);
    slideChild(hud_, Tag::chatTag, {0, 55}, 0, slideSeconds);
    mode_ = wanted;
}

void ControlPanelIcons::toggleMode() {
    // `show` picks the mode that is asked for, not the direction of the slide, so the calls pair
    // up this way: showLowerIcons(false) asks for icons and slides back, showSkillColumn(true)
    // asks for skills and slides away.
    if (mode_ != Mode::icons) {
        showLowerIcons(false);
    } else {
        showSkillColumn(true);
    }
}

// The More panel.

void ControlPanelIcons::showMore() {
    // An open panel is removed first, so that a second call does not leave two under one tag.
    hud_.removeTagged(Tag::moreTag);
    hud_.add(make<GameControlPanelExt>(lastUpperIndex_), {.z = Tag::moreTag, .tag = Tag::moreTag});
}

void ControlPanelIcons::closeMore() {
    hud_.removeTagged(Tag::moreTag);
}

// The feature icons.

void ControlPanelIcons::makeUpper() {
    Node* panel = upperPanel();
    if (!panel) return;
    const float top = upperPanelSize.height - 17;
    struct Upper {
        int8_t id;
        bool effect;
        int slot;
    };
    const std::array<Upper, 6> icons{{{feature::giftBox, true, 0},
                                      {feature::welfare, context_.checkInReady, 1},
                                      {feature::daily, false, 2},
                                      {feature::shoppingMall, false, 3},
                                      {feature::mail, context_.mailCount != 0, 4},
                                      {feature::more, false, 5}}};
    for (const Upper& upper : icons) {
        Node* icon = getSkButtonWithIcon(upper.id, priority::panel, upper.effect, iconEffect, false);
        if (!icon) continue;
        const Size own = icon->size();
        Point at;
        // The slots form two rows of three, 40 apart. With the panel 75 high the upper row is
        // centred at 58, and icons 34 wide have their centres at 17, 57 and 97.
        switch (upper.id) {
            case feature::giftBox: at = {17, top}; break;
            case feature::welfare: at = {own.width / 2 + 40, top}; break;
            case feature::daily: at = {own.width / 2 + 80, top}; break;
            case feature::shoppingMall: at = {own.width / 2, own.height / 2}; break;
            case feature::mail: at = {57, own.height / 2}; break;
            default: at = {own.width / 2 + 80, own.height / 2}; break;
        }
        panel->add(icon, {.at = at, .anchor = anchor::center, .z = upper.id, .tag = upper.id});
        // The places are recorded before updateUpper runs at the end, since that moves icons to
        // their places by slot number.
        featureIcons().setFunctionPosition(upper.slot, at);
        icon->setVisible(upper.id != feature::more && featureIcons().iconIsOpen(upper.id));
        if (upper.id == feature::daily) updateIconButtonWithNum(icon, context_.activityCount, true, false);
        if (upper.id == feature::mail) updateIconButtonWithNum(icon, context_.mailCount, true, true);
        if (upper.id == feature::more) {
            // The icon is looked up again when the callback runs, so nothing is stored if it has
            // gone by then.
            hud_.after(0, [this] {
                if (Node* more = this->icon(feature::more)) guide().store({moreSlots[0], moreSlots[1]}, guideBox(more));
            });
        }
    }
    // A countdown of -1 hides the gift and marks it closed in the table too. At 0 only the clock
    // is hidden, and a positive value shows it.
    if (Node* gift = panel->child(feature::giftBox); gift && context_.giftCountdown == -1) {
        gift->setVisible(false);
        featureIcons().addControlerIconItem({.iconId = feature::giftBox, .isOpen = false});
    }
    // The clock stands beside the gift's caption, left of the icon: the second row's first icon lies right under the
    // gift, too close for a clock between them, and the sky left of the panel is clear of the portrait's plate.
    StripLabel* clock = makeStripLabel(digitStrip(14), "00:00", 11);
    const Size clockSize = sizeOf(clock);
    const Rect gift = boundsOf(panel->child(feature::giftBox));
    constexpr float clockGap = 3;
    panel->add(clock, {.at = {gift.left() - clockGap - clockSize.width / 2, gift.bottom() + clockSize.height / 2},
                       .anchor = anchor::center,
                       .z = giftLabelTag,
                       .tag = giftLabelTag});
    showIf(clock, context_.giftCountdown > 0);
    updateUpper();
}

void ControlPanelIcons::updateUpper() {
    Node* panel = upperPanel();
    if (!panel) return;
    // Icons from index 6 on come from an earlier call. Removing them first lets each call start
    // from the icons that makeUpper made.
    for (int index = 6; index < GameControlPanelExt::upperListSize; ++index) panel->removeTagged(upperFeature(index));
    int placed = 0;
    int open = 0;
    // Index 0 is left out of both counts. `placed` counts the open features that already have an
    // icon here, `open` those with or without one.
    for (int index = 1; index < GameControlPanelExt::upperListSize; ++index) {
        const int id = upperFeature(index);
        const bool isOpen = featureIcons().iconIsOpen(id);
        if (Node* icon = panel->child(id)) {
            icon->setVisible(isOpen);
            if (isOpen) icon->setPosition(featureIcons().getFunctionPosXYPosition(placed++));
        }
        if (isOpen) ++open;
    }
    // With more than six open, the More icon needs a place and five are left; exactly six fit
    // without it. Say four of the indexes 1 to 5 are open and three later ones: `open` is 7 and
    // `limit` 5, so one icon is added and the other two are left to the More panel.
    const int limit = open > 6 ? 5 : (open == 6 ? 6 : 5);
    showIf(panel->child(feature::more), open > 6);
    if (placed >= limit) {
        // No later feature is added, so the More panel's list begins after index 5.
        lastUpperIndex_ = 5;
        return;
    }
    for (int index = 6; index < GameControlPanelExt::upperListSize && placed < limit; ++index) {
        const int id = upperFeature(index);
        if (!featureIcons().iconIsOpen(id)) continue;
        Node* icon = getSkButtonWithIcon(id, priority::panel, false, iconEffect, false);
        if (!icon) continue;
        panel->add(
            icon,
            {.at = featureIcons().getFunctionPosXYPosition(placed++), .anchor = anchor::center, .z = id, .tag = id});
        lastUpperIndex_ = index;
    }
}

void ControlPanelIcons::makeMiddle() {
    Node* panel = middlePanel();
    if (!panel) return;
    struct Middle {
        int8_t id;
        bool effect;
        int k;
    };
    const auto* player = GameData::getInstance().ownPlayer ? &*GameData::getInstance().ownPlayer : nullptr;
    for (const Middle& middle : {Middle{feature::rechargeGift, true, 3}, Middle{feature::vipRecharge, true, 3},
                                 Middle{feature::businessman, false, 7}, Middle{feature::hang, false, 5},
                                 Middle{feature::options, false, 1}}) {
        Node* icon = getSkButtonWithIcon(middle.id, priority::panel, middle.effect, iconEffect, false);
        if (!icon) continue;
        // `k` counts steps of 20 from the right edge: 1, 3, 5 and 7 give centres at 135, 95, 55
        // and 15. The two recharge icons can share 3 because firstTopUpDone shows one and hides
        // the other.
        panel->add(icon, {.at = {middlePanelSize.width - static_cast<float>(middle.k) * 40 / 2, 20},
                          .anchor = anchor::center,
                          .z = middle.id,
                          .tag = middle.id});
        bool shown = true;
        switch (middle.id) {
            case feature::rechargeGift: shown = !context_.firstTopUpDone; break;
            case feature::vipRecharge: shown = context_.firstTopUpDone; break;
            case feature::businessman:
                // The merchant needs the player's record and bit 16 of its actionStatus; without a
                // record the icon starts hidden.
                shown = context_.mapType <= maptype::mainCity && player && (player->actionStatus & (1 << 16));
                break;
            default: shown = !maptype::isEvent(context_.mapType); break;
        }
        icon->setVisible(shown);
        if (middle.id == feature::hang) {
            updateIconButtonWithNum(icon, context_.hangMachineCount, true, true);
            hud_.after(0, [this] { guide().store({hangSlot}, guideBox(this->icon(feature::hang))); });
        }
    }
}

void ControlPanelIcons::makeLower() {
    Node* panel = lowerPanel();
    if (!panel) return;
    for (const LowerIcon& lower : lowerIcons) {
        Node* icon = getSkButtonWithIcon(lower.id, priority::panel, false, lowerIconEffect, lower.id != feature::role);
        if (!icon) continue;
        // The foot of the icon lies 7 below the panel's edge. On a bar 300 wide the offsets -135
        // and 135 give 15 and 285.
        panel->add(icon, {.at = {panel->width() / 2 + lower.offset, icon->height() / 2 - 7},
                          .anchor = anchor::center,
                          .z = lower.id,
                          .tag = lower.id});
        if (lower.id == feature::skill && featureIcons().iconIsOpen(lower.id)) {
            updateIconButtonWithNum(icon, context_.skillCount, false, true);
        }
        // The id and the slots are copied into the callback, since the reference `lower` ends with
        // the loop. A feature with an empty slot list, such as the guild, stores nothing.
        hud_.after(0, [this, id = lower.id, slots = std::vector<int>(lower.slots)] {
            const Rect box = guideBox(this->icon(id));
            for (int slot : slots) guide().store({slot}, box);
        });
    }
}

void ControlPanelIcons::updateLower() {
    Node* panel = lowerPanel();
    if (!panel) return;
    for (const LowerIcon& lower : lowerIcons) {
        Node* icon = panel->child(lower.id);
        // Child 0 of an icon is its button. Closed features keep their place on the bar and are
        // disabled, whereas updateUpper hides them.
        if (auto* button = icon ? icon->childAs<SkButton>(0) : nullptr) {
            button->setDisable(!featureIcons().iconIsOpen(lower.id));
        }
    }
}

Node* ControlPanelIcons::icon(int id) const {
    for (Node* panel : {upperPanel(), middlePanel(), lowerPanel()}) {
        if (Node* icon = panel ? panel->child(id) : nullptr) return icon;
    }
    return nullptr;
}

void ControlPanelIcons::showCount(int8_t id, int count, bool showEffect, bool showCount) {
    // The count is clamped before it is narrowed: 200 becomes 127, where the bare cast would give
    // -56.
    updateIconButtonWithNum(icon(id), static_cast<int8_t>(std::clamp(count, -128, 127)), showEffect, showCount);
}

void ControlPanelIcons::showFirstTopUp(bool done) {
    // Recorded before the panel is looked for, so a middle panel filled later still starts with
    // the right recharge icon.
    context_.firstTopUpDone = done;
    Node* panel = middlePanel();
    if (!panel) return;
    showIf(panel->child(feature::rechargeGift), !done);
    showIf(panel->child(feature::vipRecharge), done);
}

Point ControlPanelIcons::upperSlot(int slot) const {
    Node* panel = upperPanel();
    return panel ? panel->toWorld(featureIcons().getFunctionPosXYPosition(slot)) : Point{};
}

void ControlPanelIcons::flash(int8_t id) {
    if (id > feature::soulStar) return;
    Node* panel = nullptr;
    // The ranges depend on the numeric order of the feature ids, so a new id between these bounds
    // falls to that panel. The lower test comes second and wins if both match.
    if (id == feature::wings || (id >= feature::welfare && id <= feature::soulStar)) panel = upperPanel();
    if ((id >= feature::skill && id <= feature::social) || id == feature::gemstone) panel = lowerPanel();
    Node* icon = panel ? panel->child(id) : nullptr;
    // Child 1 is the effect; an icon that has none is left alone.
    if (Node* effect = icon ? icon->child(1) : nullptr) {
        effect->run(act::sequence({act::show(), act::wait(2.0f), act::hide()}));
    }
}

void ControlPanelIcons::showMerchant(bool show) {
    Node* panel = middlePanel();
    // Asking for the merchant on a map of type firstInstance or above hides the icon instead.
    showIf(panel ? panel->child(feature::businessman) : nullptr, show && context_.mapType < maptype::firstInstance);
}

}  // namespace nimbo
