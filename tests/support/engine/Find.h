#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"

// Each of these looks at `root` and below, by default the whole scene, in drawing order, and skips what is hidden.
// Where one node is wanted it is the last: the one on top.

namespace nimbo {

std::vector<Node*> shownNodes(Node* root = stage().scene());

template <class T>
std::vector<T*> findAll(Node* root = stage().scene()) {
    std::vector<T*> found;
    for (Node* node : shownNodes(root)) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

template <class T>
T* findNode(Node* root = stage().scene()) {
    const auto found = findAll<T>(root);
    return found.empty() ? nullptr : found.back();
}

/// The nearest `T` at or above the node: from a caption to its button.
template <class T>
T* enclosing(Node* node) {
    while (node && !dynamic_cast<T*>(node)) node = node->parent();
    return dynamic_cast<T*>(node);
}

/// The texts of the labels, one by one and joined.
std::vector<std::string> shownTexts(Node* root = stage().scene());
std::string textOf(Node* root);
/// The label that reads exactly so; failing that the smallest subtree that contains the text, as rich text is made of
/// many labels. Null when there is none.
Node* findText(std::string_view text, Node* root = stage().scene());
/// `EXPECT_TRUE(showsText("..."))` lists what is shown instead when it fails.
testing::AssertionResult showsText(std::string_view text, Node* root = stage().scene());

/// A picture is named by its frame or its file, with or without folders, "@2x" and extension: "menu17" finds
/// "menu/menu17@2x.png".
std::vector<Sprite*> findSprites(std::string_view picture, Node* root = stage().scene());
Sprite* findSprite(std::string_view picture, Node* root = stage().scene());
/// Nine-slices and progress sprites count too.
testing::AssertionResult showsPicture(std::string_view picture, Node* root = stage().scene());
/// Any picture of that folder of the pack: "props" for goods, "portrait" for faces.
testing::AssertionResult showsPictureFrom(std::string_view folder, Node* root = stage().scene());
/// The pictures shown there, each once, by frame name or else by file: a figure's parts, whatever frame of its
/// animation it stands in.
std::set<std::string> picturesIn(Node* root);
/// How full the bar shown there is, in whole percent of its length; -1 when no bar is shown.
int shownFill(Node* root);

/// What the player sees there, one line for each text, picture and gauge shown, with where it stands (an actor's
/// animation only by its sheet, as it moves from frame to frame): two sights that are equal show the same.
std::vector<std::string> sightOf(Node* root = stage().scene());
/// What went ("- ...") and what came ("+ ...") from one sight to the next. After a reply that should change nothing,
/// `EXPECT_THAT(sightChanges(before, sightOf(window)), IsEmpty())` tells what changed when it fails.
std::vector<std::string> sightChanges(const std::vector<std::string>& before, const std::vector<std::string>& after);

/// What of the node the screen shows: its box cut by every clipping ancestor.
Rect shownPart(const Node& node);

}  // namespace nimbo
