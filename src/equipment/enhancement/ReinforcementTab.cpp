#include "equipment/enhancement/ReinforcementTab.h"

#include <array>

#include "equipment/enhancement/Reinforcement.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

/// The backgrounds of the action buttons, by style.
constexpr std::array<int, 3> actionBackgrounds{1151, 1149, 1145};

}  // namespace

bool ReinforcementTab::shown(ReinTab tab) const {
    return window_.curType() == tab;
}

void ReinforcementTab::onReply(int16_t messageId, std::function<void(BuffPacket&)> handler) {
    awaitReply(window_, messageId, std::move(handler));
}

SkButton* ReinforcementTab::addActionButton(Node& actions, int tag, int caption, int style, float x, float y,
                                            std::function<void()> onClick) {
    const int background = actionBackgrounds.at(static_cast<size_t>(style));
    return actions.add(getButton({.normal = npic(background),
                                  .pressed = npic(background + 1),
                                  .caption = npic(caption),
                                  .onClick = std::move(onClick)}),
                       {.at = {x, y}, .tag = tag});
}

}  // namespace nimbo
