#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Flowers.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int levelUpData = 1400, levelUp = 1401, refineData = 1403, refine = 1404, buy = 1405;
constexpr int requestFailed = 1102;
constexpr int washData = 1406, activate = 1407, wash = 1408, saveWash = 1409;
constexpr int inheritData = 1410, inherit = 1411, synthesisData = 1413, synthesis = 1414, qualityUp = 1416;
constexpr int8_t equipmentCategory = 2, materialCategory = 3;
constexpr int autoRefine = 3;
/// What a purchase is for: a refining stone, a compound's or a quality rise's materials.
constexpr int8_t stoneKind = 1, compoundKind = 4, deityKind = 7;
constexpr int highestRefine = 10, highestQuality = 7;
constexpr int32_t protectionGold = 5, scrollGold = 10;
constexpr int32_t washSilver = 2000;

/// What the smith sells, and what his work takes.
struct Material {
    int32_t id;
    const char* name;
    int16_t icon;
    int32_t gold;
};
constexpr Material refiningStone{6001, "精练石", 425, 10};
constexpr Material ironIngot{6101, "玄铁锭", 441, 5};
constexpr Material meteorIron{6102, "陨铁", 444, 8};
constexpr Material godShard{6201, "神格碎片", 430, 20};
constexpr Material inheritScroll{6301, "继承卷轴", 465, 15};
constexpr std::array<Material, 5> catalogue{refiningStone, ironIngot, meteorIron, godShard, inheritScroll};

/// The quick-buy offer of a material that the player lacks, which the client shows in the mall's buy dialog for the
/// smith's shop.
void offerToBuy(Session& session, const Material& material) {
    constexpr int quickBuy = 1609;
    constexpr int8_t quality = 2;
    session.push(quickBuy, Fields()
                               .i32(material.id)
                               .str(material.name)
                               .i16(material.icon)
                               .i8(quality)
                               .i8(quality)
                               .i16(0)
                               .i32(material.gold));
}

struct Need {
    const Material& material;
    int count;
};
const std::vector<Need>& compoundNeeds() {
    static const std::vector<Need> needs{{ironIngot, 2}, {meteorIron, 1}};
    return needs;
}
const std::vector<Need>& deityNeeds() {
    static const std::vector<Need> needs{{godShard, 1}};
    return needs;
}

constexpr std::array<const char*, 5> attributes{"攻击", "防御", "生命", "暴击", "命中"};

/// Rolls as a die would, the same way for every run of the sandbox.
struct Smithy {
    uint32_t rolls = 0;

    bool succeeds(int percent) { return static_cast<int>((rolls++ * 37 + 11) % 100) < percent; }
    int roll(int below) { return static_cast<int>((rolls++ * 53 + 7) % static_cast<uint32_t>(below)); }
    /// Wash results that wait to be saved, by the piece's id.
    std::map<int32_t, std::array<WashLine, 5>> pending;
};

struct Found {
    Place place;
    int16_t slot;
    Item* item;
};

std::optional<Found> findPiece(Session& session, int32_t id) {
    Inventory& inventory = session.state<Inventory>();
    for (const Place place : {Place::equipment, Place::bag}) {
        for (auto& [slot, item] : inventory.at(place)) {
            if (item.id == id && item.category == equipmentCategory) return Found{place, slot, &item};
        }
    }
    return std::nullopt;
}

std::optional<int16_t> stackOf(Inventory& inventory, int32_t id) {
    for (const auto& [slot, item] : inventory.bag) {
        if (item.id == id) return slot;
    }
    return std::nullopt;
}

int held(Session& session, const Material& material) {
    Inventory& inventory = session.state<Inventory>();
    const auto slot = stackOf(inventory, material.id);
    return slot ? inventory.bag.at(*slot).count : 0;
}

/// Takes that many from the bag's stack, which the caller has made sure of.
void spend(Session& session, const Material& material, int count) {
    Inventory& inventory = session.state<Inventory>();
    const int16_t slot = *stackOf(inventory, material.id);
    Item& stack = inventory.bag.at(slot);
    stack.count = static_cast<int16_t>(stack.count - count);
    if (stack.count > 0) return pushChanged(session, Place::bag, slot, stack);
    inventory.bag.erase(slot);
    pushDeleted(session, Place::bag, slot);
}

bool give(Session& session, const Material& material, int count) {
    Inventory& inventory = session.state<Inventory>();
    if (const auto slot = stackOf(inventory, material.id)) {
        Item& stack = inventory.bag.at(*slot);
        stack.count = static_cast<int16_t>(stack.count + count);
        pushChanged(session, Place::bag, *slot, stack);
        return true;
    }
    const auto free = inventory.freeSlot(Place::bag);
    if (!free) return false;
    const Item item{.id = material.id,
                    .name = material.name,
                    .count = static_cast<int16_t>(count),
                    .icon = material.icon,
                    .quality = 2,
                    .price = material.gold * 10,
                    .category = materialCategory,
                    .description = "铁匠铺的材料"};
    inventory.bag[*free] = item;
    pushAdded(session, Place::bag, *free, item);
    return true;
}

/// Every changed item and the new purse go before the operation's own answer, which draws them.
void pushPiece(Session& session, const Found& piece) {
    pushChanged(session, piece.place, piece.slot, *piece.item);
    // What is worn counts in the attributes and the combat power.
    if (piece.place == Place::equipment) pushFigures(session);
}

int levelUpCost(const Item& piece) {
    return 1000 * (piece.count + 1);
}
int levelUpRate(const Item& piece) {
    return std::max(30, 100 - 10 * std::max(0, piece.count - 3));
}
int refineRate(const Item& piece) {
    return std::max(40, 100 - 8 * piece.refine);
}
int stonesPerRefine(const Item& piece) {
    return 1 + piece.refine / 4;
}

Fields markedKinds(const std::vector<int8_t>& kinds) {
    Fields fields = Fields().i8(static_cast<int64_t>(kinds.size()));
    for (const int8_t kind : kinds) fields.i8(kind);
    return fields;
}

/// The worn pieces whose compound takes nothing that is missing.
std::vector<int8_t> readyToCompound(Session& session) {
    const bool allHeld = std::ranges::all_of(
        compoundNeeds(), [&session](const Need& need) { return held(session, need.material) >= need.count; });
    std::vector<int8_t> kinds;
    if (!allHeld) return kinds;
    for (const auto& [slot, item] : session.state<Inventory>().equipment)
        kinds.push_back(static_cast<int8_t>(item.kind));
    return kinds;
}

void answerLevelUpData(Session& session, FieldReader& in) {
    if (in.i8() == 0) return session.reply(Fields().i8(0).add(markedKinds({})));
    const auto piece = findPiece(session, in.i32());
    if (!piece) return session.refuse();
    session.reply(Fields().i8(1).i16(0).i16(0).i32(levelUpCost(*piece->item)).i8(levelUpRate(*piece->item)));
}

void raiseLevel(Session& session, const Command& command) {
    const auto piece = findPiece(session, command.number(1));
    if (!piece) return session.refuse();
    Item& item = *piece->item;
    Character& character = session.state<Character>();
    bool success = false;
    if (character.money >= levelUpCost(item)) {
        character.money -= levelUpCost(item);
        success = session.state<Smithy>().succeeds(levelUpRate(item));
        if (success) {
            ++item.count;
            pushPiece(session, *piece);
        }
        pushAssets(session);
    }
    session.reply(Fields().i16(0).i16(0).i32(levelUpCost(item)).i8(levelUpRate(item)).i8(success ? 1 : 0));
}

Fields refineDetail(Session& session, const Item& piece) {
    Inventory& inventory = session.state<Inventory>();
    const auto stones = stackOf(inventory, refiningStone.id);
    return Fields()
        .i8(1)
        .i8(refineRate(piece))
        .str(fmt::format("{}精练{}级", piece.name, piece.refine))
        .i8(piece.refine)
        .i16(0)
        .i32(refiningStone.id)
        .i16(refiningStone.icon)
        .str(refiningStone.name)
        .i8(stonesPerRefine(piece))
        .i8(std::min(held(session, refiningStone), 127))
        .i16(stones ? *stones : -1)
        .i8(highestRefine)
        .i32(refiningStone.gold);
}

void answerRefineData(Session& session, FieldReader& in) {
    if (in.i8() == 0) return session.reply(Fields().i8(0).add(markedKinds({})));
    const auto piece = findPiece(session, in.i32());
    if (!piece) return session.refuse();
    session.reply(refineDetail(session, *piece->item));
}

/// A run of refines (mode 3) goes on while the server answers with its mode, and so while stones last.
void refinePiece(Session& session, const Command& command) {
    const auto piece = findPiece(session, command.number(1));
    const int mode = command.number(3);
    if (!piece) return session.refuse();
    Item& item = *piece->item;
    const int needed = stonesPerRefine(item);
    bool success = false;
    if (item.refine < highestRefine && held(session, refiningStone) >= needed) {
        spend(session, refiningStone, needed);
        success = session.state<Smithy>().succeeds(refineRate(item));
        if (success) {
            ++item.refine;
            pushPiece(session, *piece);
        }
    }
    session.push(refineData, refineDetail(session, item));
    const bool goesOn = mode == autoRefine && item.refine < highestRefine && held(session, refiningStone) >= needed;
    session.reply(Fields().i8(success ? 1 : 0).i8(goesOn ? mode : 0));
}

void answerSynthesisDetail(Session& session, const Item& piece, int option);

/// What was bought goes to the bag, and the work it was for is shown anew.
void sell(Session& session, FieldReader& in) {
    const int8_t kind = in.i8();
    if (kind == flowerPurchase) return buyFlowers(session, in);
    const int32_t pieceId = in.i32();
    Character& character = session.state<Character>();
    for (int count = in.i8(); count > 0 && !in.overran(); --count) {
        const int32_t id = in.i32();
        const int quantity = in.i8();
        const auto material = std::ranges::find(catalogue, id, &Material::id);
        if (material == catalogue.end() || quantity < 1) continue;
        const int32_t price = material->gold * quantity;
        if (character.gold < price || !give(session, *material, quantity)) break;
        character.gold -= price;
    }
    pushAssets(session);
    const auto piece = findPiece(session, pieceId);
    if (!piece) return;
    if (kind == stoneKind) session.push(refineData, refineDetail(session, *piece->item));
    if (kind == compoundKind || kind == deityKind) {
        answerSynthesisDetail(session, *piece->item, kind == deityKind ? 2 : 1);
    }
}

const std::vector<Need>& needsFor(int option) {
    return option == 2 ? deityNeeds() : compoundNeeds();
}

void answerSynthesisData(Session& session, FieldReader& in) {
    if (in.i8() == 0) return session.reply(Fields().i8(0).add(markedKinds(readyToCompound(session))));
    const auto piece = findPiece(session, in.i32());
    const int option = in.i8();
    if (!piece) return session.refuse();
    answerSynthesisDetail(session, *piece->item, option);
}

/// As the reply to the request, or pushed after a purchase.
void answerSynthesisDetail(Session& session, const Item& item, int option) {
    const auto& needs = needsFor(option);
    Fields reply = Fields()
                       .i8(1)
                       .i32(item.id)
                       .i16(item.icon)
                       .str(option == 2 ? item.name : "上品" + item.name)
                       .i8(std::min<int>(item.quality + 1, 4))
                       .i16(0)
                       .i8(static_cast<int64_t>(needs.size()));
    for (const Need& need : needs) {
        reply.i32(need.material.id)
            .i16(need.material.icon)
            .str(need.material.name)
            .i8(need.count)
            .i8(std::min(held(session, need.material), 127))
            .i32(need.material.gold);
    }
    session.push(synthesisData, reply);
}

/// Or offers the first that is missing.
bool takeNeeds(Session& session, const std::vector<Need>& needs) {
    const auto missing =
        std::ranges::find_if(needs, [&session](const Need& need) { return held(session, need.material) < need.count; });
    if (missing != needs.end()) {
        offerToBuy(session, missing->material);
        return false;
    }
    for (const Need& need : needs) spend(session, need.material, need.count);
    return true;
}

/// The piece becomes a better one in its place; without protection it starts its levels again.
void compound(Session& session, const Command& command) {
    const auto piece = findPiece(session, command.number(1));
    if (!piece) return session.refuse();
    Character& character = session.state<Character>();
    const bool protect = command.number(2) != 0 && character.gold >= protectionGold;
    const bool success = takeNeeds(session, compoundNeeds());
    if (success) {
        Item& item = *piece->item;
        if (protect) character.gold -= protectionGold;
        item.id = session.state<Inventory>().newId();
        item.name = "上品" + item.name;
        item.icon = static_cast<int16_t>(item.icon + 1);
        item.quality = static_cast<int8_t>(std::min<int>(item.quality + 1, highestQuality));
        item.level = static_cast<uint8_t>(item.level + 10);
        if (!protect) item.count = 0;
        pushPiece(session, *piece);
        pushAssets(session);
    }
    session.reply(Fields().i8(success ? 1 : 0));
}

void raiseQuality(Session& session, const Command& command) {
    const auto piece = findPiece(session, command.number(1));
    if (!piece) return session.refuse();
    Item& item = *piece->item;
    const bool success = item.deity && item.quality < highestQuality && takeNeeds(session, deityNeeds());
    if (success) {
        ++item.quality;
        pushPiece(session, *piece);
    }
    session.reply(Fields().i8(success ? 1 : 0));
}

Fields washLines(const std::array<WashLine, 5>& lines) {
    Fields fields;
    for (const WashLine& line : lines) fields.i8(line.state).i8(line.colour).str(line.text);
    return fields;
}

WashLine rolledLine(Smithy& smithy) {
    const int colour = smithy.roll(5);
    const char* attribute = attributes[smithy.roll(static_cast<int>(attributes.size()))];
    return {.state = 1, .colour = static_cast<int8_t>(colour), .text = fmt::format("{}+{}", attribute, 5 + 5 * colour)};
}

Fields washDetail(const Item& piece) {
    return Fields().i8(1).i8(1).i32(washSilver).add(washLines(piece.wash));
}

void answerWashData(Session& session, FieldReader& in) {
    if (in.i8() == 0) return session.reply(Fields().i8(0));
    const auto piece = findPiece(session, in.i32());
    if (!piece) return session.refuse();
    session.reply(washDetail(*piece->item));
}

void activateLine(Session& session, const Command& command) {
    const auto piece = findPiece(session, command.number(1));
    const int line = command.number(2);
    if (!piece || line < 0 || line >= 5) return session.refuse();
    WashLine& washed = piece->item->wash[line];
    if (washed.state == 0) washed = rolledLine(session.state<Smithy>());
    pushPiece(session, *piece);
    session.reply(Fields().i8(line).i8(washed.colour).str(washed.text));
}

/// Rolls every active line that is not locked (2); the result waits to be saved.
void washPiece(Session& session, const Command& command) {
    const auto piece = findPiece(session, command.number(1));
    if (!piece) return session.refuse();
    Item& item = *piece->item;
    Character& character = session.state<Character>();
    Smithy& smithy = session.state<Smithy>();
    std::array<WashLine, 5> result = item.wash;
    // A wash that cannot be paid for is refused in words, not answered with the old lines as if it were done.
    if (held(session, refiningStone) < 1) {
        session.push(requestFailed, requestError(wash, "精练石不足"));
        return offerToBuy(session, refiningStone);
    }
    if (character.money < washSilver) return session.push(requestFailed, requestError(wash, "银币不足"));
    {
        spend(session, refiningStone, 1);
        character.money -= washSilver;
        for (size_t line = 0; line < result.size(); ++line) {
            const bool locked = command.number(2 + line) == 2;
            if (result[line].state != 0 && !locked) result[line] = rolledLine(smithy);
        }
        smithy.pending[item.id] = result;
        pushAssets(session);
    }
    session.reply(washLines(result));
}

void saveWashed(Session& session, const Command& command) {
    const auto piece = findPiece(session, command.number(1));
    Smithy& smithy = session.state<Smithy>();
    const auto pending = piece ? smithy.pending.find(piece->item->id) : smithy.pending.end();
    const bool saved = pending != smithy.pending.end();
    if (saved) {
        piece->item->wash = pending->second;
        smithy.pending.erase(pending);
        pushPiece(session, *piece);
    }
    session.reply(Fields().i8(saved ? 1 : 0));
    // So that the current column shows what was kept.
    if (saved) session.push(washData, washDetail(*piece->item));
}

int activeLines(const Item& piece) {
    return static_cast<int>(std::ranges::count_if(piece.wash, [](const WashLine& line) { return line.state != 0; }));
}

/// Why the old piece cannot give its growth to the new one, which it would lower; null when it can.
const char* whyNotInherited(const Item& old, const Item& young) {
    const bool lowers = old.count < young.count || old.refine < young.refine || activeLines(old) < activeLines(young);
    return lowers ? "新装备的成长高于旧装备，继承会使其降低" : nullptr;
}

void answerInheritData(Session& session, FieldReader& in) {
    if (in.i8() == 0) return session.reply(Fields().i8(0));
    const auto old = findPiece(session, in.i32());
    const auto young = findPiece(session, in.i32());
    if (!old) return session.refuse();
    // Told before the player pays: a server gives no growth that takes levels away.
    if (young && young->item != old->item) {
        if (const char* refusal = whyNotInherited(*old->item, *young->item)) {
            return session.push(requestFailed, requestError(inheritData, refusal));
        }
    }
    Fields reply = Fields().i8(1).i8(old->item->count).i8(old->item->refine);
    for (const WashLine& line : old->item->wash) reply.str(line.state == 0 ? "无" : line.text);
    session.reply(reply);
}

/// The new piece takes the old one's levels and lines, for a scroll or, when none is held and it is allowed, gold.
void inheritGrowth(Session& session, const Command& command) {
    const auto old = findPiece(session, command.number(1));
    const auto young = findPiece(session, command.number(2));
    if (!old || !young || old->item == young->item) return session.refuse();
    if (const char* refusal = whyNotInherited(*old->item, *young->item)) {
        return session.push(requestFailed, requestError(inherit, refusal));
    }
    Character& character = session.state<Character>();
    const bool byGold = held(session, inheritScroll) < 1;
    const bool paid = !byGold || (command.number(3) != 0 && character.gold >= scrollGold);
    if (paid) {
        if (byGold) {
            character.gold -= scrollGold;
        } else {
            spend(session, inheritScroll, 1);
        }
        young->item->count = old->item->count;
        young->item->refine = old->item->refine;
        young->item->wash = old->item->wash;
        old->item->count = 0;
        old->item->refine = 0;
        old->item->wash = {};
        pushPiece(session, *old);
        pushPiece(session, *young);
        pushAssets(session);
    }
    session.reply(Fields().i8(paid ? 1 : 0));
}

const Feature enhancement([](Handlers& on) {
    on.message(levelUpData, answerLevelUpData);
    on.command(levelUp, raiseLevel);
    on.message(refineData, answerRefineData);
    on.command(refine, refinePiece);
    on.message(buy, sell);
    on.message(synthesisData, answerSynthesisData);
    on.command(synthesis, compound);
    on.command(qualityUp, raiseQuality);
    on.message(washData, answerWashData);
    on.command(activate, activateLine);
    on.command(wash, washPiece);
    on.command(saveWash, saveWashed);
    on.message(inheritData, answerInheritData);
    on.command(inherit, inheritGrowth);
});

}  // namespace
}  // namespace sandbox
