#pragma once

namespace nimbo {

/// The gem window and the gem draw.
void registerGemWindows();

}  // namespace nimbo
