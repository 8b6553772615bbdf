// The lucky boxes: a few free openings a day, then bought ones that cost gold; each gives a prize into the bag, now and
// then a share of the jackpot, and a line among the winners.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Character.h"
#include "sandbox/server/features/Items.h"
#include "sandbox/server/features/Roles.h"
#include "sandbox/server/features/Table.h"

namespace sandbox {
namespace {

constexpr int view = 1614, open = 1615, notice = 1601;
constexpr int16_t cost = 20;
constexpr int jackpotEvery = 4;  ///< Openings.
constexpr int jackpotShare = 5;  ///< Per cent.
constexpr size_t winnersKept = 10;

constexpr std::array<Prize, 8> prizes{{ware::potion.prize(2001, 5), ware::greatPotion.prize(2002, 3),
                                       ware::enhancementStone.prize(2003, 5), ware::ruby.prize(2004, 1),
                                       ware::amethyst.prize(2005, 1), ware::experienceBook.prize(2006, 2),
                                       ware::spiritEgg.prize(2007, 1), ware::mysteryChest.prize(2008, 1)}};

const bool prizesHaveDetails = [] {
    describe(prizes, "幸运宝箱中开出");
    return true;
}();

/// A line of the winners: who, what befell him and what he won. The window shows it on a dark plate and on a light
/// one, so every run carries a dark outline that reads on both.
std::string winnerLine(std::string_view who, std::string_view what, std::string_view prize = {}) {
    constexpr std::string_view outline = "<m>60,30,10<m/>";
    std::string line = fmt::format("<html><t>{}<t/><c>120,200,255<c/>{}<html/>", who, outline);
    line += fmt::format("<html><t>{}<t/><c>255,255,255<c/>{}<html/>", what, outline);
    if (!prize.empty()) line += fmt::format("<html><t>{}<t/><c>255,230,90<c/>{}<html/>", prize, outline);
    return line;
}

/// The player's boxes for the day; the sandbox forgets them with the session.
struct LuckyBoxes {
    int8_t freeTimes = 2;
    int8_t buyTimes = 5;
    int8_t buyTimesMax = 5;
    int32_t pond = 88888;
    int openings = 0;
    std::vector<std::string> winners{winnerLine("风清扬", "开启宝箱获得", "紫水晶"),
                                     winnerLine("小龙女", "获得5.00%奖池奖金")};
};

Fields boxView(const LuckyBoxes& boxes) {
    Fields fields = Fields().i8(boxes.freeTimes).i8(boxes.buyTimes).i8(boxes.buyTimesMax).i32(boxes.pond).i16(cost);
    fields.i8(std::ssize(prizes));
    for (const Prize& prize : prizes) {
        fields.i32(prize.id).str(prize.name).i16(0).i8(prize.count).i16(prize.icon).i8(prize.quality).i8(0).i16(0);
        fields.str(fmt::format("幸运宝箱中可能开出，数量{}", prize.count));
    }
    fields.i8(std::ssize(boxes.winners));
    for (const std::string& winner : boxes.winners) fields.str(winner);
    return fields;
}

/// A free opening while there are any, else a bought one while gold and purchases last; why not, else.
std::optional<std::string> payForOpening(Session& session, LuckyBoxes& boxes) {
    if (boxes.freeTimes > 0) {
        --boxes.freeTimes;
        return std::nullopt;
    }
    Character& character = session.state<Character>();
    if (boxes.buyTimes <= 0) return "今日开启次数已用完";
    if (character.gold < cost) return fmt::format("金币不足，开启宝箱需要{}金币", cost);
    --boxes.buyTimes;
    character.gold -= cost;
    boxes.pond += cost;
    return std::nullopt;
}

void openBox(Session& session) {
    LuckyBoxes& boxes = session.state<LuckyBoxes>();
    const Prize& next = prizes[static_cast<size_t>(boxes.openings) % prizes.size()];
    // An opening is paid for only when the bag can hold what comes out.
    const bool room = bagHasRoomFor(session, Item{.name = next.name, .count = next.count});
    if (const auto refused = room ? payForOpening(session, boxes) : std::optional<std::string>(bagFull)) {
        session.reply(Fields().i8(0));
        session.push(notice, Fields().str(*refused));
        return session.push(view, boxView(boxes));
    }
    const std::string& player = session.state<Role>().name;
    const Prize& prize = prizes[static_cast<size_t>(boxes.openings++) % prizes.size()];
    giveItem(session, {.name = prize.name, .count = prize.count, .icon = prize.icon, .quality = prize.quality});
    boxes.winners.push_back(winnerLine(player, "开启宝箱获得", prize.name));
    // The boxes look alike, opened or not: the word tells what came out of this one.
    std::string word = fmt::format("开启宝箱获得{}x{}", prize.name, prize.count);
    if (boxes.openings % jackpotEvery == 0) {
        const int32_t share = boxes.pond / 100 * jackpotShare;
        boxes.pond -= share;
        session.state<Character>().money += share;
        boxes.winners.push_back(winnerLine(player, fmt::format("获得{}.00%奖池奖金", jackpotShare)));
        word += fmt::format("，奖池奖金{}银币", share);
    }
    if (boxes.winners.size() > winnersKept) {
        boxes.winners.erase(boxes.winners.begin(), boxes.winners.end() - static_cast<long>(winnersKept));
    }
    pushAssets(session);
    session.reply(Fields().i8(1));
    session.push(notice, Fields().str(word));
    session.push(view, boxView(boxes));
}

const Feature luckyBox([](Handlers& on) {
    on.message(view, [](Session& session, FieldReader&) { session.reply(boxView(session.state<LuckyBoxes>())); });
    on.message(open, [](Session& session, FieldReader&) { openBox(session); });
});

}  // namespace
}  // namespace sandbox
