#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonGoodsInfo.h"

namespace nimbo {

class BuffPacket;

/// The kinds of quest, as the server numbers them.
enum class TaskType : int8_t {
    mainline = 3,
    subline = 4,
    daily = 5,
    reputation = 6,
    gem = 7,
    offerReward = 8,
    union_ = 9,
    convoy = 10,
    dailyLoop = 11,
    reward = 12,
    weekLoop = 13,
    battlefield = 14,
    hunt = 18,
};

/// The kinds that the quest window lists, in its order. Rewards, week loops and battlefields are kept but not listed.
inline constexpr std::array<int8_t, 10> listedTaskKinds{3, 4, 5, 6, 7, 8, 9, 10, 18, 11};

/// The kind's short title, shown in brackets before a quest's name; empty for an unknown kind.
std::string getTitleNameWithType(int8_t type);
/// The kind's badge in the quest window; empty for a kind that has none.
std::string getPicNameWithType(int8_t type);
/// Its place in `listedTaskKinds`, or none.
std::optional<int> listPosition(int8_t type);

/// One row of the quest list.
struct TaskInfo {
    enum State : int8_t { unfinished = 0, finished = 1, acceptable = 2 };

    int32_t id = 0;
    std::string name;
    int8_t type = 0;
    int8_t state = unfinished;
    std::string typeTitle;

    /// "【主】  name  (可提交)".
    std::string rowText() const;
};

/// The three groups of the list reply: ready to hand in, accepted and not finished, and acceptable. A group's rows
/// stop at the end of the payload.
struct TaskLists {
    std::array<std::vector<TaskInfo>, 3> groups;

    static TaskLists read(BuffPacket& packet);
};

/// A quest that the player has just accepted.
struct QuestAccepted {
    int16_t questId = 0;

    /// A number that the windows pass over, then the quest.
    static QuestAccepted read(BuffPacket& packet);
};

/// One quest in full, with its rewards.
struct TaskDetail {
    int32_t id = 0;
    int8_t canLevelUp = 0;
    int8_t canVipFinish = 0;
    std::string caption;
    uint8_t state = 0;
    std::string talk;
    std::string targetAlt;
    std::string target;
    std::string award;
    std::vector<CommonGoodsInfo> giveBonusVtr;
    std::vector<CommonGoodsInfo> selectBonusVtr;
    std::vector<CommonGoodsInfo> bonusByJobVtr;

    /// The rewards given, else those to choose from, else those by class.
    const std::vector<CommonGoodsInfo>& shownGoods() const;
    /// Whether the shown rewards are those the player chooses one of.
    bool choosesReward() const { return giveBonusVtr.empty() && !selectBonusVtr.empty(); }
    /// The id of the chosen reward to hand in with: only a choice among the rewards to choose from counts.
    int32_t rewardIdFor(int shownIndex) const;
    /// The objective as the quest window shows it.
    const std::string& objective() const { return targetAlt.empty() ? target : targetAlt; }

    static TaskDetail read(BuffPacket& packet);
};

/// One adventure: a task of a kind, with its texts and its rewards.
struct AdventureTaskInfo {
    int8_t taskType = 0;
    int32_t taskId = 0;
    int8_t vipFlag1 = 0;  ///< The reward may be raised.
    int8_t vipFlag2 = 0;  ///< A task taken may be finished at once.
    std::string taskName;
    int8_t taskState = 0;  ///< 0 to take; 1 taken; 2 taken and not to be reported yet.
    std::string text1;
    std::string text2;
    std::string text3;  ///< Shown where `text2` is empty.
    std::string text4;
    std::array<std::vector<CommonGoodsInfo>, 3> rewards;

    /// The first list of rewards that has any.
    const std::vector<CommonGoodsInfo>& shownRewards() const;

    static AdventureTaskInfo read(BuffPacket& packet);
};

/// The tasks of one kind, which join those of the kinds already shown.
struct AdventureTasks {
    std::vector<AdventureTaskInfo> tasks;

    static AdventureTasks read(BuffPacket& packet);
};

}  // namespace nimbo
