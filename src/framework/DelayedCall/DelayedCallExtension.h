#pragma once
// Delayed calls hosted by a component: the host runs a routine that calls the action when its wait
// is over. The call dies with the host's object (destroyed or deactivated before the wait ends:
// the action never runs); disabling only the host component does not cancel it. Calls are
// independent (no de-duplication). A host whose object is inactive cannot start one: the engine
// logs an error and the action never runs (the handle is empty).
//
//     DelayedCallExtension::InvokeDelay(*this, 0.5f, [this] { PlayNext(); });
#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Framework {

class DelayedCallExtension {
public:
    // After `delay` seconds of game time (the time scale slows or stops it); never inside the call.
    static engine::RoutineHandle InvokeDelay(engine::Component& host, float delay, std::function<void()> action);
    // After `delay` seconds of real time.
    static engine::RoutineHandle InvokeDelayRealtime(engine::Component& host, float delay, std::function<void()> action);
    // After `frameCount` frames (0 or less: at once, inside the call).
    static engine::RoutineHandle InvokeDelayFrame(engine::Component& host, int frameCount, std::function<void()> action);
    // Once the predicate holds (tested once per frame).
    static engine::RoutineHandle InvokeDelayUntil(engine::Component& host, std::function<bool()> predicate,
                                                  std::function<void()> action);
};

}  // namespace Framework
