#pragma once

#include <vector>

#include "core/data/GoodsInfo.h"
#include "windows/Window.h"

namespace nimbo {

class PagedGrid;
class WindowFrame;

/// The pet food in the bag, twelve to a page, over the pet window. A tap chooses one and tells its name; a second tap
/// on it feeds it to the pet and closes the picker. It shows copies of the bag's items as they were when it opened.
class GamePetLayerExt : public Window {
public:
    static constexpr int16_t petFood = 701;
    static constexpr int perPage = 12;

    GamePetLayerExt();

    /// Fills the picker with the bag's pet food for that pet, and builds it.
    void knapsack(int32_t petId);

    int32_t getPetId() const { return petId_; }
    const std::vector<GoodsInfo>& getGoodsVtr() const { return goods_; }
    int getaPage() const { return pages_; }
    PagedGrid& grid() const { return *grid_; }
    /// The name of the food chosen, or null.
    Node* synopsis() const { return synopsis_; }
    /// As a tap on that cell does.
    void notifyForIndex(int index);

private:
    void showKnapsack();
    Node* makeSynopsisForm(const GoodsInfo* item);

    int32_t petId_ = 0;
    std::vector<GoodsInfo> goods_;
    int pages_ = 1;
    int selected_ = -1;
    WindowFrame* frame_ = nullptr;
    PagedGrid* grid_ = nullptr;
    Node* synopsis_ = nullptr;
};

}  // namespace nimbo
