/*
 * Starts delayed calls on a host component: each function builds the matching DelayedRoutineHelper
 * coroutine, passes it to engine::StartCoroutine with the host and returns the resulting handle.
 * Nothing is stored here, so passing the same action twice gives two separate routines.
 */
#include "src/framework/DelayedCall/DelayedCallExtension.h"

#include "src/framework/DelayedCall/DelayedRoutineHelper.h"

namespace Framework {

engine::RoutineHandle DelayedCallExtension::InvokeDelay(engine::Component& host, float delay, std::function<void()> action) {
    // The action is moved into the routine's by-value parameter, so the caller's closure object
    // may go away at once; whatever it captured by pointer or reference must still live until the
    // call.
    return engine::StartCoroutine(host, DelayedRoutineHelper::CRDelayAction(delay, std::move(action)));
}

engine::RoutineHandle DelayedCallExtension::InvokeDelayRealtime(engine::Component& host, float delay,
                                                                std::function<void()> action) {
    return engine::StartCoroutine(host, DelayedRoutineHelper::CRDelayRealtimeAction(delay, std::move(action)));
}

engine::RoutineHandle DelayedCallExtension::InvokeDelayFrame(engine::Component& host, int frameCount,
                                                             std::function<void()> action) {
    return engine::StartCoroutine(host, DelayedRoutineHelper::CRDelayFrameAction(frameCount, std::move(action)));
}

engine::RoutineHandle DelayedCallExtension::InvokeDelayUntil(engine::Component& host, std::function<bool()> predicate,
                                                             std::function<void()> action) {
    return engine::StartCoroutine(host, DelayedRoutineHelper::CRDelayUntilAction(std::move(predicate), std::move(action)));
}

}  // namespace Framework
