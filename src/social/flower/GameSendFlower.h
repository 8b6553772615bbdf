#pragma once

#include <cstdint>
#include <vector>

#include "social/flower/FlowerRecords.h"
#include "widgets/text/SkLabelExtHTML.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
class WindowFrame;

/// Sending flowers to another player, which raises the charm of both: the receiver with his charm and the flowers he
/// has been given, a link to the charm ranking, and a card for each kind of flower with what it gives and what the bag
/// holds of it. A kind that the bag lacks is bought first, in the buy dialog.
class GameSendFlower : public Window, public SkLabelExtHTMLDelegate {
public:
    /// What the window holds over itself: a buy dialog or another player's sheet; the flower picture plays on its own
    /// node above everything.
    static constexpr int overZ = 3, flowerStageTag = 4;
    /// The kinds that cards are drawn for, as many as there are bundles.
    static constexpr int drawnKinds = 3;

    GameSendFlower();

    void gameInit() override;
    void skLabelExtHTMLTouchedEnded(SkLabelExtHTML& label, Node& runNode, const CStringHTML& run) override;

    const std::vector<FlowerInfo>& getFlowerVtr() const { return flowerVtr_; }
    int32_t getPlayerID() const { return playerID_; }

    WindowFrame& frame() const { return *frame_; }
    /// Null past the cards drawn.
    Node* card(int index) const;
    SkButton* sendButton(int index) const;
    SkLabelExtHTML& rankingLink() const { return *rankingLink_; }
    SkButton& messageButton() const { return *message_; }
    Node& history() const { return *history_; }
    Node& flowerStage() const { return *flowerStage_; }

private:
    void onGetPlayerFlowerCallBack(const PlayerFlowers& player);
    void onGetSendCharmCallBack();
    void makeRoleDetailsForm();
    void showRole(std::string_view name, int32_t charm, int portrait);
    Node* makeRoleDetailsHistoryOne(const std::string& line, bool separator);
    Node* makeFlowerDetailOne(const FlowerInfo& flower);
    void onSendFlowerButtonCallBack(int index);
    void onMessageButtonCallBack();
    void clearMemory();

    std::vector<FlowerInfo> flowerVtr_;
    int32_t playerID_ = 0;
    std::string receiverName_;

    WindowFrame* frame_ = nullptr;
    Node* roleForm_ = nullptr;
    Node* portraitHolder_ = nullptr;
    SkLabelExtHTML* name_ = nullptr;
    SkLabelExtHTML* charm_ = nullptr;
    SkLabelExtHTML* rankingLink_ = nullptr;
    SkButton* message_ = nullptr;
    Node* history_ = nullptr;
    Node* cards_ = nullptr;
    Node* flowerStage_ = nullptr;
};

}  // namespace nimbo
