/*
 * Walks a scene in drawing order and tells what is on screen: which labels, pictures and gauges
 * show, where they stand and what changed between two looks. The walk starts in shownNodes, which
 * gathers nodes through collect; findAll filters that list by type, and the text and picture
 * searches build on one or the other. The list runs from back to front, so a search for one node
 * looks from its end. Nothing is cached: each call sees the scene as it is then, and the nodes
 * returned point into it.
 */
#include "support/engine/Find.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/draw/NineSlice.h"
#include "engine/draw/ProgressSprite.h"
#include "engine/text/TextLabel.h"

namespace nimbo {
namespace {

// A hidden node takes its whole subtree with it. Children with a negative z are drawn behind their
// parent, so they come before it in the list; this counts on children() being sorted by z. With
// children at -1, 0 and 2 the order is child -1, the node, child 0, child 2.
void collect(Node& node, std::vector<Node*>& nodes) {
    if (!node.visible()) return;
    const auto& children = node.children();
    const auto inFront = std::ranges::find_if(children, [](const Node* child) { return child->z() >= 0; });
    std::for_each(children.begin(), inFront, [&](Node* child) { collect(*child, nodes); });
    nodes.push_back(&node);
    std::for_each(inFront, children.end(), [&](Node* child) { collect(*child, nodes); });
}

// Goes down as long as a single child still holds the whole text, trying the last child first.
// With labels "Buy " and "now" in one row, "now" leads to the second label, but "Buy now" is whole
// in neither, so the row itself is returned.
Node* smallestContaining(std::string_view text, Node* node) {
    if (textOf(node).find(text) == std::string::npos) return nullptr;
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child) {
        if (Node* found = smallestContaining(text, *child)) return found;
    }
    return node;
}

std::string stemOf(std::string_view name) {
    for (const std::string_view suffix : {".png", ".jpg", "@2x"}) {
        if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    }
    return "/" + std::string(name);
}

bool isOf(const SpriteFrame& frame, std::string_view picture) {
    const std::string wanted = stemOf(picture);
    return stemOf(frame.name).ends_with(wanted) || (frame.texture && stemOf(frame.texture->file()).ends_with(wanted));
}

// The pointer leads into the node, so it must not outlive it. Null means that the node is none of
// these three kinds.
const SpriteFrame* frameOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return &sprite->frame();
    if (const auto* panel = dynamic_cast<const NineSlice*>(node)) return &panel->frame();
    if (const auto* gauge = dynamic_cast<const ProgressSprite*>(node)) return &gauge->frame();
    return nullptr;
}

}  // namespace

// The root is asked for shown(), the nodes below it for visible() as collect reaches them. A null
// root gives an empty list, which the searches report as nothing found.
std::vector<Node*> shownNodes(Node* root) {
    std::vector<Node*> nodes;
    if (root && root->shown()) collect(*root, nodes);
    return nodes;
}

std::vector<std::string> shownTexts(Node* root) {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>(root)) {
        if (!label->text().empty()) texts.push_back(label->text());
    }
    return texts;
}

std::string textOf(Node* root) {
    std::string joined;
    for (const auto& text : shownTexts(root)) joined += text;
    return joined;
}

Node* findText(std::string_view text, Node* root) {
    const auto labels = findAll<Label>(root);
    // Searched from the back, so of several equal labels the one on top wins. An exact label is
    // also preferred to a longer text drawn above it.
    const auto exact =
        std::find_if(labels.rbegin(), labels.rend(), [&](Label* label) { return label->text() == text; });
    if (exact != labels.rend()) return *exact;
    return root ? smallestContaining(text, root) : nullptr;
}

testing::AssertionResult showsText(std::string_view text, Node* root) {
    if (findText(text, root)) return testing::AssertionSuccess() << '"' << text << "\" is shown";
    return testing::AssertionFailure() << fmt::format("no \"{}\" in: {}", text, fmt::join(shownTexts(root), " | "));
}

std::vector<Sprite*> findSprites(std::string_view picture, Node* root) {
    auto sprites = findAll<Sprite>(root);
    std::erase_if(sprites, [&](const Sprite* sprite) { return !isOf(sprite->frame(), picture); });
    return sprites;
}

Sprite* findSprite(std::string_view picture, Node* root) {
    const auto sprites = findSprites(picture, root);
    return sprites.empty() ? nullptr : sprites.back();
}

testing::AssertionResult showsPicture(std::string_view picture, Node* root) {
    // A set, so that a failure names each picture once, in sorted order.
    std::set<std::string> others;
    for (const Node* node : shownNodes(root)) {
        const SpriteFrame* frame = frameOf(node);
        if (!frame || !frame->texture) continue;
        if (isOf(*frame, picture)) return testing::AssertionSuccess() << picture << " is shown";
        others.insert(frame->name.empty() ? frame->texture->file() : std::string(frame->name));
    }
    return testing::AssertionFailure() << fmt::format("no {} among: {}", picture, fmt::join(others, ", "));
}

testing::AssertionResult showsPictureFrom(std::string_view folder, Node* root) {
    const std::string wanted = "/" + std::string(folder) + "/";
    std::set<std::string> others;
    for (const Node* node : shownNodes(root)) {
        const SpriteFrame* frame = frameOf(node);
        if (!frame || !frame->texture) continue;
        const std::string name = frame->name.empty() ? frame->texture->file() : std::string(frame->name);
        // The slash in front lets a name that begins with the folder match: "props/apple.png" is
        // searched as "/props/apple.png" for "/props/". A folder called "oldprops" does not match.
        if (("/" + name).find(wanted) != std::string::npos ||
            frame->texture->file().find(wanted) != std::string::npos) {
            return testing::AssertionSuccess() << name << " is shown";
        }
        others.insert(name);
    }
    return testing::AssertionFailure() << fmt::format("nothing of {} among: {}", folder, fmt::join(others, ", "));
}

std::set<std::string> picturesIn(Node* root) {
    std::set<std::string> pictures;
    for (const Node* node : shownNodes(root)) {
        const SpriteFrame* frame = frameOf(node);
        if (frame && frame->texture)
            pictures.insert(frame->name.empty() ? frame->texture->file() : std::string(frame->name));
    }
    return pictures;
}

// Of several bars the one on top counts. The percentage is rounded, so 49.6 gives 50.
int shownFill(Node* root) {
    const auto* bar = findNode<ProgressSprite>(root);
    return bar ? static_cast<int>(std::lround(bar->percent())) : -1;
}

std::vector<std::string> sightOf(Node* root) {
    std::vector<std::string> sight;
    for (Node* node : shownNodes(root)) {
        // Boxes and percentages are printed as whole numbers, so a drift that rounds to the same
        // numbers does not count as a change.
        const Rect box = node->worldBounds();
        const std::string at =
            fmt::format("at {:.0f},{:.0f} {:.0f}x{:.0f}", box.origin.x, box.origin.y, box.size.width, box.size.height);
        if (const auto* label = dynamic_cast<const Label*>(node); label && !label->text().empty()) {
            sight.push_back(fmt::format("\"{}\" {}", label->text(), at));
        }
        if (const SpriteFrame* frame = frameOf(node); frame && frame->texture) {
            // A frame without a name is cut from an actor's sheet, whose box moves with each frame of its animation.
            if (frame->name.empty()) {
                sight.push_back(frame->texture->file());
                continue;
            }
            std::string line = fmt::format("{} {}", frame->name, at);
            if (const auto* gauge = dynamic_cast<const ProgressSprite*>(node)) {
                line += fmt::format(" {:.0f}%", gauge->percent());
            }
            sight.push_back(std::move(line));
        }
    }
    return sight;
}

// A multiset keeps count of equal lines. From a, b, b to b, c the result is "+ c", "- a", "- b":
// one b is matched and the other went. What came follows the order of the new sight, what went is
// sorted, and a mere change of order is not reported.
std::vector<std::string> sightChanges(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::multiset<std::string> went(before.begin(), before.end());
    std::vector<std::string> changes;
    for (const std::string& line : after) {
        if (const auto found = went.find(line); found != went.end()) {
            // Erasing by iterator takes out one copy; erasing by value would drop all equal lines
            // and hide a lost duplicate.
            went.erase(found);
        } else {
            changes.push_back("+ " + line);
        }
    }
    for (const std::string& line : went) changes.push_back("- " + line);
    return changes;
}

// Starts at the parent, so the node's own clip area does not cut its box. Visibility is not looked
// at.
Rect shownPart(const Node& node) {
    Rect shown = node.worldBounds();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const std::optional<Rect> area = above->clipArea()) shown = shown.intersection(*area);
    }
    return shown;
}

}  // namespace nimbo
