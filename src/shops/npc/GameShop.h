#pragma once

#include <cstdint>
#include <vector>

#include "core/data/GoodsInfo.h"
#include "shops/npc/ShopRecords.h"
#include "windows/FeatureSeams.h"
#include "windows/Window.h"

namespace nimbo {

class GameShopExt;
class ScrollList;
class WindowFrame;

/// An NPC's shop: a list of cards with icon, name and price, a tip for the chosen goods, and the buy dialog for goods
/// chosen twice. The server opens it beside the bag and sends its goods; the bag sells to it.
class GameShop : public Window, public OpenShop {
public:
    static constexpr int dialogZ = 3;

    GameShop();

    void gameInit() override;
    int32_t getShopID() const override { return contents_.ShopID; }

    const ShopContents& contents() const { return contents_; }
    /// Null before the goods have come.
    ScrollList* list() const { return list_; }
    /// The card of that goods, and its icon button; null past the ends.
    Node* card(int index) const;
    Node* iconButton(int index) const;
    /// The tip of the chosen goods; empty while none is.
    Node* synopsis() const { return synopsis_; }
    int selected() const;
    GameShopExt* buyDialog() const;

private:
    void onGetShopCallBack(const ShopContents& contents);
    void refreshList();
    Node* makeShopItem(int index);
    Node* makeSynopsisForm(const sGoods* goods) const;
    void notifyForIndex(int current);
    void onIconButtonCallBack(int index);
    void showSynopsis(const sGoods* goods, int row);
    /// Puts the tip beside its row where the row now stands.
    void placeSynopsis();

    WindowFrame* frame_ = nullptr;
    ScrollList* list_ = nullptr;
    Node* synopsis_ = nullptr;
    int synopsisRow_ = -1;
    ShopContents contents_;
};

}  // namespace nimbo
