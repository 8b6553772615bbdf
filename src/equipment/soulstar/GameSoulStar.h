#pragma once

#include <array>
#include <vector>

#include "equipment/soulstar/SoulStarInfo.h"
#include "windows/Window.h"

namespace nimbo {

class GameSoulStarExt;
class GameTableView;
class SkButton;
class SoulStarCell;
class WindowFrame;

/// The soul-star window: the own figure in a ring of eight slots beside a bag of fifteen soul stars, the player's
/// money, five offers and the store. A star dragged from the bag onto an open, empty slot of the ring moves there;
/// dropped anywhere else it goes back. A tap on a star shows its detail. The window keeps its stars itself: no server
/// tells it of them yet, so every opening starts from the same stars.
class GameSoulStar : public Window {
public:
    static constexpr int ringSlots = 8, bagCells = 15, offers = 5;
    static constexpr Size frameSize{480, 300};

    explicit GameSoulStar(const WindowArguments& arguments = {});

    void gameInit() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    const std::vector<SoulStarInfo>& getSoulStarVtr() const { return soulStarVtr_; }
    const std::vector<SoulStarInfo>& getEquipVtr() const { return equipVtr_; }
    bool getIsDrag() const { return isDrag_; }
    int getdragTag() const { return dragTag_; }

    SoulStarCell* bagCell(int index) const;
    SoulStarCell* ringSlot(int index) const;
    /// The picture that follows the finger, while a star is lifted.
    Node* dragPicture() const;
    /// The store or a star's detail, while one is open.
    GameSoulStarExt* layer() const;
    SkButton* button(int tag) const;
    Node* offer(int index) const;
    WindowFrame& frame() const { return *frame_; }

protected:
    void left() override;

private:
    Node* makeRing();
    Node* makeBag();
    Node* makeQualityChoiceOne(bool buttonVisible, int silver);
    void notifyForIndex(bool ring, int index);
    void onButtonCallback(int tag);
    void openLayer(GameSoulStarExt* layer);
    /// Puts the star that the finger holds into the first open, empty slot under it, or back into its cell.
    void drop(Point at);

    std::vector<SoulStarInfo> soulStarVtr_;
    std::vector<SoulStarInfo> equipVtr_;
    bool isDrag_ = false;
    int dragTag_ = -1;

    WindowFrame* frame_ = nullptr;
    GameTableView* ringList_ = nullptr;
    GameTableView* bagList_ = nullptr;
    std::array<SoulStarCell*, ringSlots> slots_{};
    std::array<SoulStarCell*, bagCells> cells_{};
    std::array<Node*, offers> offers_{};
    std::array<SkButton*, 3> buttons_{};
};

}  // namespace nimbo
