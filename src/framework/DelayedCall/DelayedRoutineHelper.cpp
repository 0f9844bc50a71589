/*
 * Coroutines that wait in one particular way and then run an action once. Parameters are taken by
 * value because the coroutine frame must keep them after the starting call has returned.
 */
#include "src/framework/DelayedCall/DelayedRoutineHelper.h"

namespace Framework {

engine::Routine DelayedRoutineHelper::CRDelayAction(float delay, std::function<void()> action) {
    co_await engine::WaitForSeconds{delay};
    if (action) action();
}

engine::Routine DelayedRoutineHelper::CRDelayRealtimeAction(float delay, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime{delay};
    if (action) action();
}

engine::Routine DelayedRoutineHelper::CRDelayFrameAction(int frameCount, std::function<void()> action) {
    // A frameCount of 2 suspends for counter 0 and 1, then falls through to the action.
    for (int counter = 0; counter < frameCount; ++counter) co_await engine::NextFrame{};
    if (action) action();
}

engine::Routine DelayedRoutineHelper::CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> action) {
    // An empty predicate skips the wait, so the action runs without suspending.
    if (predicate) co_await engine::WaitUntil{std::move(predicate)};
    if (action) action();
}

}  // namespace Framework
