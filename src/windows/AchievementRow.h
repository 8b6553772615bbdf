#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace nimbo {

struct AchieveTableInfo;
class SkButton;

/// One achievement in a list: its name and what it asks, its progress, the bonus it gives, and a button that takes it
/// once it is finished, or the stamp once it is taken. Anchored at its lower left corner; without its background it
/// is empty.
class AchievementRow : public Node {
public:
    AchievementRow(const AchieveTableInfo& achievement, std::function<void(int32_t id)> onTake);

    /// Null once it is taken.
    SkButton* takeButton() const { return takeButton_; }
    /// The server has handed out the bonus.
    void markTaken();

private:
    SkButton* takeButton_ = nullptr;
};

}  // namespace nimbo
