/*
 * Shows a non-player character with its name above it and a two-part mark that depends on its
 * state. The constructor uses the same update as later state changes. Each update drops the old
 * mark and builds a new one from a table indexed by the state, carrying over only whether the old
 * one was bobbing.
 */
#include "world/actors/GameNpc.h"

#include <fmt/format.h>

#include "core/util/Lookup.h"
#include "widgets/Pictures.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

struct Mark {
    int front;
    int back;
    bool startsBobbing;  ///< When it replaces a still mark, or none.
    bool keepsBobbing;   ///< When it replaces a bobbing one.
};

/// By state.
constexpr std::array<Mark, 6> marks{{
    {1282, 1279, true, false},
    {1284, 1280, false, true},
    {1281, 1278, true, true},
    {1281, 1278, true, true},
    {1283, 1280, false, false},
    {1282, 1279, false, false},
}};

constexpr int backTag = 0, frontTag = 1;
constexpr int bobbingTag = 1000;
constexpr float markY = 70;

void runNpcStatusAction(const Node& marker, float seconds) {
    const Action rise = act::moveBy(seconds, {0, 4});
    const Action grow = act::scaleBy(seconds, 1.2f);
    // The second half undoes the first, so the loop does not drift; at 0.2 seconds a step, one
    // round takes 0.8.
    const Action bob = act::forEver(act::sequence({rise, grow, grow.reversed(), rise.reversed()}));
    for (Node* picture : marker.children()) picture->run(bob, bobbingTag);
}

}  // namespace

GameNpc::GameNpc(std::string_view model, std::string_view prefix, std::string_view name, Size npcSize, int32_t assMapID,
                 int states)
    : GameAction(model), npcSize(npcSize), assMapID(assMapID) {
    actionName = name;
    actionType = ActorKind::npc;
    disposable = true;
    if (frameNode()) {
        add(getRichLabel(fmt::format("{}{}", prefix, name), {.color = {255, 128, 0}, .outline = {76, 17, 79}}),
            {.at = {width() / 2, height() + 5}, .anchor = anchor::bottom, .z = nameTag, .tag = nameTag});
    }
    updateNpcStatus(states);
    setDirection(Direction::right);
}

void GameNpc::updateNpcStatus(int newStates) {
    states = newStates;
    Node* old = child(markerTag);
    // Must be read before the old mark is removed. Both pictures bob together, so the back one
    // answers for the pair.
    const bool wasBobbing = old && old->child(backTag)->runsAction(bobbingTag);
    remove(old);

    const Mark* mark = findAt(marks, states);
    if (!mark) return;
    Sprite* back = getSprite(pic(mark->back));
    Sprite* front = getSprite(pic(mark->front));
    if (!back || !front) return;

    // Half the height is added to a centred anchor, so the mark's lower edge stays at 70 whatever
    // the picture's size.
    Node* marker = add(
        make<Node>(),
        {.at = {width() / 2, back->height() / 2 + markY}, .anchor = anchor::center, .z = markerTag, .tag = markerTag});
    marker->setSize(back->size());
    marker->add(back, {.at = back->size().center(), .z = backTag, .tag = backTag});
    marker->add(front, {.at = back->size().center(), .z = frontTag, .tag = frontTag});
    // State 0 bobs after a still mark or none, but not after a bobbing one; state 1 bobs only
    // after a bobbing one.
    if (wasBobbing ? mark->keepsBobbing : mark->startsBobbing) runNpcStatusAction(*marker, 0.2f);
}

}  // namespace nimbo
