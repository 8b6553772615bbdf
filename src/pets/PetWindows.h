#pragma once

namespace nimbo {

/// The pet handbook, any pet's details and the pet draw.
void registerPetWindows();

}  // namespace nimbo
