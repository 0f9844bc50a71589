#pragma once
// Vibration cue records: a vibration fired a set time after an animation starts or on a named
// animation event (see AnimationCues.h).
#include <string>

namespace Pelmora {

struct PlayVibrationData {
    bool IsPlayByEvent = false;
    std::string EventName;
    float PlayAfter = 0;
    int Duration = 100;  // milliseconds (0 vibrates for the default 100 ms)
};

}  // namespace Pelmora
