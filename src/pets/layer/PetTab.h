#pragma once

#include <cstdint>
#include <functional>

namespace nimbo {

class BuffPacket;
class GamePetLayer;
class Node;
struct MemberOfPet;

/// The pet window's tabs, by the numbers of their buttons.
enum class PetTabId { attributes = 0, fusion = 1, skills = 2, cultivation = 3, evolution = 5, qualityUp = 6 };

/// One tab of the pet window. Chosen, it builds itself into the window's left panel and asks for what it shows; its
/// replies write into the window's copy of the pet and draw only while it is the tab shown.
class PetTab {
public:
    PetTab(GamePetLayer& layer, PetTabId id) : layer_(layer), id_(id) {}
    virtual ~PetTab() = default;
    PetTab(const PetTab&) = delete;
    PetTab& operator=(const PetTab&) = delete;

    /// Builds the tab into the emptied left panel.
    virtual void open(Node& panel) = 0;
    /// The left panel has been emptied: the tab forgets the nodes it had there.
    virtual void closed() {}

protected:
    GamePetLayer& layer() const { return layer_; }
    MemberOfPet& pet() const;
    bool shown() const;
    /// Handles that reply while the window is on stage; the wait overlay for it goes first.
    void onReply(int16_t messageId, std::function<void(BuffPacket&)> handler);

private:
    GamePetLayer& layer_;
    PetTabId id_;
};

}  // namespace nimbo
