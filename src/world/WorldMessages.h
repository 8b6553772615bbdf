/*
 * Names the ids of server replies as 16-bit constants, for handlers to be registered under. The
 * numbers are part of the protocol, so changing one here alone would leave its handler waiting for
 * a reply under another id.
 */
#pragma once

#include <cstdint>

/// The replies that only the world hears of.
namespace nimbo::msg {

inline constexpr int16_t mapExits = 1225;
inline constexpr int16_t questCount = 1241;
inline constexpr int16_t skillCount = 1242;
inline constexpr int16_t hangMachineCount = 1243;
inline constexpr int16_t activityCount = 1244;
inline constexpr int16_t checkInReady = 1245;
inline constexpr int16_t shortcutKeys = 1250;
inline constexpr int16_t petView = 1530;
inline constexpr int16_t questLines = 1560;
inline constexpr int16_t questLineText = 1561;
inline constexpr int16_t countdown = 1603;
inline constexpr int16_t cashTree = 1640;
inline constexpr int16_t firstTopUp = 1670;
inline constexpr int16_t featureOpened = 1751;
inline constexpr int16_t arenaCountdown = 1784;

}  // namespace nimbo::msg
