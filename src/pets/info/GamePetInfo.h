#pragma once

#include "pets/info/PetInfoRecords.h"
#include "windows/Window.h"

namespace nimbo {

class WindowFrame;

/// Any player's pet as the world hands it on from a link or a ranking row: owner and name, model, level, quality and
/// stage, combat power and both sections of attributes. It only shows; every touch beneath its priority is its own
/// until it is closed.
class GamePetInfo : public Window {
public:
    explicit GamePetInfo(const WindowArguments& arguments = {});

    /// Shows the pet of a detail reply.
    void receiveForwarded(BuffPacket& packet) override;

    const LookMemberOfPet& getLookOfPetData() const { return pet_; }
    WindowFrame* frame() const { return frame_; }
    /// The box with the model, the name and the badges, and the column of values beside it.
    Node* leftBox() const { return leftBox_; }
    Node* values() const { return values_; }

private:
    void makeLookPetInfoForm();
    void makeLeftBox(Node& inner);
    void makeValues(Node& inner);

    int priority_;
    LookMemberOfPet pet_;
    WindowFrame* frame_ = nullptr;
    Node* leftBox_ = nullptr;
    Node* values_ = nullptr;
};

}  // namespace nimbo
