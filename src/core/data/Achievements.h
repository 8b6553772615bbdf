#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nimbo {

class BuffPacket;

inline constexpr int achieveTypeCount = 6;

/// One achievement, as the table "pic/result.json" defines it, with what the server's view makes of it.
struct AchieveTableInfo {
    enum State : int32_t { notFinished = -1, ready = 0, taken = 1 };

    int32_t id = 0;
    std::string name;             ///< Mark-up.
    int32_t achievementtype = 0;  ///< The type, from 1.
    int32_t functiontype = 0;     ///< The sub-category within the type.
    int32_t complete1 = 0;        ///< The target.
    std::string condition1;       ///< The sub-category's caption.
    int32_t complete2 = 0;        ///< A parameter of some rules of progress.
    std::string condition2;       ///< The rest of the table is kept as it is, unused.
    int32_t update = 0;
    int32_t hp = 0;  ///< The bonus to the most life that taking it gives.
    int32_t coin = 0;
    int32_t exp = 0;
    int32_t reputation = 0;
    int32_t goods = 0;
    int32_t label = 0;
    int32_t optime = 0;
    int32_t edtime = 0;
    std::string explain;  ///< Mark-up.
    std::string nullText;
    int32_t state = notFinished;  ///< Any other state that the server lists counts as finished, but cannot be taken.
    int32_t progress = 0;

    /// What the row measures against: some achievements are done or not, and count to 1.
    int32_t target() const;
    /// A finished one shows its target reached.
    int32_t shownProgress() const;
};

/// "12345" as "1W", "1500" as "1K".
std::string achievementNumber(int64_t number);
/// "1W/2W".
std::string progressText(const AchieveTableInfo& achievement);

/// The achievements of one sub-category, by id.
using BasicAchieveMap = std::map<int32_t, AchieveTableInfo>;
/// The sub-categories of one type, by functiontype. Every sub-category of the type is there, empty or not.
using TypeGroupMap = std::map<int32_t, BasicAchieveMap>;

/// A piece of equipment, as the achievements count it: three figures the server keeps.
struct EquipReinforcementInfo {
    int8_t value0 = 0;
    int8_t value1 = 0;
    int8_t value2 = 0;
};

/// The server's view of the player's achievements: which are finished or taken, the bonus they may bring in all, and
/// the counters that the progress of each is read from.
struct AchieveView {
    /// By id; only those finished or taken.
    std::map<uint16_t, int8_t> states;
    int32_t allHpAdded = 100;
    struct {
        int32_t a = 0, b = 0, c = 0;
        std::array<uint16_t, 11> counts{};  ///< d to n.
        uint8_t o = 0, p = 0;
        int32_t q = 0;
    } section1;
    struct {
        std::vector<EquipReinforcementInfo> equipment;
        uint16_t a = 0;
        std::array<int8_t, 4> flags{};  ///< b to e.
    } section2;
    struct {
        int32_t a = 0;
        std::array<uint16_t, 4> counts{};  ///< b to e.
    } section3;
    struct {
        int32_t a = 0;
        uint16_t b = 0, c = 0;
    } section4;
    struct {
        uint16_t a = 0, b = 0, c = 0;
        int8_t d = 0, e = 0;
    } section5;
    std::vector<int8_t> qualities;

    static AchieveView read(BuffPacket& packet);
};

/// The server's answer to taking one achievement's reward.
struct AchievementTaken {
    int16_t id = 0;

    static AchievementTaken read(BuffPacket& packet);
};

/// What of the own player the progress of some achievements is.
struct OwnStanding {
    int level = 0;
    int vipLevel = 0;
};

/// The achievements grouped by type and sub-category, with the server's view laid over them.
class Achievements {
public:
    struct Place {
        int type = 0;
        int32_t functiontype = 0;
    };

    Achievements();

    /// Every entry of the table with an integer id, in the order of the file; nothing when it is not JSON.
    static std::vector<AchieveTableInfo> parseAchieveJson(std::string_view json);
    /// "pic/result.json".
    static std::vector<AchieveTableInfo> loadDefinitions();
    /// The sub-categories of each type.
    static const std::vector<int32_t>& functionTypes(int type);

    /// Replaces what an earlier view gave: each definition takes its state and progress and goes into its group. One
    /// of a type or sub-category that has no group is left out.
    void apply(AchieveView view, const std::vector<AchieveTableInfo>& definitions, OwnStanding own);
    void clear();

    /// Any type out of range gives the first.
    const TypeGroupMap& getDataMapWithType(int type) const;
    static int16_t getCanRecieveNumWithMap(const BasicAchieveMap& group);
    /// An empty sub-category counts as taken in full.
    static bool isFullRecieveWithMap(const BasicAchieveMap& group);
    int16_t getCanRecieveNumWithBasicMap(int type) const;
    /// As the server's view has it: the one-key button counts by this.
    int16_t getAllCanRecieveNum() const;
    /// Those ready to be taken, in ascending id.
    std::vector<uint16_t> readyIds() const;

    /// The server has handed out the bonus: the achievement is taken, and its bonus is added once. Gives the group
    /// that holds it.
    std::optional<Place> take(int32_t id);

    const AchieveView& view() const { return view_; }
    int32_t curHpAdded() const { return curHpAdded_; }
    int32_t allHpAdded() const { return view_.allHpAdded; }

private:
    std::array<TypeGroupMap, achieveTypeCount> types_;
    AchieveView view_;
    int32_t curHpAdded_ = 0;
};

}  // namespace nimbo
