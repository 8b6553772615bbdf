#pragma once

#include "engine/scene/Layer.h"

namespace nimbo {

class SkModalLayer;

class SkModalLayerDelegate {
public:
    /// Before it is added to the scene.
    virtual void modalLayerWillShow(SkModalLayer&) {}
    /// When its opening has played.
    virtual void modalLayerDidShow(SkModalLayer&) {}
    virtual void modalLayerWillDismiss(SkModalLayer&) {}
    /// After it has left the scene.
    virtual void modalLayerDidDismiss(SkModalLayer&) {}

protected:
    ~SkModalLayerDelegate() = default;
};

enum class ModalShowType { plain = 1, popOver = 2, fade = 3 };

/// A blocking layer for a dialog, anchored at its centre in the middle of the window: shown over the running scene, it
/// swallows every touch for those asked after it. It closes the way it opened.
class SkModalLayer : public Layer {
public:
    /// Without a size it is as large as the window.
    explicit SkModalLayer(Size size = {});

    void show();
    /// Grows from small.
    void popOver(float seconds);
    void fadeIn(float seconds);
    /// Takes the keyboard away, then plays the closing; `purge` ends it.
    void dimiss(float seconds);
    void purge();
    /// As a close button does.
    void close();

    ModalShowType showType() const { return showType_; }
    bool touchBegan(const Touch&) override { return !touchDispatch; }

    SkModalLayerDelegate* delegate = nullptr;
    bool touchDispatch = false;  ///< Lets taps through to what lies below.

private:
    void addSkModalLayerToScene();
    void shown();

    ModalShowType showType_ = ModalShowType::plain;
};

}  // namespace nimbo
