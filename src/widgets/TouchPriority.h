#pragma once

/// Who is asked about a touch first: the lower number, and among equals whoever entered the stage later.
/// Something that opens over a dialog takes that dialog's priority less one.
namespace nimbo::priority {

inline constexpr int gesture = -256;
inline constexpr int waitOverlay = -143;  ///< Also the world's loading screen.
inline constexpr int worldFilter = -142;
inline constexpr int question = -139;  ///< Pop-ups that must be answerable over any window.
inline constexpr int reconnect = -138;
inline constexpr int dialog = -131;  ///< Dialogs and text fields over a window.
inline constexpr int window = -130;  ///< The window container and the controls of a window.
inline constexpr int panel = -129;   ///< The log-in dialog, the announcement and others just above the scene.
inline constexpr int scene = -128;   ///< A scene's own controls, and the notices before the world.

}  // namespace nimbo::priority
