#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "windows/WindowTab.h"

namespace nimbo {

class Node;
class Reinforcement;
class SkButton;
struct ButtonLook;
class WorkBench;
struct CharmGoods;

/// The tabs of the enhancement window, in the order of its bar.
enum class ReinTab { intensify, refine, compound, sophistication, inherit, deity };
inline constexpr int reinTabCount = 6;

/// One tab of the enhancement window. The window keeps the equipment lists, the chosen pieces and the work cells that
/// all tabs share; a tab builds its work and action panels each time it is shown, asks for its list (`request`) and
/// for the detail of a chosen piece, and handles its replies from its construction on. A reply that comes for a tab
/// no longer shown draws nothing.
class ReinforcementTab : public WindowTab<Reinforcement, ReinTab> {
public:
    using WindowTab::WindowTab;

    /// Into the tab's node, whose work panel and action panel the window has just made.
    virtual void build(Node& work, Node& actions) = 0;
    /// Nothing for a tab that needs no detail.
    virtual void requestDetail(const CharmGoods& piece) = 0;
    /// A description line of the work panel, in the tab's own words.
    virtual void setBatchRenderDescription(int64_t /*value*/, int /*line*/) {}
    /// The choice has gone: the lines that spoke of it say nothing.
    virtual void clearDescription() {}
    /// Whether the switch of the tab's work panel is on; a tab without one has it off.
    virtual bool switchOn() const { return false; }

protected:
    Reinforcement& window() const { return host(); }
    WorkBench& bench() const;
    /// Whether that tab is the one shown: the compound tab serves the deity tab too.
    bool shown(ReinTab tab) const;
    /// One of the action panel's buttons: a caption on the background of a style (0, 1 or 2).
    SkButton* addActionButton(Node& actions, int tag, int caption, const ButtonLook& look, float x, float y,
                              std::function<void()> onClick);
};

}  // namespace nimbo
