#pragma once
// Shared durations.
class TimeDefine {
public:
    // Seconds waited on each side of the transition wipe when a level loads or the game goes home.
    static constexpr float TRANSITION_DURATION = 1.0f;
};
