/*
 * Builds the pieces that the guild tabs share: caption bars, row grounds and scrolling text. In
 * TextScroller, setContent and layOut both end in scrollToTop, which also brings the thumb up to
 * date.
 */
#include "social/guild/GuildParts.h"

#include <algorithm>

#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

constexpr float indicatorGap = 4;

}  // namespace

Node* makeSignLabelForm(int bar, const std::vector<int>& captions, Size margin) {
    Sprite* form = getSprite(npic(bar));
    if (!form) return nullptr;
    std::vector<Node*> pictures;
    for (int caption : captions) pictures.push_back(getSprite(npic(caption)));
    // The margin comes off before the width is divided: a bar of 400 with a margin of 146 gives
    // four captions 63.5 each.
    const Size used{form->width() - margin.width, form->height() - margin.height};
    ColumnRow::even(static_cast<int>(captions.size()), used).fill(*form, pictures, {.firstTag = 0});
    return form;
}

Node* makeGuildRow(int background) {
    auto* row = make<Node>();
    Sprite* ground = getSprite(npic(background));
    if (ground) {
        row->setSize(ground->size());
        row->add(ground, {.at = ground->size().center(), .tag = guildRowGroundTag});
    }
    return row;
}

TextScroller::TextScroller(Size size, int touchPriority, bool indicated) {
    setSize(size);
    view_ = add(make<ScrollView>(size, ScrollDirection::vertical));
    view_->setTouchPriority(touchPriority);
    // Without a thumb indicator_ stays null and no scroll handler is set, so scrollToTop has to
    // check for it.
    if (!indicated) return;
    indicator_ = add(make<ScrollIndicator>(size.height), {.at = {size.width + indicatorGap, 5}, .z = 1});
    view_->onScroll = [this] { indicator_->follow(*view_); };
}

void TextScroller::setContent(Node* content) {
    // The former content leaves the container first. Passing null only empties the view.
    if (content_) view_->container().remove(content_);
    content_ = content ? view_->container().add(content) : nullptr;
    layOut();
}

void TextScroller::layOut() {
    const float height = content_ ? content_->height() : 0;
    // The container is never lower than the view, which keeps short text at the top: 60 high in a
    // view of 100 it is placed at 40, while text of 250 is placed at 0.
    const float tall = std::max(height, this->height());
    view_->setContentSize({width(), tall});
    placeCorner(content_, {0, tall - height});
    scrollToTop();
}

void TextScroller::scrollToTop() {
    view_->scrollToTop();
    if (indicator_) indicator_->follow(*view_);
}

}  // namespace nimbo
