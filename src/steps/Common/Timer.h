#pragma once
// Timer: a pausable cool-down on game time (the engine's scaled time since start).
// timer is the game time at which the cool-down ends; a pause moves it later by the time paused,
// so a timer paused for 2 s ends 2 s later than it would have. CheckTimer is false while paused.
namespace Pelmora {

class Timer {
public:
    void SetCooldownTime(float cooldownTime);  // stores it and starts the cool-down
    void StartTimer();
    bool CheckTimer() const;  // false while paused; otherwise whether the cool-down has ended
    void RefreshTimer();      // starts the cool-down again from now
    void CancelTimer();       // not paused; the cool-down ends now
    float GetTimeRemain() const;  // negative once ended; it keeps falling during a pause
    void StopTimer();             // pauses, only a running timer that has not ended
    void ContinueTimer();         // resumes a paused timer
    bool IsStoppingTime() const { return isStoppingTime; }
    float GetCooldownTime() const { return cooldownTime; }

protected:
    float timer = 0;
    float cooldownTime = 0;
    float timerStop = 0;
    bool isStoppingTime = false;
    bool isStartCountDown = false;  // kept for the level scripts

    static float Now();
};

}  // namespace Pelmora
