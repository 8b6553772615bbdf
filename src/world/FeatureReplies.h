#pragma once

#include <cstdint>
#include <vector>

#include "world/WorldConcern.h"

namespace nimbo {

class BuffPacket;

/// The features that open on the HUD, the counts on their icons, and the small replies that have no window of their
/// own: auto-combat's skills, the shortcut keys, the first top-up, the treasure dig and the cash tree.
class FeatureReplies : public WorldConcern {
public:
    /// The upper icon panel, in order.
    static constexpr std::array<int8_t, 23> upperPanel{0, 3,  22, 4, 10, 5, 20, 28, 24, 25, 26, 23,
                                                       6, 30, 32, 7, 27, 8, 29, 34, 35, 36, 37};
    static constexpr int lastUpperSlot = 5;

    explicit FeatureReplies(GameWorld& world);

    /// The counts on the HUD's icons.
    int8_t haveMailNum = 0, haveMissionNum = 0, haveSkillNum = 0, haveHangMachineNum = 0, haveActiveNum = 0,
           haveCheckInOk = 0;
    bool isFirstTopup = false;
    /// The icon of a new feature is flying to its place.
    bool functionCartoon = false;
    /// The skills on the shortcut keys.
    const std::vector<uint32_t>& keySkills() const { return keySkills_; }
    /// The keys have been bound anew: the HUD shows them at once.
    void setKeySkills(std::vector<uint32_t> skills);

    void clearMemory() override { keySkills_.clear(); }

private:
    struct OpenedFeatures;
    struct OpenedFeature;
    struct ShortcutKeys;
    struct AutoCombatSkills;
    struct FirstTopUp;
    struct CashTree;

    void onInitFunctionCallBack(const OpenedFeatures& opened);
    void onFunctionCallBack(const OpenedFeature& feature);
    void onFunctionCartoonRecycle(int8_t id);
    void refreshIcons(int8_t opened);
    void onGetKeyViewCallBack(const ShortcutKeys& keys);
    void onHangRequestCallBack(const AutoCombatSkills& chosen);
    void onSendFirstTopupCallBack(const FirstTopUp& topUp);
    void onGetTreasureCallBack();
    void onGetCashTreeCallBack(const CashTree& tree);

    std::vector<uint32_t> keySkills_;
};

}  // namespace nimbo
