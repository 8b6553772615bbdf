/*
 * Sets up a monster on top of the shared actor and gives it a speech bubble and a hit display. The
 * bubble is made at the first shout and hidden, not removed, when its time is up, so later shouts
 * refill it and fit it to the new text.
 */
#include "world/actors/GameMonster.h"

#include "engine/draw/NineSlice.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr int backdropTag = 0, textTag = 1;
constexpr float shoutSeconds = 2;

}  // namespace

GameMonster::GameMonster(std::string_view model, std::string_view name, int height)
    : GameAction(model), monsterHeight(height) {
    actionName = name;
    actionType = ActorKind::monster;
    disposable = true;
}

void GameMonster::drawShout(std::string_view text) {
    Node* bubble = child(shoutTag);
    if (!bubble) {
        bubble = add(make<Node>(),
                     {.at = {width() / 2, monsterHeight}, .anchor = anchor::bottom, .z = shoutTag, .tag = shoutTag});
        bubble->add(NineSlice::fromFile(HD_PNG(pic(1276))), {.z = backdropTag, .tag = backdropTag});
        bubble->add(getRichLabel("", {.size = 10, .wrap = {50, 0}}),
                    {.anchor = anchor::center, .z = textTag, .tag = textTag});
    }

    // The text goes in before anything is measured, as the bubble's size and the positions follow
    // from the label: one 24 high gives a bubble 30 high.
    auto* label = bubble->childAs<SkLabelExtHTML>(textTag);
    label->setString(text);
    bubble->setSize({label->width(), label->height() + 6});
    label->setPosition(bubble->size().center() + Point{1, 3});
    if (Node* backdrop = bubble->child(backdropTag)) {
        // Only the height follows the text; the width stays that of the picture.
        backdrop->setSize({backdrop->width(), bubble->height()});
        backdrop->setPosition(bubble->size().center());
    }
    bubble->setVisible(true);
    bubble->run(act::sequence({act::wait(shoutSeconds), act::hide()}));
}

void GameMonster::delHp(int kind, int32_t value) {
    takeHit({kind, value}, digitStrip(8));
}

}  // namespace nimbo
