#pragma once

#include <string>
#include <vector>

#include "core/wire/BuffPacket.h"
#include "world/objects/ObjectConcern.h"

namespace nimbo {

/// An item that the server thinks worth wearing at once.
struct Garbage {
    int32_t itemId = 0;  ///< What the quick-equip offer equips.
    int16_t iconId = 0;  ///< "props/%d".
    int8_t quality = 0;
    int16_t effect = 0;  ///< Looped on the offer's icon.
    int8_t extraByte = 0;
    std::string name;
    int8_t value = 0;  ///< Shown signed.

    bool operator==(const Garbage&) const = default;
    static Garbage read(BuffPacket& packet);
};

/// Keeps the three newest offers for the HUD's quick-equip pop-ups, which take an offer off when they equip it.
class BetterItemOffers : public ObjectConcern {
public:
    static constexpr size_t kept = 3;

    explicit BetterItemOffers(GameWorld& world);

    std::vector<Garbage> garbageVtr;

private:
    void onGetGarbageCallBack(const Garbage& offer);
};

}  // namespace nimbo
