#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "character/sheet/PortraitInfo.h"
#include "character/sheet/PortraitTab.h"

namespace nimbo {

class GameTableView;
class SkButton;

/// The trainable attributes as they are, and what the last training would make of them.
struct FosterValue {
    std::array<int16_t, 4> current{};
    std::array<int16_t, 4> delta{};
    int32_t counter = 0;
    bool showDelta = false;

    bool operator==(const FosterValue&) const = default;
};

/// What an item of a training option names; kept, not shown.
struct FosterItem {
    int32_t goodsUid = 0;
    int32_t icon = 0;
    int16_t count = 0;
    int16_t effect = 0;

    bool operator==(const FosterItem&) const = default;
};

/// One way to train, and its price.
struct FosterModel {
    int8_t costKind = 0;  ///< 0 in silver, else in gold.
    int32_t gameCurrencyCost = 0;
    int32_t goldCoinCost = 0;
    std::vector<FosterItem> items;

    bool inSilver() const { return costKind == 0; }
    int32_t cost() const { return inSilver() ? gameCurrencyCost : goldCoinCost; }
    static FosterModel read(BuffPacket& packet);
    bool operator==(const FosterModel&) const = default;
};

/// What each of the training replies brings: the attributes after it, the trainable values and the options.
struct FosterReply {
    PortraitInfo info;
    FosterValue value;
    std::vector<FosterModel> models;

    /// The tab opened, with a pending result when the server kept one.
    static FosterReply readOpened(BuffPacket& packet);
    /// A training result, still to be saved or dropped.
    static FosterReply readTrained(BuffPacket& packet);
    /// The result saved or dropped.
    static FosterReply readSaved(BuffPacket& packet);
};

/// What becomes of a training result.
enum class TrainingChoice : int8_t { keep = 1, drop = 2 };

/// Tells the server, holding the screen until it answers.
void saveTraining(TrainingChoice choice);

/// Training: four options of different prices reroll the trainable attributes, and the result, shown beside each as
/// a gain or a loss, is kept only when saved. The attributes panel stands on the right.
class FosterTab : public PortraitTab {
public:
    static constexpr int optionCount = 4;

    explicit FosterTab(GamePortrait& sheet);

    void request() override;
    void forget() override;

    /// As a touch on the option does.
    void chooseOption(int option);
    int chosenOption() const { return choice_; }
    const std::optional<FosterValue>& value() const { return value_; }
    const std::vector<FosterModel>& models() const { return models_; }
    SkButton* trainButton() const { return train_; }
    SkButton* saveButton() const { return save_; }
    GameTableView* optionGrid() const { return options_; }

private:
    enum class Reply { opened, trained, saved };

    void onOpened(const FosterReply& reply) { apply(Reply::opened, reply); }
    void onTrained(const FosterReply& reply) { apply(Reply::trained, reply); }
    void onSaved(const FosterReply& reply) { apply(Reply::saved, reply); }
    void apply(Reply kind, const FosterReply& reply);
    void makePortraitFoster();
    Node* makeFosterValueForm(int row, int index) const;
    Node* makeFosterOptionForm(int option) const;
    void setFosterCost();
    void onFosterCallback();
    void onSaveCallback();

    std::optional<FosterValue> value_;
    std::vector<FosterModel> models_;
    int choice_ = 0;
    Node* panel_ = nullptr;
    GameTableView* options_ = nullptr;
    Node* costLine_ = nullptr;
    SkButton* train_ = nullptr;
    SkButton* save_ = nullptr;
};

}  // namespace nimbo
