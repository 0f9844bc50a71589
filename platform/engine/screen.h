#pragma once
// The device's screen as game code reads it: size in pixels, the safe area (the part free of
// notches and rounded corners, in pixels from the lower-left corner) and the orientation. They are
// settings of the current world (WorldSettings), which tests and the executable change freely.
#include "platform/engine/world.h"

namespace engine::Screen {

inline int width() { return World::Current().settings().screenWidth; }
inline int height() { return World::Current().settings().screenHeight; }
inline Rect safeArea() { return World::Current().settings().safeArea; }
inline ScreenOrientation orientation() { return World::Current().settings().orientation; }

}  // namespace engine::Screen
