#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "world/actors/ActorTypes.h"

namespace nimbo {

/// Something to gather on the map: a herb, an ore vein, a chest.
class GameCollect : public Node {
public:
    using Handler = std::function<void(GameCollect&)>;

    /// The gathering bar's, on the collectable's grandparent, which has one at a time.
    static constexpr int barTag = 1000;

    GameCollect(int picture, std::string_view name);
    ~GameCollect() override;

    /// Called when it is touched, and again when it has been gathered.
    void registerHandler(Handler onTouch);
    /// The ring at its foot, hidden until it is selected. May be null.
    Node* actionSelectFlag() const { return selectFlag_; }

    /// Gathers for two seconds, then asks the server for what is selected.
    void progressBar();
    void stopProgress();
    bool loding() const { return loding_; }

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch&) override { setScale(1); }
    void touchCancelled(const Touch&) override { setScale(1); }

    int collectID = 0;
    int collectState = 0;
    int x = 0, y = 0;  ///< On the map.
    Point collisionPos;
    ActorKind actionType = ActorKind::collectable;

protected:
    void left() override { stopProgress(); }

private:
    void progressBarCallBack();

    Handler onTouch_;
    Node* selectFlag_ = nullptr;
    Weak<Node> bar_;
    bool loding_ = false;
};

}  // namespace nimbo
