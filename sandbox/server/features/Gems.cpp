/*
 * Serves the gem windows: setting gems into equipment and taking them out, making five alike into
 * one of the next grade, and turning a plain gem into a purified one. Each window first asks for
 * data, where mode 0 brings lists and another mode the detail of one piece or gem; the action
 * itself comes as a second request. Everything works on the session's Inventory and Character:
 * gemAt and pieceOf find the item, spendSilver takes the price, then takeGems and giveItem move
 * the gems. The new gem has to be copied or built before takeGems runs, as that may erase the
 * stack it comes from. Changes of silver are sent by pushAssets afterwards.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int inlayData = 1417, inlay = 1418, removal = 1419, synthesisData = 1421, synthesis = 1422;
constexpr int purifyData = 1425, purify = 1426, pureSynthesisData = 1428, pureSynthesis = 1429;
constexpr int requestFailed = 1102;
constexpr int8_t equipmentCategory = 2;
// A piece has five holes, five gems make one, and a gem of grade 9 goes no further.
constexpr int holeCount = 5, perGem = 5, highestGrade = 9;
constexpr int32_t inlaySilver = 200, purifySilver = 500;

/// The gem kinds that each part of equipment takes, as the pack's "equipStone.plist" has them: weapons and rings the
/// fierce ones, the rest the steady ones.
bool fits(int16_t part, int8_t gemKind) {
    // Kind 0, which marks an item that is no gem, fits no part at all.
    const bool fierce = part == 11 || part == 14;
    return fierce ? gemKind == 1 || gemKind == 4 : gemKind == 2 || gemKind == 3;
}

// The price of one gem made, not of the whole request: five of grade 3 cost 3000.
int32_t synthesisSilver(const Item& gem) {
    return 1000 * gem.grade;
}

// Builds the name anew from the bare one, so that marks never pile up. The grade passed may differ
// from the gem's own: better asks for the next one.
std::string gradeName(const Item& gem, int grade, bool pure) {
    // A grade 1 gem goes by its plain name, and the name carries grade and purity so that alike gems stack.
    std::string base = gem.name;
    // Cutting after the grade mark drops whatever stands before it, a purity mark too: "纯净3级红宝石"
    // becomes "红宝石", and as grade 4 and pure it comes out as "纯净4级红宝石".
    if (const auto mark = base.find("级"); mark != std::string::npos)
        base = base.substr(mark + std::string("级").size());
    // Still needed for a pure gem of grade 1, whose name has no grade mark to cut at.
    if (base.starts_with("纯净")) base = base.substr(std::string("纯净").size());
    const std::string graded = grade > 1 ? fmt::format("{}级{}", grade, base) : base;
    return pure ? "纯净" + graded : graded;
}

/// What a gem gives once set in: its kind's attribute, five a grade, and twice as much purified.
std::string effectOf(const Item& gem) {
    constexpr std::array<const char*, 4> attributes{"攻击", "防御", "生命", "暴击"};
    // The clamp keeps the index within the four names even for a kind outside 1 to 4.
    const char* attribute = attributes[static_cast<size_t>(std::clamp<int>(gem.gemKind, 1, 4) - 1)];
    // A purified gem of kind 1 and grade 3 gives 5 * 3 * 2, so the text ends in "攻击+30"; a grade
    // below 1 counts as 1.
    return fmt::format("镶嵌后{}+{}", attribute, 5 * std::max<int>(gem.grade, 1) * (gem.pure ? 2 : 1));
}

// One gem of the next grade, with quality rising alongside up to 5. Purity, kind and icon stay as
// they were, and the caller sets the count when several are made.
Item better(const Item& gem) {
    Item made = gem;
    made.count = 1;
    made.grade = static_cast<int8_t>(std::min(gem.grade + 1, highestGrade));
    made.quality = static_cast<int8_t>(std::min(gem.quality + 1, 5));
    // Name and description are derived from the new grade, so they come after it is set.
    made.name = gradeName(gem, made.grade, gem.pure);
    made.description = effectOf(made);
    return made;
}

Item purified(const Item& gem) {
    // A purified gem is a crystal of the gem's colour: the pack's crystals follow its gems' colours 28 pictures on.
    constexpr int16_t crystalOfGem = 28;
    Item made = gem;
    made.count = 1;
    made.pure = true;
    // Icon 400 becomes 428. A gem that is pure already has its crystal's picture and must not be
    // moved on again.
    if (!gem.pure) made.icon = static_cast<int16_t>(gem.icon + crystalOfGem);
    made.name = gradeName(gem, gem.grade, true);
    made.description = effectOf(made);
    return made;
}

// Qualities 1 to 5 become colours 0 to 4, and anything outside is held to the nearest end.
int8_t nameColour(const Item& item) {
    return static_cast<int8_t>(std::clamp(item.quality - 1, 0, 4));
}

// One row of a list. Gems carry their kind between quality and the closing fields, equipment does
// not, so the flag has to suit the list that the row goes into.
Fields entry(int16_t slot, const Item& item, bool withGemKind) {
    Fields fields = Fields()
                        .i32(item.id)
                        .str(item.name)
                        .i16(slot)
                        .i16(item.count)
                        .i16(item.icon)
                        .i16(item.kind)
                        .i8(0)
                        .i8(nameColour(item))
                        .i8(item.quality);
    if (withGemKind) fields.i8(item.gemKind);
    return fields.i16(0).str(item.description);
}

// A gem that a window only previews: it is not in the bag yet, hence the id 0.
Fields product(const Item& gem) {
    return Fields().i32(0).i16(gem.icon).str(gem.name).i8(nameColour(gem)).i8(gem.quality).i16(0);
}

/// The bag's gems, pure or not, as a list of a count and the entries.
Fields gemList(Session& session, bool pure) {
    // The rows are gathered apart because their count has to stand before them and is known only
    // after the loop.
    Fields entries;
    int count = 0;
    for (const auto& [slot, item] : session.state<Inventory>().bag) {
        if (item.gemKind == 0 || item.pure != pure) continue;
        entries.add(entry(slot, item, true));
        ++count;
    }
    return Fields().i8(count).add(entries);
}

// Null when the slot is empty or holds something other than a gem. The pointer leads into the bag
// itself, so it must not be used once takeGems has emptied that slot.
Item* gemAt(Session& session, int16_t slot) {
    auto& bag = session.state<Inventory>().bag;
    const auto found = bag.find(slot);
    return found != bag.end() && found->second.gemKind != 0 ? &found->second : nullptr;
}

// Looks through the worn equipment before the bag, and gives null when no equipment has the id.
Item* pieceOf(Session& session, int32_t id) {
    Inventory& inventory = session.state<Inventory>();
    for (const Place place : {Place::equipment, Place::bag}) {
        for (auto& [slot, item] : inventory.at(place)) {
            if (item.id == id && item.category == equipmentCategory) {
                // Gems already set stay where they are, and missing holes are added empty. Callers
                // therefore may index any hole from 0 to 4 without looking at the size.
                item.holes.resize(holeCount);
                return &item;
            }
        }
    }
    return nullptr;
}

/// Takes that many from the bag's stack in the slot, which holds as many.
void takeGems(Session& session, int16_t slot, int count) {
    auto& bag = session.state<Inventory>().bag;
    // The slot must be filled, so callers come here only after gemAt has found a gem in it.
    Item& stack = bag.at(slot);
    stack.count = static_cast<int16_t>(stack.count - count);
    // A remainder is sent as a changed stack; a stack used up is erased and sent as deleted, so no
    // stack of 0 stays in the bag.
    if (stack.count > 0) return pushChanged(session, Place::bag, slot, stack);
    bag.erase(slot);
    pushDeleted(session, Place::bag, slot);
}

// Takes the whole sum or nothing. The client isn't told here: the caller does that with pushAssets
// once the action is complete.
bool spendSilver(Session& session, int32_t silver) {
    Character& character = session.state<Character>();
    if (character.money < silver) return false;
    character.money -= silver;
    return true;
}

void answerInlayData(Session& session, FieldReader& in) {
    const int8_t mode = in.i8();
    // Read in both modes, though only the detail of a piece uses it.
    const int32_t pieceId = in.i32();
    Inventory& inventory = session.state<Inventory>();
    // Three lists in a fixed order, each led by its count: worn equipment, equipment in the bag,
    // then all gems in the bag, pure or not.
    if (mode == 0) {
        Fields reply = Fields().i8(0);
        for (const Place place : {Place::equipment, Place::bag}) {
            Fields entries;
            int count = 0;
            for (const auto& [slot, item] : inventory.at(place)) {
                if (item.category != equipmentCategory) continue;
                entries.add(entry(slot, item, false));
                ++count;
            }
            reply.i8(count).add(entries);
        }
        Fields gems;
        int count = 0;
        for (const auto& [slot, item] : inventory.bag) {
            if (item.gemKind == 0) continue;
            gems.add(entry(slot, item, true));
            ++count;
        }
        return session.reply(reply.i8(count).add(gems));
    }
    const Item* piece = pieceOf(session, pieceId);
    if (!piece) return session.refuse();
    Fields reply = Fields().i8(1).i8(holeCount);
    for (const Item& gem : piece->holes) {
        reply.i32(gem.id);
        // An empty hole is its id 0 alone; the other fields follow only for a gem.
        if (gem.id != 0) reply.str(gem.name).i16(gem.icon).i8(nameColour(gem)).i8(gem.quality).i16(0).i32(gem.grade);
    }
    session.reply(reply);
}

// Sets one gem from the bag into an empty hole, and answers 1 or 0 in either case.
void setGem(Session& session, FieldReader& in) {
    Item* piece = pieceOf(session, in.i32());
    const int16_t slot = in.i16();
    const int hole = in.i8();
    const Item* gem = gemAt(session, slot);
    // The order matters: the pointers and the hole's range are checked before the hole is looked
    // at, and spendSilver stands last so that the 200 silver go only when everything else holds.
    const bool fitting = piece && gem && hole >= 0 && hole < holeCount && piece->holes[hole].id == 0 &&
                         fits(piece->kind, gem->gemKind) && spendSilver(session, inlaySilver);
    if (fitting) {
        // A copy, as takeGems below may erase the stack that gem points to. Its count is 1 however
        // many the stack holds.
        Item set = *gem;
        set.count = 1;
        piece->holes[hole] = set;
        takeGems(session, slot, 1);
        pushAssets(session);
    }
    session.reply(Fields().i8(fitting ? 1 : 0));
}

void takeGemOut(Session& session, const Command& command) {
    Item* piece = pieceOf(session, command.number(1));
    const int hole = command.number(2);
    // giveItem comes last in the chain: it runs only for a filled hole, and when it fails the gem
    // stays in the piece.
    if (!piece || hole < 0 || hole >= holeCount || piece->holes[hole].id == 0 ||
        !giveItem(session, piece->holes[hole])) {
        return session.reply(Fields().i8(0));
    }
    // Emptied only after the bag has the gem. A hole without a gem is known by its id 0.
    piece->holes[hole] = {};
    Fields reply = Fields().i8(1);
    Fields gems;
    int count = 0;
    for (const auto& [slot, item] : session.state<Inventory>().bag) {
        if (item.gemKind == 0) continue;
        gems.add(entry(slot, item, true));
        ++count;
    }
    session.reply(reply.i8(count).add(gems));
}

/// The detail of five of a gem: what they make, the gem as its own material, and for plain gems the silver.
Fields synthesisDetail(const Item& gem, bool withCost) {
    Fields reply = Fields().i8(1).add(product(better(gem)));
    // The leading value tells from which material on the player holds enough: the one material is held.
    reply.i8(1).i32(gem.id).i16(gem.icon).str(gem.name).i8(0).i8(perGem);
    if (withCost) reply.i32(synthesisSilver(gem));
    return reply;
}

// Mode 0 lists the gems of the one purity; otherwise the slot must hold a gem of that purity, or
// the request is refused. The cost goes out for plain gems only, as pure ones are made free of
// charge.
void answerSynthesisData(Session& session, FieldReader& in, bool pure) {
    const int8_t mode = in.i8();
    const int16_t slot = in.i16();
    if (mode == 0) return session.reply(Fields().i8(0).add(gemList(session, pure)));
    const Item* gem = gemAt(session, slot);
    if (!gem || gem->pure != pure) return session.refuse();
    session.reply(synthesisDetail(*gem, !pure));
}

/// Every five of the stack, as far as the count sent and the silver go, make one of the next grade.
void synthesise(Session& session, const Command& command, bool pure) {
    const auto slot = static_cast<int16_t>(command.number(1));
    const int wanted = command.number(2);
    const Item* gem = gemAt(session, slot);
    if (gem && gem->pure == pure && gem->grade < highestGrade) {
        // A copy, because the result is built from it after takeGems may have erased the stack.
        const Item stack = *gem;
        const int32_t cost = pure ? 0 : synthesisSilver(stack);
        int made = 0;
        // Silver goes round by round, so a short purse still makes what it can. Of 23 plain gems
        // of grade 1, with 40 wanted, four rounds use 20 and cost 4000 silver, and 3 gems stay;
        // with 2500 silver only two rounds are paid for.
        for (int left = std::min<int>(wanted, stack.count); left >= perGem && spendSilver(session, cost);
             left -= perGem) {
            ++made;
        }
        if (made > 0) {
            // The used gems leave in one go after the loop, and before the result comes in, so a
            // slot used up is already empty when giveItem runs.
            takeGems(session, slot, made * perGem);
            Item result = better(stack);
            result.count = static_cast<int16_t>(made);
            giveItem(session, result);
            pushAssets(session);
        } else {
            // Nothing is made, and the player is told why rather than shown a success.
            const bool enough = std::min<int>(wanted, stack.count) >= perGem;
            // With five or more at hand it was the silver that fell short, otherwise the gems.
            // This failure goes out in place of the list.
            return session.push(requestFailed, requestError(pure ? pureSynthesis : synthesis,
                                                            enough ? "银币不足" : "需要五颗相同的宝石"));
        }
    }
    session.reply(gemList(session, pure));
}

// Mode 0 sends the plain gems and after them the pure ones; otherwise the slot's gem is shown as
// it would be once purified, and a pure one is refused.
void answerPurifyData(Session& session, FieldReader& in) {
    const int8_t mode = in.i8();
    const int16_t slot = in.i16();
    if (mode == 0) {
        return session.reply(Fields().i8(0).add(gemList(session, false)).add(gemList(session, true)).i8(0));
    }
    const Item* gem = gemAt(session, slot);
    if (!gem || gem->pure) return session.refuse();
    session.reply(Fields().i8(1).add(product(purified(*gem))).i8(0));
}

void purifyGem(Session& session, const Command& command) {
    const auto slot = static_cast<int16_t>(command.number(1));
    const Item* gem = gemAt(session, slot);
    // The silver is asked for last, so a missing or already pure gem costs nothing.
    if (gem && !gem->pure && spendSilver(session, purifySilver)) {
        // Built before takeGems, which may erase the gem that it is made from. One gem of the
        // stack is purified for each request.
        const Item made = purified(*gem);
        takeGems(session, slot, 1);
        giveItem(session, made);
        pushAssets(session);
    }
    // The reply carries nothing that the window reads, but no reply may be empty.
    session.reply(Fields().i8(1));
}

// Plain and pure synthesis share their functions and differ only in the flag that the lambdas
// pass.
const Feature gems([](Handlers& on) {
    on.message(inlayData, answerInlayData);
    on.message(inlay, setGem);
    on.command(removal, takeGemOut);
    on.message(synthesisData, [](Session& session, FieldReader& in) { answerSynthesisData(session, in, false); });
    on.command(synthesis, [](Session& session, const Command& command) { synthesise(session, command, false); });
    on.message(purifyData, answerPurifyData);
    on.command(purify, purifyGem);
    on.message(pureSynthesisData, [](Session& session, FieldReader& in) { answerSynthesisData(session, in, true); });
    on.command(pureSynthesis, [](Session& session, const Command& command) { synthesise(session, command, true); });
});

}  // namespace
}  // namespace sandbox
