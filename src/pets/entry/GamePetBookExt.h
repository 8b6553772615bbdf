#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "pets/book/PetBookRecords.h"
#include "windows/Window.h"

namespace nimbo {

class SkButton;
class WindowFrame;

/// A handbook card opened over the handbook: the model with its name, and a row for each quality with the bonus that
/// activating it gives. It keeps a copy of its card, and says when it has activated an entry, so that the handbook
/// lights that quality on the card.
class GamePetBookExt : public Window {
public:
    static constexpr std::string_view qualityChanged = "kPetBookQualityChangeNotification";
    static constexpr int rows = 5;
    /// A selection names an activate button as quality x this + row.
    static constexpr int selectionStep = 1000;

    explicit GamePetBookExt(PetBookVtr card);

    void gameInit() override;

    int getModelID() const { return card_.model; }
    const std::string& getPetName() const { return card_.name; }
    const PetBookVtr& card() const { return card_; }
    /// The quality and the row of the activate button touched last, or -1.
    int getSelectQuality() const { return selectQuality_; }
    int getSelectIdx() const { return selectIdx_; }

    /// As a tap on the button of that selection (quality x 1000 + row) does: asks for the entry of that quality.
    void activate(int selection);

    /// Null for a row without an entry.
    SkButton* activateButton(int row) const { return buttons_[row]; }
    Node* row(int index) const { return rows_[index]; }
    SkButton& closeButton() const;

    void close() override;
    /// Called as the window closes itself, by its cross or a lesson.
    std::function<void()> onClosed;

private:
    Node* getRightTableViewItem(int row, Size size);
    void onPetBookActiveCallBack();

    PetBookVtr card_;
    int selectIdx_ = -1;
    int selectQuality_ = -1;
    WindowFrame* frame_ = nullptr;
    std::array<Node*, rows> rows_{};
    std::array<SkButton*, rows> buttons_{};
};

}  // namespace nimbo
