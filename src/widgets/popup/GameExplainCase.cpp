/*
 * Builds a panel from a section, a scrolling stack of paragraphs and a close button. The section
 * has to be added before makeFrameCell runs, since that method finds it by tag and takes its width
 * for the text. The panel does not close itself: a click on the button is only passed on to the
 * delegate.
 */
#include "widgets/popup/GameExplainCase.h"

#include "engine/controls/ScrollView.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"

namespace nimbo {
namespace {

constexpr float viewHeight = 230;

}  // namespace

GameExplainCase::GameExplainCase(int touchPriority, Rect area) {
    if (area.size != Size{}) {
        setSize(area.size);
        setPosition(area.origin);
    }
    listenForTouches({.priority = touchPriority});
}

void GameExplainCase::addSection(Node& section) {
    add(&section, {.at = size().center() + position(), .anchor = anchor::center, .tag = sectionTag});
}

void GameExplainCase::setSecTextRop(std::string_view title, std::string_view pictureName) {
    setSecTextRop(title, getSprite(pictureName));
}

void GameExplainCase::setSecTextRop(std::string_view title, Node* section) {
    if (!section) return;
    addSection(*section);
    SkLabelExtShadow* label = getLabelExt(title, 16);
    section->add(label, {.at = {section->width() / 2, section->height() - label->height()}});
}

void GameExplainCase::setSecTitlePicture(std::string_view titleName, Node* section) {
    if (!section) return;
    addSection(*section);
    // The banner's bottom edge lies 4 points below the section's top, so the rest of it stands out
    // above.
    section->add(getCaptionedSprite("menu/menu20", titleName),
                 {.at = {section->width() / 2, section->height() - 4}, .anchor = anchor::bottom});
}

void GameExplainCase::setSecTextMoveArea(Size area) {
    addScrollArea(area, nullptr);
}

void GameExplainCase::addScrollArea(Size area, Node* content) {
    auto* view = make<ScrollView>(area, ScrollDirection::vertical, content);
    view->setTouchPriority(touchRule().priority);
    view->scrollToTop();
    // Half the difference in size centres the view: a panel 400 wide and an area of 300 give an x
    // of 50.
    add(view, {.at = size().center() - area.center(), .tag = paragraphsTag});
}

Node* GameExplainCase::stackParagraphs(float width) const {
    auto* stack = make<Node>();
    const RichTextStyle style{.size = 14, .wrap = {width - 2 * intervalHead - 7, 0}};
    float y = 0;
    // The stack is built from the bottom, as y grows upwards: the last paragraph goes in at 0 and
    // the first ends on top.
    for (auto cell = cells_.rbegin(); cell != cells_.rend(); ++cell) {
        const Node* label = stack->add(getRichLabel(cell->text, style), {.at = {intervalHead, y}, .tag = cell->tag});
        y += label->height() + interval;
    }
    stack->setSize({width, y});
    return stack;
}

void GameExplainCase::makeFrameCell() {
    const Node* section = child(sectionTag);
    // Without a section there is no width to wrap the text to, so nothing is added, not even the
    // close button.
    if (!section) return;
    addScrollArea({section->width(), viewHeight}, stackParagraphs(section->width()));
    add(getButton({.normal = npic(1055),
                   .pressed = npic(1056),
                   .priority = touchRule().priority,
                   .onClick = [this] { onCloseCallback(); }}),
        {.at = size().center() + section->size().center(), .tag = closeTag});
}

void GameExplainCase::onCloseCallback() {
    if (explainCaseDelegate) explainCaseDelegate->notifyInputInvalid(*this);
}

}  // namespace nimbo
