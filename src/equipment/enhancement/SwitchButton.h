#pragma once

#include <functional>
#include <string_view>

namespace nimbo {

class SkButton;

/// A switch of the work panel: a caption on an "off" background, and on the "on" one while it is on. It keeps its
/// look through taps; its owner turns it.
SkButton* makeSwitchButton(std::string_view off, std::string_view on, std::string_view caption,
                           std::function<void()> onTap);
void setSwitchOn(SkButton& button, bool on);
bool switchIsOn(const SkButton& button);

}  // namespace nimbo
