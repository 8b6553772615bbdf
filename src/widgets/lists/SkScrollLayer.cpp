/*
 * Slides a strip of pages under a finger and settles it on one of them, with a grid of buttons per
 * page as a special case. The pages keep their places on strip_, and a slide moves only the strip.
 * A touch halts a running slide, drags the strip once it has gone far enough, and on release goes
 * through moveToPage, whose closing call to moveToPageEnded updates currentScreen_. The grid layer
 * builds its pages with makeButton and wraps its press and selection handling around the same
 * touch methods.
 */
#include "widgets/lists/SkScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Renderer.h"
#include "engine/input/TouchDispatcher.h"
#include "widgets/Notify.h"
#include "widgets/SkButton.h"

namespace nimbo {
namespace {

constexpr float glideTime = 0.3f;
constexpr float dotSize = 4, dotGap = 6;

}  // namespace

SkScrollLayer::SkScrollLayer(Size pageSize, std::vector<Node*> pages, float pagesOffset, Point origin,
                             SkScrollLayerType type, int touchPriority)
    : strip_(add(make<Node>())), pagesOffset_(pagesOffset), origin_(origin), type_(type) {
    setSize(pageSize);
    for (Node* page : pages) addPage(page);
    listenForTouches({.priority = touchPriority, .swallows = false});
}

float SkScrollLayer::pageLength() const {
    // A row 320 wide with an offset of 20 puts its pages at 0, 340 and 680.
    return (type_ == SkScrollLayerType::row ? width() : height()) + pagesOffset_;
}

Node* SkScrollLayer::page(int index) const {
    return index >= 0 && index < getTotalScreens() ? pages_[index].get() : nullptr;
}

void SkScrollLayer::addPage(Node* page, int index) {
    if (!page) return;
    // An index outside the list appends, so a negative one means the end.
    if (index < 0 || index > getTotalScreens()) index = getTotalScreens();
    pages_.emplace(pages_.begin() + index, strip_->add(page));
    updatePages();
}

void SkScrollLayer::removePage(Node* page) {
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    if (found != pages_.end()) removePageWithNumber(static_cast<int>(found - pages_.begin()));
}

void SkScrollLayer::removePageWithNumber(int index) {
    if (!page(index)) return;
    pages_[index]->detach();
    pages_.erase(pages_.begin() + index);
    // Removing the last of three pages while it is current makes page 1 current; selectPage then
    // moves the strip there without a report.
    currentScreen_ = std::clamp(currentScreen_, 0, std::max(getTotalScreens() - 1, 0));
    updatePages();
    selectPage(currentScreen_);
}

void SkScrollLayer::replacePage(Node* replacement, int index) {
    if (!replacement || !page(index)) return;
    pages_[index]->detach();
    pages_[index] = strip_->add(replacement);
    updatePages();
}

void SkScrollLayer::updatePages() {
    for (int index = 0; index < getTotalScreens(); ++index) {
        const float at = static_cast<float>(index) * pageLength();
        place(pages_[index], {.at = type_ == SkScrollLayerType::row ? origin_ + Point{at, 0} : origin_ - Point{0, at}});
    }
}

int SkScrollLayer::pageNumberForPosition(float offset) const {
    // An offset of -500 with pages of 320 gives 1.56 and so page 2; past either end the result is
    // clamped.
    const int nearest = static_cast<int>(std::lround(-offset / pageLength()));
    return std::clamp(nearest, 0, std::max(getTotalScreens() - 1, 0));
}

Point SkScrollLayer::positionForPageWithNumber(int index) const {
    const float at = static_cast<float>(index) * pageLength();
    // The reverse of the page's own place in updatePages: the pages of a column go down, so the
    // strip goes up.
    return type_ == SkScrollLayerType::row ? Point{-at, 0} : Point{0, at};
}

void SkScrollLayer::moveToPage(int index) {
    if (index < 0 || index >= getTotalScreens()) return;
    // This also drops the pending call of an earlier slide, which then leaves currentScreen_ as it
    // was.
    strip_->stopActions();
    strip_->run(act::sequence({act::moveTo(glideTime, positionForPageWithNumber(index)),
                               act::call([this, index] { moveToPageEnded(index); })}));
}

void SkScrollLayer::moveToPageEnded(int index) {
    if (std::exchange(currentScreen_, index) == index || !onPageChanged) return;
    // The others are hidden only when the page has changed and a handler is set, and before that
    // handler runs.
    for (int other = 0; other < getTotalScreens(); ++other) pages_[other]->setVisible(other == index);
    onPageChanged(index);
}

void SkScrollLayer::selectPage(int index) {
    if (index < 0 || index >= getTotalScreens()) return;
    strip_->stopActions();
    strip_->setPosition(positionForPageWithNumber(index));
    currentScreen_ = index;
}

bool SkScrollLayer::touchBegan(const Touch& touch) {
    if (!scrollEnable || pages_.empty() || !shown()) return false;
    if (!worldBounds().contains(touch.location) || clippedAt(touch.location)) return false;
    if (mayTouch && !mayTouch(touch)) return false;
    strip_->stopActions();
    startAlong_ = along(touch.location);
    sliding_ = false;
    return true;
}

void SkScrollLayer::touchMoved(const Touch& touch) {
    const float moved = along(touch.location) - startAlong_;
    if (!sliding_ && std::abs(moved) >= minimumTouchLengthToSlide) {
        sliding_ = true;
        // moveToPageEnded may have hidden the neighbours, which can now come into view.
        for (const auto& page : pages_) page->setVisible(true);
        if (stealTouches) touchDispatcher().cancel(touch.finger, this);
    }
    if (!sliding_) return;
    const Point way = type_ == SkScrollLayerType::row ? Point{touch.delta().x, 0} : Point{0, touch.delta().y};
    strip_->setPosition(strip_->position() + way);
}

void SkScrollLayer::touchEnded(const Touch& touch) {
    if (!std::exchange(sliding_, false)) {
        tapped(touch);
        // Needed even for a mere tap, because touchBegan may have halted the strip between two
        // pages.
        return moveToPage(currentScreen_);
    }
    const float moved = along(touch.location) - startAlong_;
    if (std::abs(moved) < minimumTouchLengthToChangePage) return moveToPage(currentScreen_);
    int page = pageNumberForPosition(along(strip_->position()));
    // A drag long enough to change the page but shorter than half of one still rounds to the
    // current page: from page 0, -120 of 320 rounds to 0, and the negative sign makes it 1.
    if (page == currentScreen_) page += moved < 0 ? 1 : -1;
    moveToPage(std::clamp(page, 0, getTotalScreens() - 1));
}

void SkScrollLayer::touchCancelled(const Touch&) {
    sliding_ = false;
    moveToPage(currentScreen_);
}

void SkScrollLayer::draw(Renderer& renderer, const Transform& toWorld) {
    if (!showPagesIndicator || getTotalScreens() < 2) return;
    // Three dots take 3 * 10 - 6 = 24 points, so on a width of 320 they start at 148, 158 and 168.
    const float row = static_cast<float>(getTotalScreens()) * (dotSize + dotGap) - dotGap;
    for (int index = 0; index < getTotalScreens(); ++index) {
        const Point at{(width() - row) / 2 + static_cast<float>(index) * (dotSize + dotGap), dotGap};
        const Rgba dot = index == currentScreen_ ? Rgba{255, 255, 255, 230} : Rgba{128, 128, 128, 160};
        renderer.fill(Rect{at, {dotSize, dotSize}}, toWorld, dot);
    }
}

SkMultiGrid* SkMultiGrid::multiGrid(Size size, int rows, int cols) {
    // addItems divides by the number of columns, so a grid without cells is refused here.
    return rows >= 1 && cols >= 1 ? make<SkMultiGrid>(size, rows, cols) : nullptr;
}

SkMultiGrid::SkMultiGrid(Size size, int rows, int cols) : rows_(rows), cols_(cols) {
    setSize(size);
}

void SkMultiGrid::addItems(const std::vector<Node*>& items) {
    for (Node* item : items) {
        // Null leaves its cell empty but uses up a number, so each tag stays equal to the position
        // of its cell.
        if (!item) {
            ++itemCount_;
            continue;
        }
        if (itemSize == Size{}) itemSize = item->size();
        // One itemSize serves for all cells. Three columns of 80 in a width of 300 leave gaps of
        // 15, and column 1 is centred at 15 + 95 + 40 = 150.
        const float gapX = (width() - static_cast<float>(cols_) * itemSize.width) / static_cast<float>(cols_ + 1);
        const float gapY = (height() - static_cast<float>(rows_) * itemSize.height) / static_cast<float>(rows_ + 1);
        const auto column = static_cast<float>(itemCount_ % cols_), row = static_cast<float>(itemCount_ / cols_);
        const Point centre{gapX + column * (itemSize.width + gapX) + itemSize.width / 2,
                           height() - (gapY + row * (itemSize.height + gapY) + itemSize.height / 2)};
        add(item, {.at = centre, .anchor = anchor::center, .tag = itemCount_++});
    }
}

SkMultiGridScrollLayer::SkMultiGridScrollLayer(MultiGridOptions options)
    : SkScrollLayer(options.size, {}, 0, {}, options.type, options.priority), options_(std::move(options)) {
    // AddGridPage counts the pages up again, so the wanted number is taken out first; makeButton
    // is then given pages 0, 1, 2 and so on.
    const int pages = std::exchange(options_.pages, 0);
    for (int page = 0; page < pages; ++page) AddGridPage();
    setPageDefaultSelected();
}

SkMultiGrid* SkMultiGridScrollLayer::makeGrid(int page) {
    SkMultiGrid* grid = SkMultiGrid::multiGrid(size(), options_.rows, options_.cols);
    if (!grid) return nullptr;
    std::vector<Node*> buttons;
    for (int index = 0; index < options_.rows * options_.cols; ++index) {
        buttons.push_back(options_.makeButton ? options_.makeButton(page, index) : nullptr);
    }
    grid->addItems(buttons);
    return grid;
}

void SkMultiGridScrollLayer::AddGridPage() {
    addPage(makeGrid(options_.pages++));
}

SkScrollButton* SkMultiGridScrollLayer::buttonForIndex(int pageIndex, int index) const {
    const Node* grid = page(pageIndex);
    return grid ? grid->childAs<SkScrollButton>(index) : nullptr;
}

void SkMultiGridScrollLayer::setPageDefaultSelected() {
    if (!options_.defaultSelect) return;
    // The choice is reported too, so onSelect can already run during construction. An empty first
    // cell leaves nothing selected.
    if (SkScrollButton* first = buttonForIndex(currentScreen(), 0)) select(*first, true);
}

SkScrollButton* SkMultiGridScrollLayer::buttonAt(const Touch& touch) const {
    const Node* grid = getCurrentLayer();
    if (!grid) return nullptr;
    for (const auto& child : grid->children()) {
        auto* button = dynamic_cast<SkScrollButton*>(child.get());
        if (button && !button->disabled() && button->containsTouchLocation(touch)) return button;
    }
    return nullptr;
}

void SkMultiGridScrollLayer::select(SkScrollButton& button, bool report) {
    if (const Node* grid = getCurrentLayer()) {
        for (const auto& child : grid->children()) {
            auto* other = dynamic_cast<SkScrollButton*>(child.get());
            // Disabled buttons are skipped, as the normal state would take away their disabled
            // look.
            if (other && other != &button && !other->disabled()) other->setState(ButtonState::normal);
        }
    }
    button.setState(ButtonState::selected);
    if (report) notify(options_.onSelect, button, currentScreen(), button.tag());
}

bool SkMultiGridScrollLayer::touchBegan(const Touch& touch) {
    if (!SkScrollLayer::touchBegan(touch)) return false;
    SkScrollButton* button = buttonPressedState ? buttonAt(touch) : nullptr;
    // A selected button keeps its look while it is held.
    if (button && button->getState() != ButtonState::selected) {
        button->setState(ButtonState::pressed);
        pressed_ = button;
    }
    return true;
}

void SkMultiGridScrollLayer::touchMoved(const Touch& touch) {
    SkScrollLayer::touchMoved(touch);
    if (sliding()) {
        if (SkScrollButton* button = pressed_.get()) button->setState(ButtonState::normal);
        pressed_ = nullptr;
    }
}

void SkMultiGridScrollLayer::touchEnded(const Touch& touch) {
    // This must come before the base call, which leads to tapped for an unmoved finger: tapped may
    // select this very button, and going back to normal afterwards would undo that.
    if (SkScrollButton* button = pressed_.get()) button->setState(ButtonState::normal);
    pressed_ = nullptr;
    SkScrollLayer::touchEnded(touch);
}

void SkMultiGridScrollLayer::tapped(const Touch& touch) {
    SkScrollButton* button = buttonAt(touch);
    // A button that is already selected reacts again only with repeatClicked.
    if (!button || (button->getState() == ButtonState::selected && !repeatClicked)) return;
    select(*button, true);
    announceClick();
}

}  // namespace nimbo
