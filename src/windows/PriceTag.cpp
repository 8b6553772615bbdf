/*
 * Builds a price from up to three parts, a coin, a plate and the amount, and lines them up on one
 * middle line. The constructor makes the parts once; setAmount then rewrites the text in place.
 * Both end in layOut, which measures the parts afresh and sets line_, the height that placeAt
 * needs.
 */
#include "windows/PriceTag.h"

#include <algorithm>

#include "core/texts/Fill.h"
#include "engine/text/TextLabel.h"
#include "widgets/Pictures.h"
#include "widgets/text/Labels.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "widgets/text/SkLabelExtShadow.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

// The styles give different node classes, and setAmount finds out by cast which one it holds, so a
// new style needs a branch there as well.
Node* makeAmount(const PriceTagOptions& options, int64_t amount) {
    switch (options.text) {
        case PriceText::plain:
            return make<TextLabel>(std::to_string(amount),
                                   TextStyle{.size = options.textSize, .color = options.colour});
        case PriceText::shadowed: return getLabelExt(amount, options.textSize);
        case PriceText::markup:
            return make<SkLabelExtHTML>(std::to_string(amount),
                                        RichTextStyle{.size = static_cast<int>(options.textSize)});
    }
    return nullptr;
}

}  // namespace

PriceTag::PriceTag(PriceTagOptions options, int64_t amount) : options_(std::move(options)) {
    if (options_.coin) coin_ = add(getSprite(coinPicture(*options_.coin)));
    if (!options_.plate.empty()) plate_ = add(getSprite(options_.plate));
    amount_ = (plate_ ? plate_ : this)->add(makeAmount(options_, amount));
    layOut();
}

void PriceTag::setAmount(int64_t amount) {
    if (auto* plain = dynamic_cast<TextLabel*>(amount_)) plain->setText(std::to_string(amount));
    if (auto* shadowed = dynamic_cast<SkLabelExtShadow*>(amount_)) shadowed->setString(std::to_string(amount));
    if (auto* markup = dynamic_cast<SkLabelExtHTML*>(amount_)) markup->setString(std::to_string(amount));
    layOut();
}

void PriceTag::placeAt(Point leftMiddle) {
    // Reads line_ as it was last laid out; the position does not follow if a later amount changes
    // that height.
    setPosition({leftMiddle.x, leftMiddle.y - line_});
}

void PriceTag::layOut() {
    const Size coin = sizeOf(coin_), plate = sizeOf(plate_), amount = sizeOf(amount_);
    const Size written = plate_ ? plate : amount;
    const float height = std::max({coin.height, plate.height, amount.height});
    line_ = coin_ ? coin.height / 2 : height / 2;
    // The coin before the amount stands at the tag's left end; after it, the amount does.
    const float start = coin_ && !options_.coinAfter ? coin.width + options_.gap : 0;
    if (coin_) {
        coin_->setAnchor(anchor::center);
        // With an amount 30 wide, a gap of 2 and a coin 20 wide: a coin before has its middle at
        // 10, the amount starts at 22 and the tag is 52 wide; a coin after has its middle at 32
        // and the tag is 42 wide.
        coin_->setPosition({options_.coinAfter ? written.width + options_.gap : coin.width / 2, line_});
    }
    if (plate_) plate_->setPosition({start + plate.width / 2, line_});
    // The amount is a child of the plate when there is one, so from here its place is counted from
    // the plate's corner and not from the tag's.
    const float middle = plate_ ? plate.height / 2 : line_;
    if (plate_ && !options_.inset) {
        amount_->setPosition(plate.center());
    } else if (options_.text == PriceText::markup) {
        placeCorner(amount_, {plate_ ? *options_.inset : start, middle - amount.height / 2});
    } else if (amount_) {
        amount_->setAnchor(anchor::left);
        amount_->setPosition({plate_ ? *options_.inset : start, middle});
    }
    const float right =
        options_.coinAfter && coin_ ? written.width + options_.gap + coin.width / 2 : start + written.width;
    setSize({right, height});
}

std::string priceMarkup(std::string_view markup, Currency currency, int64_t amount) {
    return text::fill(markup, coinPicture(currency), amount);
}

}  // namespace nimbo
