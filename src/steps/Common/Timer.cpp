/*
 * Keeps a cool-down as an end time compared with the game clock, so nothing has to tick each
 * frame.
 */
#include "src/steps/Common/Timer.h"

#include "platform/engine/world.h"

namespace Pelmora {

float Timer::Now() { return engine::Time::time(); }

void Timer::SetCooldownTime(float cooldown) {
    cooldownTime = cooldown;
    timer = Now() + cooldownTime;
}

void Timer::StartTimer() { timer = Now() + cooldownTime; }

bool Timer::CheckTimer() const { return !isStoppingTime && Now() >= timer; }

void Timer::RefreshTimer() { timer = Now() + cooldownTime; }

void Timer::CancelTimer() {
    isStoppingTime = false;
    timer = Now();
}

float Timer::GetTimeRemain() const { return timer - Now(); }

void Timer::StopTimer() {
    // A second stop must not overwrite timerStop. Example: end 15, paused at 12, resumed at 14,
    // gives a new end of 17.
    if (isStoppingTime || Now() >= timer) return;
    timerStop = Now();
    isStoppingTime = true;
}

void Timer::ContinueTimer() {
    isStoppingTime = false;
    timer += Now() - timerStop;
}

}  // namespace Pelmora
