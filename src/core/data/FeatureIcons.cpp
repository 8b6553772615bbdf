/*
 * Keeps the record of which features are open, keyed by feature id. featureIcon builds a record
 * from the fixed tables, controlerIconMapInit and addControlerIconItem put records into the map,
 * and the look-ups read them back. Positions come from two places: the stored records, and the
 * slots in iconPositionMap.
 */
#include "core/data/FeatureIcons.h"

#include "core/texts/HudTexts.h"

namespace nimbo {
namespace {

// Indexed by feature id. Pictures repeat, as ids 14 and 15 both have 28, so a picture doesn't
// identify its feature.
constexpr std::array<int8_t, FeatureIcons::featureCount> pictures{
    38, 44, 25, 8,  36, 0, 34, 35, 32, 39, 3,  27, 14, 19, 28, 28, 43, 6,  45,
    24, 10, 16, 49, 22, 7, 33, 46, 29, 31, 47, 26, 49, 50, 12, 52, 51, 53, 54,
};
// Each must be a valid feature id, since controlerIconMapInit dereferences the result of
// featureIcon untested.
constexpr std::array<int8_t, 13> openByDefault{0, 1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15, 22};
constexpr std::array<int8_t, 5> reachedThroughMore{6, 7, 8, 12, 27};

// Takes the picture, not the feature id: feature 3 has picture 8 and so falls in group 3.
int8_t groupOf(int8_t picture) {
    switch (picture) {
        case 1:
        case 2: return 1;
        case 0:
        case 3:
        case 4:
        case 5:
        case 10: return 0;
        case 9:
        case 11:
        case 12:
        case 13:
        case 14: return 2;
        default: return 3;
    }
}

}  // namespace

std::optional<ControlerPanel_Icon> FeatureIcons::featureIcon(int8_t id, bool open) {
    if (!isFeature(id)) return std::nullopt;
    const auto index = static_cast<size_t>(id);
    return ControlerPanel_Icon{
        .imageNo = pictures[index], .iconId = id, .isOpen = open, .name = std::string(text::featureNames[index])};
}

// An id already in the map keeps its record, open flag included; a fresh start needs
// clearControlIconMap first.
void FeatureIcons::controlerIconMapInit() {
    for (const int8_t id : openByDefault) {
        ControlerPanel_Icon icon = *featureIcon(id);
        icon.group = groupOf(icon.imageNo);
        icons_.try_emplace(id, std::move(icon));
    }
}

void FeatureIcons::addControlerIconItem(const ControlerPanel_Icon& icon) {
    const auto [entry, added] = icons_.try_emplace(icon.iconId, icon);
    if (added) {
        // Overrides whatever group the caller's record carried.
        entry->second.group = 3;
    } else {
        entry->second.isOpen = icon.isOpen;
    }
}

bool FeatureIcons::iconIsOpen(int8_t id) const {
    const ControlerPanel_Icon* icon = getFromMap(id);
    return icon && icon->isOpen;
}

// The pointer survives later additions, as map nodes don't move, but not clearControlIconMap.
const ControlerPanel_Icon* FeatureIcons::getFromMap(int8_t id) const {
    const auto found = icons_.find(id);
    return found == icons_.end() ? nullptr : &found->second;
}

Point FeatureIcons::getControlerIconPosition(int8_t id) const {
    // This outranks the feature's own record: id 12 is open by default, yet gets the position of
    // id 0.
    const bool throughMore = std::ranges::find(reachedThroughMore, id) != reachedThroughMore.end();
    const ControlerPanel_Icon* icon = getFromMap(throughMore ? int8_t{0} : id);
    return icon ? icon->position : Point{};
}

Point FeatureIcons::getFunctionPosXYPosition(int slot) const {
    const auto found = iconPositionMap.find(static_cast<int8_t>(slot));
    return found == iconPositionMap.end() ? Point{} : found->second;
}

}  // namespace nimbo
