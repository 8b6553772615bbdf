#pragma once

#include <cstdint>

#include "dungeons/convoy/ConvoyRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
class SkLabelExtHTML;
class WindowFrame;

/// The escort: five cards of quality, the one the escort has lit, its reward, a refresh that re-rolls the quality,
/// which a light running over the cards shows, slowing down until it stops on the new one, and the start.
class GameConvoy : public Window {
public:
    enum Button { start = 0, refresh = 1 };
    static constexpr int cardCount = 5;

    GameConvoy();

    void gameInit() override;

    int getPreviousIndex() const { return previousIndex_; }
    const MissionGuardMoney& terms() const { return terms_; }
    bool getFirst() const { return first_; }
    /// Steps of the light still to go; 0 when it stands.
    int getmTime() const { return mTime_; }

    SkButton* button(Button which) const;
    Node* card(int index) const;
    /// Whether the card is the lit one.
    bool lit(int index) const;
    WindowFrame* frame() const { return frame_; }

private:
    void onGetMissionGuardMoneyCallBack(const MissionGuardMoney& terms);
    /// Whatever the overlay waited for, the escort's terms end it, whole or not: the start waits for its second
    /// command.
    void termsAnswered();
    Node* makeShowQualityForm(int index, bool selected);
    void refreshDescription(int count, int index, int32_t money, int16_t repute);
    void refreshQualityShow(int index);
    void playRefreshCartoon();
    void refreshTick();
    void onButtonCallback(Button which);

    int8_t previousIndex_ = 0;
    int8_t curIndex_ = 0;
    int8_t mTime_ = 0;
    bool first_ = true;
    MissionGuardMoney terms_;

    WindowFrame* frame_ = nullptr;
    Node* cards_ = nullptr;
    SkLabelExtHTML* escortsLeft_ = nullptr;
    SkLabelExtHTML* reward_ = nullptr;
    Node* buttons_ = nullptr;
};

}  // namespace nimbo
