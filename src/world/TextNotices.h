#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/WorldConcern.h"

namespace nimbo {

/// Short notices that float up over the map and vanish, on world child 14. Texts queued before their notice is asked
/// for make notices that arrive together appear 0.2 s apart.
class TextNotices : public WorldConcern {
public:
    enum Kind : int8_t { text = 0, gain = 1 };

    using WorldConcern::WorldConcern;

    void forTextPopupInit();
    void forTextPopupClear();
    /// Nothing without the layer, that is before the first map.
    void playTextPopupWithContent(std::string_view content, Kind kind);
    /// Queues the text, then floats it.
    void queue(std::string_view content, Kind kind);
    const std::vector<std::string>& getTextPopupVtr() const { return queue_; }

    void mapLeaving() override;
    void mapEntering(const MapInfoStruct* previous, const MapInfoStruct& next) override;
    void clearMemory() override { queue_.clear(); }

private:
    std::vector<std::string> queue_;
};

}  // namespace nimbo
