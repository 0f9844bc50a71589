#pragma once
// The raw simulated pointer of the current World: one primary pointer (mouse button 0 and touch 0)
// and an optional second finger. The UI event system and the world routing sit on top of it as
// FramePhase::Input systems, which run right after the pointer state is updated each frame.
//
// PointerDriver queues presses, moves and releases; the queue is applied at the start of the next
// Step (phase 2, before the Input systems). At most one press or release per finger is applied in
// one frame (the rest waits for the next frame), so "went down this frame" is true for exactly one
// frame, and a press and a release queued together still give a down frame and then an up frame.
#include "platform/engine/math.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position;
    enum Phase { Began, Moved, Stationary, Ended } phase = Began;
};

namespace Input {
bool GetMouseButtonDown(int button);  // went down this frame (button 0 only is simulated)
bool GetMouseButton(int button);      // held
bool GetMouseButtonUp(int button);    // went up this frame
Vector3 mousePosition();              // screen pixels, origin bottom-left
// Touches down, or lifted this frame (phase Ended). With multi-touch off only the first counts.
int touchCount();
Touch GetTouch(int i);  // an index out of range gives a default Touch
bool multiTouchEnabled();
void set_multiTouchEnabled(bool enabled);
}  // namespace Input

// Drives the pointer of the current World. IsDown and Position tell what the driver has asked for
// (queued or applied).
class PointerDriver {
public:
    static void Press(Vector2 screen);
    static void Move(Vector2 screen);
    static void Release();
    static bool IsDown();
    static Vector2 Position();
    // A second finger (ignored by Input while multi-touch is off).
    static void PressSecond(Vector2 screen);
    static void MoveSecond(Vector2 screen);
    static void ReleaseSecond();
};

}  // namespace engine
