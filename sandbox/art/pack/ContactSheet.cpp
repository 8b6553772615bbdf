/*
 * Lays out the pictures of one catalogue in rows on a page, each above its name. All samples are
 * drawn before any is placed, because the rows depend on their sizes and the page height is known
 * after the last one.
 */
#include "pack/ContactSheet.h"

#include "pack/Picture.h"

namespace sandbox::art {
namespace {

constexpr double pageWidth = 900;
constexpr double gap = 5;
constexpr TextStyle nameStyle{.size = 6.5, .color = palette::white, .outline = palette::clear};
// A line of names needs 1.2 * 6.5 = 7.8 points, so it fits without shrinking.
constexpr double nameHeight = 9;
constexpr size_t mostOfAFamily = 30;

struct Sample {
    std::string name;
    Image image;
    Rect place;
};

std::vector<Sample> drawSamples(const std::string& catalogue) {
    std::vector<Sample> samples;
    for (const auto& line : split(catalogue, '\n')) {
        const auto entries = parseLine(line);
        // The step grows so that at most 30 are drawn: 30 entries give step 1, 31 give step 2 and
        // 16 samples, 100 give step 4 and 25.
        for (size_t i = 0; i < entries.size(); i += 1 + (entries.size() - 1) / mostOfAFamily) {
            const Entry& entry = entries[i];
            if (entry.style == "tune" || entry.name.ends_with(".fnt")) continue;
            samples.push_back({entry.name.substr(entry.name.rfind('/') + 1), drawPicture(entry)});
        }
    }
    return samples;
}

}  // namespace

Image drawContactSheet(const std::string& catalogue) {
    auto samples = drawSamples(catalogue);
    Point next{gap, gap};
    double bottom = gap;
    for (Sample& sample : samples) {
        const Size size = sample.image.size();
        const double width = std::ceil(std::max(size.width, measureText(sample.name, nameStyle).width));
        // bottom already includes the gap below the lowest sample.
        if (next.x + width > pageWidth) next = {gap, bottom};
        sample.place = {next.x, next.y, width, std::ceil(size.height) + nameHeight};
        next.x += width + gap;
        bottom = std::max(bottom, sample.place.bottom() + gap);
    }

    Image page({pageWidth, bottom});
    page.rect(page.bounds()).fill(palette::leather.mixed(palette::grey, 0.15));
    for (const auto& [name, image, place] : samples) {
        // Places and offsets are whole points, so centring does not blur a picture.
        page.draw(image, {place.x + std::floor((place.width - image.size().width) / 2), place.y});
        drawText(page, {place.x, place.bottom() - nameHeight, place.width, nameHeight}, name, nameStyle);
    }
    return page;
}

}  // namespace sandbox::art
