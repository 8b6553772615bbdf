#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace nimbo {

class GameExplainCase;

struct GameSecTextCell {
    int tag = 0;       ///< Given to the paragraph's label.
    std::string text;  ///< Mark-up.
};

class GameExplainCaseDelegate {
public:
    /// The close button was pressed; the panel does not remove itself.
    virtual void notifyInputInvalid(GameExplainCase&) {}

protected:
    ~GameExplainCaseDelegate() = default;
};

/// A modal panel of scrolling paragraphs over a titled frame, such as the server's announcement. Give it a section,
/// then the paragraphs, then call `makeFrameCell`.
class GameExplainCase : public Layer {
public:
    static constexpr int sectionTag = 1, paragraphsTag = 2, closeTag = 3;

    /// An area without size stands for the whole window.
    explicit GameExplainCase(int touchPriority, Rect area = {});

    /// The section is the named picture or a ready node, with the title written at its top. Null adds nothing.
    void setSecTextRop(std::string_view title, std::string_view pictureName);
    void setSecTextRop(std::string_view title, Node* section);
    /// The same with a picture for a title, on a plate above the section.
    void setSecTitlePicture(std::string_view titleName, Node* section);

    void addToSecTextVtr(GameSecTextCell paragraph) { cells_.push_back(std::move(paragraph)); }
    /// Adds an empty scrolling area in place of the paragraphs.
    void setSecTextMoveArea(Size area);
    /// Builds the paragraphs and the close button; nothing without a section.
    void makeFrameCell();

    bool touchBegan(const Touch&) override { return true; }

    GameExplainCaseDelegate* explainCaseDelegate = nullptr;
    float interval = 10;      ///< Between paragraphs.
    float intervalHead = 10;  ///< Their left margin.

private:
    void addSection(Node& section);
    void addScrollArea(Size area, Node* content);
    Node* stackParagraphs(float width) const;
    void onCloseCallback();

    std::vector<GameSecTextCell> cells_;
};

}  // namespace nimbo
