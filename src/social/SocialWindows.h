#pragma once

namespace nimbo {

/// The chat window, and the whisper window that other features open.
void registerSocialWindows();

}  // namespace nimbo
