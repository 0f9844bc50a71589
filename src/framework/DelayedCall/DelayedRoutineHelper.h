#pragma once
// The routines behind DelayedCallExtension, one per kind of wait. Each holds its parameter and its
// action (copied into the routine) and calls the action, when there is one, once its wait is over.
#include <functional>

#include "platform/engine/routine.h"

namespace Framework {

class DelayedRoutineHelper {
public:
    // Waits `delay` seconds of game time. Never calls the action in the call that starts it, not
    // even for a delay of 0 or less.
    static engine::Routine CRDelayAction(float delay, std::function<void()> action);
    // The same in real time (unaffected by the time scale).
    static engine::Routine CRDelayRealtimeAction(float delay, std::function<void()> action);
    // Waits `frameCount` frames; 0 or less calls the action at once, inside the starting call.
    static engine::Routine CRDelayFrameAction(int frameCount, std::function<void()> action);
    // Waits until the predicate (tested once per frame) holds.
    static engine::Routine CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> action);
};

}  // namespace Framework
