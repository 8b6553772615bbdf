/*
 * Builds the reply payloads of the character windows and registers, in one table, how those
 * windows are sampled, placed and answered when their tabs are switched. The small builders append
 * fields in wire order and the larger ones are put together from them, so a field moved in one
 * builder shifts the bytes of the payloads that contain it. The training replies share one body
 * and differ in the order of its primary attributes and in what is written around it.
 */
#include "character/CharacterRows.h"

#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"

namespace nimbo {

// The caller's line closes the payload, so another `useExt` changes the length but moves none of
// the fields before it.
Fields potionView(std::string_view useExt) {
    return Fields()
        .i8(0)
        .i32(501)
        .str("回春丹")
        .i16(540)
        .i8(12)
        .i8(2)
        .i16(0)
        .str("<html><t>恢复少量生命<t/><html/>")
        .str("双击使用")
        .str(useExt);
}

// The count goes out as one byte, so the list must stay short enough for it. A way of {false,
// 2000} is written as 0, 2000 and four zeros; an empty list is the single byte 0.
Fields fosterWays(const std::vector<FosterWay>& ways) {
    Fields fields;
    fields.i8(static_cast<int64_t>(ways.size()));
    for (const FosterWay& way : ways) fields.i8(way.inGold ? 1 : 0).i32(way.price).i32(0).i16(0).i16(0).i16(0);
    return fields;
}

namespace {

/// The primary attributes as the opening and the saving replies order them, and the trainable values as all three do.
Fields inWireOrder(const std::array<int16_t, 4>& values) {
    // Swaps the second and the fourth value: 11, 12, 13, 14 goes out as 11, 14, 13, 12. Applied
    // twice it would give the first order back.
    return Fields().i16(values[0]).i16(values[3]).i16(values[2]).i16(values[1]);
}

/// What the three replies share up to the ways to train, with the primary attributes written as given.
Fields fosterFigures(const FosterFields& foster, const Fields& primary) {
    // The primary attributes go out twice: first in the order that the caller chose, then, after
    // the secondary ones, in wire order as the trainable values. Only the first copy differs
    // between the replies.
    Fields fields;
    for (int32_t gauge : foster.gauges) fields.i32(gauge);
    fields.add(primary);
    for (int value = 0; value < 8; ++value) fields.i32(foster.secondaryFrom + value);
    return fields.add(inWireOrder(foster.primary)).add(foster.ways);
}

// With the default figures this gives 6, 107 and 109. The 107 repeats the last of the eight
// secondary values, so both move together with `secondaryFrom`.
Fields fosterTail(const FosterFields& foster) {
    return Fields().i32(foster.counter).i32(foster.secondaryFrom + 7).i32(foster.secondaryFrom + 9);
}

}  // namespace

Fields FosterFields::opened(std::optional<std::array<int16_t, 4>> pending) const {
    Fields fields = fosterFigures(*this, inWireOrder(primary));
    // The byte tells the reader whether four deltas stand before the tail. They are written as
    // they come, without inWireOrder, unlike the attributes above them.
    if (pending) {
        fields.i8(1);
        for (int16_t delta : *pending) fields.i16(delta);
    } else {
        fields.i8(0);
    }
    return fields.add(fosterTail(*this));
}

// No flag byte here: the four deltas are always present and come first, in the order given. The
// first copy of the primary attributes keeps the array's own order, 11, 12, 13, 14 by default,
// where the other two replies write 11, 14, 13, 12.
Fields FosterFields::trained(std::array<int16_t, 4> deltas) const {
    Fields fields;
    for (int16_t delta : deltas) fields.i16(delta);
    Fields inOrder;
    for (int16_t value : primary) inOrder.i16(value);
    return fields.add(fosterFigures(*this, inOrder)).add(fosterTail(*this));
}

// The same bytes as opened() without the flag and the deltas.
Fields FosterFields::saved() const {
    return fosterFigures(*this, inWireOrder(primary)).add(fosterTail(*this));
}

namespace {

Fields bagView(int cells, int open, int screen) {
    return Fields().i16(cells).i16(open).i16(screen).i32(0);
}

// Repeats by hand what a default FosterFields writes up to its secondary values, with the
// attributes already in wire order. Defaults changed there have to be changed here too if the
// sheet and its training tab are to agree.
Fields gaugesAndAttributes() {
    Fields fields;
    fields.i32(800).i32(1000).i32(300).i32(500);
    for (int value : {11, 14, 13, 12}) fields.i16(value);
    for (int value = 100; value < 108; ++value) fields.i32(value);
    return fields;
}

/// The role as both attribute replies begin: its id, name and level, and what follows them.
Fields roleHeading() {
    return Fields().i32(7).str("云游").i8(30).i8(0).str("战神").i32(1500);
}

Fields sheetAttributes() {
    return roleHeading().add(gaugesAndAttributes()).i32(107).i32(109).i8(0).raw(std::string(7, '\1')).i8(0);
}

/// In the middle of the screen, as the feature icon opens it.
Point sheetCorner(Size screen) {
    // A screen of 800 by 480 gives {160, 80}, and one of 480 by 320 gives {0, 0}.
    return {(screen.width - 480) / 2, (screen.height - 320) / 2};
}

const WindowRows characterRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::knapsack,
         .samples = {{.id = msg::bagView, .payload = bagView(30, 10, 8).bytes()}},
         .place = rightOfMiddle},
        {.id = WindowId::portrait,
         .samples = {{.id = msg::playerAttributes, .payload = sheetAttributes().bytes()}},
         .place = sheetCorner,
         .tabAnswers = {{.id = msg::bagAttributes, .payload = roleHeading().i8(0).raw(std::string(7, '\1')).bytes()},
                        {.id = msg::bagView, .payload = bagView(30, 10, 6).bytes()},
                        {.id = msg::cultivateView,
                         .payload = FosterFields{.ways = fosterWays({{false, 2000}}), .counter = 3}.opened().bytes()},
                        {.id = msg::buffList,
                         .payload = Fields().i8(1).i32(1).str("狂暴").i16(2).str("攻击提升").bytes()},
                        {.id = msg::titleList, .payload = Fields().i8(0).bytes()},
                        {.id = msg::achievementView,
                         .payload = Fields().i8(1).i16(1).i8(1).i32(100).raw(std::string(75, '\0')).i8(0).bytes()}}},
        {.id = WindowId::storage,
         .samples = {{.id = msg::storageView, .payload = Fields().i16(30).i16(20).bytes()}},
         .place = leftOfBag},
        // The world opens the details over whatever asked for them, four above a window.
        {.id = WindowId::articleInfo,
         .samples = {},
         .forwarded = {{.id = msg::itemView, .payload = potionView().bytes()}},
         .arguments = {.priority = priority::window - 4}},
        {WindowId::skill, {}},
        {.id = WindowId::equipPreview,
         .samples = {},
         .forwarded = {{.id = msg::fittingRoom,
                        .payload = Fields().raw(std::string(8, '\0')).i32(0).i32(0).i32(9).i16(1).i16(0).bytes()}},
         .arguments = {.at = {130, 20}, .priority = priority::window - 4},
         .closeTap = Point{5, 300}},
    };
});

}  // namespace
}  // namespace nimbo
