#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

/// The pet list with one fighting pet of a skill and two open slots besides, as the handbook opens on it.
Fields onePet() {
    Fields fields = Fields().i8(1).i32(501).str("小狐").i8(1).i8(11).i8(1).i8(45).i8(12).i8(70).i8(2);
    fields.i16(40).i16(38).i16(50).i16(41);
    for (int value = 0; value < 13; ++value) fields.i32(50 + value);
    fields.i8(0).i32(5000).i8(10).i8(20).i8(3).i8(1).i16(21).str("撕咬").i8(1).i16(601).i8(2).str("撕咬");
    return fields.i16(20).i8(5);
}

/// A handbook page of one card with its first quality.
Fields handbookCard() {
    return Fields().i8(1).i8(0).i8(1).i8(11).i8(0).str("火狐").i8(1).i16(111).i8(1).i8(2).i8(1).i32(40).i8(0);
}

/// A stranger's pet.
Fields petDetails() {
    Fields fields = Fields().str("流浪剑客").str("水灵").i8(13).i8(20).i8(4).i8(1);
    for (int value = 0; value < 13; ++value) fields.i32(80 + value);
    return fields.i8(2);
}

const WindowRows petRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::petBook,
         .samples = {{.id = msg::petList, .payload = onePet().bytes()}},
         .tabAnswers = {{.id = msg::petBookView, .payload = handbookCard().bytes()}}},
        {.id = WindowId::petInfo,
         .samples = {},
         .forwarded = {{.id = msg::petView, .payload = petDetails().bytes()}},
         .arguments = {.priority = -134}},
        {.id = WindowId::petLottery, .samples = {}},
    };
});

}  // namespace
}  // namespace nimbo
