#include "core/wire/MessageIds.h"
#include "support/game/WindowRows.h"

namespace nimbo {
namespace {

const WindowRows equipmentRows([] {
    return std::vector<WindowRow>{
        {.id = WindowId::rein,
         .samples = {{.id = msg::equipLevelUpData, .payload = Fields().i8(0).i8(1).i8(19).bytes()}},
         .tabAnswers = {{.id = msg::equipRefineData, .payload = Fields().i8(0).i8(0).bytes()},
                        {.id = msg::equipSynthesisData, .payload = Fields().i8(0).i8(0).bytes()},
                        {.id = msg::equipBaptizeData, .payload = Fields().i8(0).bytes()},
                        {.id = msg::equipInheritData, .payload = Fields().i8(0).bytes()}}},
    };
});

}  // namespace
}  // namespace nimbo
