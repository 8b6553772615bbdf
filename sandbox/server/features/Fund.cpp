// The fund: plans of three kinds that take gold for some days and give more back. Deposits of kind 1 can be withdrawn
// before their term, which gives back what was deposited and what it has earned so far.

#include "sandbox/server/features/Fund.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Roles.h"

namespace sandbox {
namespace {

constexpr int view = 1620, purchase = 1621, sale = 1622, notice = 1601;
constexpr int8_t withdrawable = 1;

struct Plan {
    int16_t id;
    std::string name;
    int8_t kind;
    int32_t amount;
    int8_t term;
    int32_t gain;
    int8_t saved = 0;
    int8_t daysIn = 0;
};

/// A player's plans, highest amounts first as the server keeps them; one deposit of each running kind has run a while.
struct Fund {
    std::vector<Plan> plans{
        {15, "定期存款", 0, 500, 30, 650},      {14, "定期存款", 0, 500, 7, 540},
        {13, "定期存款", 0, 100, 15, 115},      {12, "定期存款", 0, 100, 7, 106},
        {24, "活期存款", 1, 5000, 30, 5600},    {23, "活期存款", 1, 1000, 30, 1150, 1, 4},
        {22, "活期存款", 1, 1000, 10, 1040},    {21, "活期存款", 1, 200, 10, 210},
        {31, "新手礼金", 2, 100, 7, 200, 1, 2},
    };

    Plan* find(int16_t id) {
        const auto found = std::ranges::find(plans, id, &Plan::id);
        return found != plans.end() ? &*found : nullptr;
    }
};

/// A running plan says so, as the deposit button is gone from it.
std::string describe(const Plan& plan) {
    if (plan.saved) {
        return fmt::format("<html><t>已存入{}金币，已存{}天，{}天到期可得{}金币<t/><html/>", plan.amount, plan.daysIn,
                           plan.term, plan.gain);
    }
    return fmt::format("<html><t>存入{}金币{}天，到期可得{}金币<t/><html/>", plan.amount, plan.term, plan.gain);
}

Fields fundView(Session& session) {
    const auto& plans = session.state<Fund>().plans;
    Fields fields = Fields().i8(static_cast<int64_t>(plans.size()));
    for (const Plan& plan : plans) {
        fields.i16(plan.id).str(plan.name).i8(plan.kind).i32(plan.amount).i32(0).i8(plan.term).str(describe(plan));
        fields.i8(plan.saved).i8(plan.daysIn).i32(plan.saved ? plan.gain : 0);
    }
    return fields;
}

void withdraw(Session& session, int16_t id) {
    Plan* plan = session.state<Fund>().find(id);
    if (!plan || plan->kind != withdrawable || !plan->saved)
        return session.push(1102, requestError(sale, "没有这笔存款"));
    Character& character = session.state<Character>();
    const int32_t back = plan->amount + (plan->gain - plan->amount) * plan->daysIn / std::max<int>(plan->term, 1);
    character.gold += back;
    plan->saved = 0;
    plan->daysIn = 0;
    pushAssets(session);
    session.push(sale, Fields().i16(id));
    session.push(notice, Fields().str(fmt::format("取出成功，获得{}金币", back)));
}

}  // namespace

bool isFundPlan(int16_t id) {
    return Fund{}.find(id) != nullptr;
}

void deposit(Session& session, int16_t id) {
    Plan* plan = session.state<Fund>().find(id);
    Character& character = session.state<Character>();
    if (!plan || plan->saved) return session.push(1102, requestError(purchase, "该计划已存入"));
    if (character.gold < plan->amount) return session.push(1102, requestError(purchase, "金币不足"));
    character.gold -= plan->amount;
    plan->saved = 1;
    plan->daysIn = 0;
    pushAssets(session);
    // The client reads nothing of it; an empty reply would never reach it.
    session.push(purchase, Fields().i8(0));
    session.push(view, fundView(session));
    session.push(notice, Fields().str(fmt::format("存入成功，{}天后可得{}金币", plan->term, plan->gain)));
}

const Feature fund([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) { session.reply(fundView(session)); });
    on.command(sale, [](Session& session, const Command& command) {
        withdraw(session, static_cast<int16_t>(command.number(0)));
    });
});

}  // namespace sandbox
