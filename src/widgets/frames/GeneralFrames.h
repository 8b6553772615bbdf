#pragma once

#include "widgets/SkButton.h"

// A plain button and a plain window in the general-purpose pictures, for screens without art of their own.

namespace nimbo {

struct GeneralButtonOptions {
    std::string title;
    bool alternate = false;  ///< The second colour.
    float scale = 1;
    int priority = priority::scene;
    std::function<void()> onClick;
};

SkButton* getSkButton(GeneralButtonOptions options);

/// A panel in the middle of the window, 480 x 320 unless given a size. It has a close button if it has `onClose`.
Node* getFullBackground(std::string_view title, std::function<void()> onClose = {}, Size size = {});

}  // namespace nimbo
