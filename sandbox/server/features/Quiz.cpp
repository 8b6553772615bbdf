// The village head's quiz: twenty questions of three answers, asked one at a time, each answer told right or wrong.

#include <array>

#include "sandbox/server/Server.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/features/Creatures.h"

namespace sandbox {
namespace {

// The id 1690 arrives both as a command, which opens the quiz, and as a message, which asks for
// the next question.
constexpr int openScreen = 1100, question = 1690, answer = 1691;
constexpr int16_t quizScreen = 52;
constexpr int16_t villageHead = 1;

// `right` counts from 0 into `answers`: the first question holds 0, so its first answer is the
// right one.
struct Question {
    const char* text;
    std::array<const char*, 3> answers;
    int8_t right;
};

constexpr std::array<Question, 20> questions{{
    {"小镇的村长住在哪里？", {"小镇", "野外", "地牢"}, 0},
    {"史莱姆最怕什么？", {"阳光", "盐", "剑"}, 2},
    {"一年有几个季节？", {"两个", "四个", "六个"}, 1},
    {"铁匠用什么打铁？", {"木槌", "铁锤", "石头"}, 1},
    {"回春丹有什么用？", {"恢复生命", "增加攻击", "加快速度"}, 0},
    {"太阳从哪边升起？", {"西边", "北边", "东边"}, 2},
    {"灰狼常在哪里出没？", {"野外", "小镇", "水里"}, 0},
    {"一天有多少小时？", {"十二", "二十四", "三十六"}, 1},
    {"治疗师能做什么？", {"打铁", "治伤", "卖马"}, 1},
    {"石魔像的弱点是？", {"头部", "脚下", "背后"}, 2},
    {"彩虹有几种颜色？", {"五种", "六种", "七种"}, 2},
    {"宝石可以镶嵌在哪里？", {"装备上", "地图上", "天空中"}, 0},
    {"蘑菇怪喜欢什么地方？", {"潮湿的林地", "炎热的沙漠", "冰冷的山顶"}, 0},
    {"月亮绕着什么转？", {"太阳", "地球", "火星"}, 1},
    {"坐骑能让人怎样？", {"跑得更快", "变得更高", "不会饿"}, 0},
    {"幽灵在什么时候最多？", {"清晨", "正午", "深夜"}, 2},
    {"水在几度结冰？", {"零度", "十度", "一百度"}, 0},
    {"一周有几天？", {"五天", "七天", "十天"}, 1},
    {"护送商队要保护谁？", {"商人", "怪物", "铁匠"}, 0},
    {"竞技场里比的是什么？", {"厨艺", "武艺", "画艺"}, 1},
}};

// `asked` is one past the index of the open question. `answered` starts true, so that an answer
// sent before any question counts as wrong.
struct Quiz {
    int asked = 0;  ///< Questions given so far.
    bool answered = true;
    int right = 0;
};

Fields questionOf(int index) {
    const Question& each = questions[static_cast<size_t>(index)];
    return Fields()
        .i8(index)
        .str(each.text)
        .str(each.answers[0])
        .str(each.answers[1])
        .str(each.answers[2])
        .i8(each.right);
}

// The first call sends index 0 and leaves `asked` at 1. After index 19 it stands at 20, and the
// next call resets the state and sends an empty reply.
void ask(Session& session) {
    Quiz& quiz = session.state<Quiz>();
    if (quiz.asked >= std::ssize(questions)) {
        // The quiz is over; the next one starts afresh.
        quiz = {};
        return session.reply();
    }
    quiz.answered = false;
    session.reply(questionOf(quiz.asked++));
}

/// The verdict, the right answers so far and the questions answered. A time-out counts as wrong.
void answerOne(Session& session, FieldReader& in) {
    Quiz& quiz = session.state<Quiz>();
    // The cast keeps the index from 0 to 255, never negative.
    const int index = static_cast<uint8_t>(in.i8());
    const int chosen = in.i8();
    // The order matters: the table is read only once the index matches the open question, which
    // `ask` keeps within 0 to 19.
    const bool right =
        !quiz.answered && index == quiz.asked - 1 && chosen == questions[static_cast<size_t>(index)].right;
    // Closed whatever the verdict, so a second answer to the same question is told wrong and adds
    // nothing.
    quiz.answered = true;
    if (right) ++quiz.right;
    session.reply(Fields().i8(right ? 1 : 0).i8(quiz.right).i8(quiz.asked));
}

// The constant exists for its initialiser, which adds the option maker as the program starts.
const bool theVillageHeadAsks = [] {
    npcOptionMakers().push_back([](Session&, int16_t npcId) -> std::vector<NpcOption> {
        if (npcId != villageHead) return {};
        return {{.text = "<html><t>答题活动<t/><html/>", .command = "S:11690", .waitId = question}};
    });
    return true;
}();

const Feature quiz([](Handlers& on) {
    on.command(question, [](Session& session, const Command&) {
        // A quiz left halfway starts again from its first question.
        session.state<Quiz>() = {};
        session.push(openScreen, Fields().i16(quizScreen));
    });
    on.message(question, [](Session& session, FieldReader&) { ask(session); });
    on.message(answer, answerOne);
});

}  // namespace
}  // namespace sandbox
