#pragma once

#include <map>
#include <vector>

#include "pets/PetRecords.h"
#include "pets/book/PetBookRecords.h"
#include "windows/TabHost.h"
#include "windows/Window.h"

namespace nimbo {

class GamePetBookExt;
class GamePetLayer;
class PagedGrid;
class SkButton;
class TabBar;
class WindowFrame;

/// The pet book's two tabs, in the order of its bar.
enum class PetBookTab { pets = 0, handbook = 1 };

/// The pet handbook. Its first tab lists the player's own pets in slots: a pet opens the pet window, its cross
/// releases it, and a locked slot is bought. The second is the handbook of pet models, whose cards open their entries.
/// It owns the pet list and the handbook's page, which its windows work on copies of.
class GamePetBook : public Window, public TabHost<PetBookTab> {
public:
    using Tab = PetBookTab;
    static constexpr int handbookLevel = 50;
    static constexpr int petCells = 12;
    /// The pet window and the entry window lie over the handbook under this tag.
    static constexpr int childTag = 2;

    explicit GamePetBook(const WindowArguments& arguments = {});

    void gameInit() override;
    /// Opened again on a tab: the handbook shows that one.
    void reopen(const WindowArguments& arguments) override;

    /// The tab to open on, before `gameInit`.
    void setCurMenuIndex(Tab tab) { turnTo(tab); }
    Tab getCurMenuIndex() const { return currentTab(); }
    /// As a tap on its tab does.
    void choose(Tab tab);

    const std::vector<MemberOfPet>& getPetDataVec() const { return pets_; }
    /// The cards of the page shown, by model number.
    const std::map<int, PetBookVtr>& getQualityVtr() const { return cards_; }
    int getPackNum() const { return packNum_; }
    int getPreSelect() const { return preSelect_; }
    int getAllPages() const { return allPages_; }
    int getCurPage() const { return curPage_; }

    /// The pet window for the pet at that place in the list, as a tap on its cell opens it; null past the list.
    GamePetLayer* openPetLayer(int index);
    /// The entry window of that model's card, as a tap on the card opens it; null for a model without one.
    GamePetBookExt* openEntry(int model);
    GamePetLayer* petLayer() const;
    GamePetBookExt* entryWindow() const;

    TabBar& tabs() const { return *tabs_; }
    PagedGrid& grid() const { return *grid_; }
    SkButton& closeButton() const;
    /// The release button of a pet's cell; null for a cell without one.
    SkButton* releaseButton(int index) const;

private:
    void onSelectSignCallback(int tab);
    void onGetPetViewCallBack(const PetList& list);
    void onPetBookViewCallBack(const PetBookPage& page);
    void onPetBookPackAddCallBack(const PetSlotsAdded& added);
    void onGetPetReleaseCallback(const PetReleased& released);
    /// An entry window has activated an entry of the card it shows.
    void updateSelectQualityPanel();

    void updatePetBookBasicPanel();
    std::vector<Node*> makePetCells();
    std::vector<Node*> makeCards();
    void notifyForIndex(int index);
    void reportPetsToGuide();

    std::vector<MemberOfPet> pets_;
    int packNum_ = 0;
    std::map<int, PetBookVtr> cards_;
    /// The models of the cards shown, in the grid's order.
    std::vector<int> shownModels_;
    int preSelect_ = -1;
    int allPages_ = 0;
    int curPage_ = 0;

    WindowFrame* frame_ = nullptr;
    TabBar* tabs_ = nullptr;
    PagedGrid* grid_ = nullptr;
};

}  // namespace nimbo
