// The gifts of the first top-up, which the window only shows: no payment reaches the sandbox.

#include <vector>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Items.h"

namespace sandbox {
namespace {

constexpr int view = 1382;
constexpr int16_t item = 2, gold = 1;

struct Gift {
    int32_t id;
    const char* name;
    int16_t kind;
    int8_t count;
    int16_t icon;
    int8_t quality;
    const char* description;
};

const std::vector<Gift>& gifts() {
    static const std::vector<Gift> list{
        {188, "<html><t>金币<t/><c>255,215,0<c/><html/>", gold, 1, 10000, 0, "首充赠送188金币"},
        {9102, "高级强化石", item, 5, 441, 3, "强化高级装备"},
        {9103, "幸运符", item, 2, 460, 3, "强化时增加成功率"},
        {9105, "宠物蛋", item, 1, 540, 5, "孵化一只灵宠"},
        {9106, "翅膀羽毛", item, 10, featherIcon, 4, "提升翅膀"},
        {9141, "武林外衣", item, 1, 250, 4, "武林高手的外衣"},
        {9104, "经验丹", item, 3, 480, 4, "获得大量经验"},
    };
    return list;
}

const Feature firstTopUp([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) {
        Fields fields = Fields().i8(static_cast<int64_t>(gifts().size()));
        for (const Gift& gift : gifts()) {
            fields.i32(gift.id).str(gift.name).i16(gift.kind).i8(gift.count).i16(gift.icon);
            fields.i8(0).i8(gift.quality).i16(0).str(gift.description);
        }
        session.reply(fields);
    });
});

}  // namespace
}  // namespace sandbox
