/*
 * Builds one row of the achievement list from its background picture inwards: texts on the left,
 * progress and bonus towards the right, and at the right end a button or a stamp. Everything is
 * placed from the background's size. The constructor ends in one of two states, and `markTaken`
 * leads from the first, with a button, to the second, with a stamp.
 */
#include "windows/AchievementRow.h"

#include "core/data/Achievements.h"
#include "core/texts/Palette.h"
#include "core/texts/RewardTexts.h"
#include "widgets/Pictures.h"
#include "widgets/SkButton.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/CaptionedButton.h"
#include "windows/ScrollList.h"

namespace nimbo {
namespace {

// These serve as tags and as drawing order, so renumbering them also changes what covers what. The
// take button has no tag and lies one above the stamp.
enum RowChild { nameTag = 1, explainTag = 2, progressTag = 3, bonusTag = 4, stampTag = 5 };

RichTextStyle rowText(Rgb colour = palette::darkBrown) {
    return {.size = 10, .color = colour};
}

}  // namespace

AchievementRow::AchievementRow(const AchieveTableInfo& achievement, std::function<void(int32_t id)> onTake) {
    Sprite* background = getSprite(npic(1606));
    if (!background) return;
    const Size size = background->size();
    setSize(size);
    add(background, {.at = size.center()});
    // The texts stand on two lines, 12 points above and below this one; taking off half a label's
    // height centres it on its line.
    const float middle = size.height / 2;

    auto* name = add(make<SkLabelExtHTML>(achievement.name, rowText()), {.z = nameTag, .tag = nameTag});
    placeCorner(name, {6, middle + 12 - name->height() / 2});
    auto* explain = add(make<SkLabelExtHTML>(achievement.explain, rowText()), {.z = explainTag, .tag = explainTag});
    placeCorner(explain, {6, middle - 12 - explain->height() / 2});

    auto* progress =
        add(make<Node>(),
            {.at = {size.width - 106, middle}, .anchor = anchor::right, .z = progressTag, .tag = progressTag});
    progress->setSize({50, size.height});
    for (const auto& [text, y, tag] : {std::tuple{std::string(text::achievementProgress), middle + 12, 0},
                                       std::tuple{progressText(achievement), middle - 12, 1}}) {
        auto* label = progress->add(make<SkLabelExtHTML>(text, rowText()), {.tag = tag});
        // 25 is half the width of the 50 point node, so both labels are centred in it.
        placeCorner(label, {25 - label->width() / 2, y - label->height() / 2});
    }

    if (Sprite* badge = add(getSprite(npic(1608)), {.at = {size.width - 86, middle}, .z = bonusTag, .tag = bonusTag})) {
        auto* hp = badge->add(
            make<SkLabelExtHTML>(
                std::to_string(achievement.hp),
                RichTextStyle{.size = 10, .color = color::white, .wrap = {badge->width(), 0}, .align = Align::center}),
            {.tag = 0});
        placeCorner(hp, {0, (badge->height() - hp->height()) / 2});
    }

    // Built as taken, the row gets its stamp and returns before a button is made, so `takeButton_`
    // stays null.
    if (achievement.state == AchieveTableInfo::taken) {
        markTaken();
        return;
    }
    takeButton_ = makeCaptionedButton(ButtonLook::accept, ButtonCaptions::pair(1477, 1654),
                                      [onTake = std::move(onTake), id = achievement.id] {
                                          if (onTake) onTake(id);
                                      });
    add(takeButton_, {.at = {size.width - takeButton_->width() / 2 - 2, middle}, .z = stampTag + 1});
    // Finished but of a state that the server does not let be taken, or not finished: disabled.
    takeButton_->setDisable(achievement.state != AchieveTableInfo::ready);
}

// Runs on a row that still has its button as well as from the constructor, where there is none
// yet. An earlier stamp is removed first, so that a second call does not stack another on it.
void AchievementRow::markTaken() {
    discard(takeButton_);
    removeTagged(stampTag);
    if (Sprite* stamp = getSprite(npic(1609))) {
        add(stamp, {.at = {width() - stamp->width() / 2 - 10, height() / 2}, .z = stampTag, .tag = stampTag});
    }
}

}  // namespace nimbo
