#pragma once

#include <map>
#include <optional>

#include "dungeons/challenge/ChallengeRecords.h"
#include "windows/Window.h"

namespace nimbo {

class ScrollList;
class SkLabelExtHTML;
class WindowFrame;

/// The rank ladder: the player's own rank, reputation, attempts and cool-down, the top players, the players within
/// reach, each with a challenge button, and the log. The server fights each challenge; the window shows its outcome.
/// A top player tapped twice offers his sheet, a friendship and a whisper.
class GameChallenge : public Window {
public:
    /// The value labels of the title box, by what they show.
    enum TitleLabel {
        rankLabel = 1,
        reputationLabel = 3,
        extraLabel = 5,
        attemptsLabel = 7,
        coolDownLabel = 12,
        buyableLabel = 15
    };

    GameChallenge();

    void gameInit() override;

    const std::optional<ChallengeTitleInfo>& titleInfo() const { return titleInfo_; }
    const std::vector<ChallengeRoleInfo>& getChallengeRoleVtr() const { return challengeRoles_; }
    const std::vector<ChallengeRoleInfo>& getGoodRoleVtr() const { return goodRoles_; }
    const std::vector<std::string>& getChallengeMsgVtr() const { return messages_; }
    /// The top player chosen, whose row shows its bar; a new ladder forgets him.
    int getPreSelect() const;

    SkLabelExtHTML* titleLabel(TitleLabel label) const;
    ScrollList* roleTable() const { return roleTable_; }
    ScrollList* topTable() const { return topTable_; }
    ScrollList* messageTable() const { return messageTable_; }
    WindowFrame* frame() const { return frame_; }
    /// The challenge button of a row of the players within reach, or null.
    Node* challengeButton(int row) const;

private:
    void onGetRankChallengeViewCallBack(const ChallengeView& view);
    void onGetRankChallengeCallBack(const ChallengeOutcome& outcome);
    void onGetRankChallengeAddTimesCallBack(const ChallengeAttempts& attempts);
    void onGetRankChallengeClearCoolTimesCallBack(const ChallengeCoolDown& coolDown);
    void makeChallengeBasicPanel();
    void makeChallengeTitlePanel();
    void loadTitleData();
    void updateCoolTime();
    void showCoolTime();
    void makeLeftTablePanel();
    void makeRightUpTablePanel();
    void makeChallengeMsgTablePanel();
    enum class ChallengeCellType { challengeRole = 0, topPlayer = 1 };
    Node* makeLeftTableItem(ChallengeCellType type, const ChallengeRoleInfo& role, Size size);
    void notifyForIndex(int current);
    void onCombatCallBack(int16_t rank);

    std::vector<ChallengeRoleInfo> challengeRoles_;
    std::vector<ChallengeRoleInfo> goodRoles_;
    std::vector<std::string> messages_;
    std::optional<ChallengeTitleInfo> titleInfo_;

    WindowFrame* frame_ = nullptr;
    Node* roleBox_ = nullptr;
    Node* topBox_ = nullptr;
    Node* logBox_ = nullptr;
    ScrollList* roleTable_ = nullptr;
    ScrollList* topTable_ = nullptr;
    ScrollList* messageTable_ = nullptr;
    std::map<int, SkLabelExtHTML*> titleLabels_;
    /// The last outcome's effect, which the next takes the place of.
    Weak<Node> resultEffect_;
};

}  // namespace nimbo
