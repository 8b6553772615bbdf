#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "character/sheet/PortraitTab.h"
#include "character/sheet/SheetRecords.h"

namespace nimbo {

class GameTableView;
class SkButton;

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
