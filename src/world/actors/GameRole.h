#pragma once

#include "world/actors/GameAction.h"

namespace nimbo {

class SkLabelExtHTML;
class Sprite;

/// A player's character, with its name plate, title and guild name.
class GameRole : public GameAction {
public:
    /// Without `showName` the plate has neither the name nor the VIP icon.
    GameRole(std::string_view model, std::string_view name, int title, bool showName, int vipLevel);

    /// The guild's name, under its feet.
    void setConfName(std::string_view name);
    const std::string& confName() const { return confName_; }
    void updateNameColor(Rgb color);
    /// These two change the pictures only, not `label` and `vipLv`.
    void updateRoleTitle(int title);
    void updateVipTitle(int vipLevel);

    /// Damage is negative.
    void delHp(int kind, int32_t value, int blinkEffect);
    void addExp(int32_t amount);
    void playLevelUp();

    int16_t playerID = 0;  ///< The server's id, cut to 16 bits.
    int vipLv = 0;
    int32_t money = 0, gold = 0;
    int point = 0, repute = 0;
    int sex = 0, job = 0;
    int label = 0;  ///< The title worn.
    int equipEffectID = 0;
    int confIcon = 0;
    bool collect = false;
    int32_t delHpNum = 0;  ///< The last hit taken, and its kind.
    int delType = 0;

protected:
    void setActionPlayStatus() override;

private:
    void layOutPlate();

    std::string confName_;
    Node* plate_ = nullptr;
    Sprite* vipIcon_ = nullptr;
    SkLabelExtHTML* nameLabel_ = nullptr;
    SkLabelExtHTML* confLabel_ = nullptr;
};

}  // namespace nimbo
