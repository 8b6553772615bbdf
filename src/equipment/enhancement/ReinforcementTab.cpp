/*
 * Gives the tabs short ways through their host window to its work bench and to the tab on show,
 * and adds captioned buttons to an action panel.
 */
#include "equipment/enhancement/ReinforcementTab.h"

#include <array>

#include "equipment/enhancement/Reinforcement.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/CaptionedButton.h"

namespace nimbo {
namespace {

/// The backgrounds of the action buttons, by style.

}  // namespace

// Defined here because the header only declares Reinforcement, and the call needs the full class.
WorkBench& ReinforcementTab::bench() const {
    return host().bench();
}

bool ReinforcementTab::shown(ReinTab tab) const {
    return host().currentTab() == tab;
}

SkButton* ReinforcementTab::addActionButton(Node& actions, int tag, int caption, const ButtonLook& look, float x,
                                            float y, std::function<void()> onClick) {
    return actions.add(makeCaptionedButton(look, {.normal = npic(caption)}, std::move(onClick)),
                       {.at = {x, y}, .tag = tag});
}

}  // namespace nimbo
