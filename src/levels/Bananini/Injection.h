#pragma once
// Injection: the press-to-advance injection shared by InjectEyeStep and InjectEyeAdsStep, started
// once the syringe is on the eye.
//
//   start     the press hint (touchTutorial) comes on; the press area is listened to; the
//             injection (animation) is set on track 0, not looping, at time 0 and frozen (time
//             scale 0), with the waiting idle looping on track 1 above it.
//   press     (until locked) track 1 is cleared and the injection runs (time scale 1); SFX_Xylanh
//             plays; the press hint goes off.
//   release   (until locked) the injection freezes where it is and the idle loops on track 1
//             again; SFX_Xylanh stops.
//   "sound"   vibrates (soundVibrationMs). "sound2" locks it: the press area is no longer heard and
//             the injection plays to its end whatever the player does.
//   end       SFX_Xylanh stops (stopSoundAtEnd), "Complete Step" is logged, idleComplete loops on
//             track 0, the press area goes off, then onEnd runs.
// The injection and the press area are held by reference: one that is gone ends it quietly.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/connection.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Common/ClickHandler.h"

namespace Pelmora::Bananini {

struct InjectionSettings {
    std::string animation;             // the injection, on track 0
    std::string idle;                  // looped on track 1 while the player does not press
    std::string idleComplete;          // looped on track 0 at the end
    std::optional<float> injectionMix; // the injection entry's mix (none: not set)
    float idleMix = 0.2f;              // the idle's mix when the injection starts
    float releaseIdleMix = 0.2f;       // the idle's mix at each release
    int soundVibrationMs = 150;        // the vibration at "sound"
    bool stopSoundAtEnd = true;        // SFX_Xylanh stopped at the end
};

class Injection : public std::enable_shared_from_this<Injection> {
public:
    static constexpr int kInjectionTrack = 0;
    static constexpr int kIdleTrack = 1;
    static constexpr const char* kSoundEvent = "sound";
    static constexpr const char* kLockEvent = "sound2";

    static std::shared_ptr<Injection> Start(InjectionSettings settings, spine::SkeletonAnimation* monster,
                                            ClickHandler* pressArea, engine::GameObject* touchTutorial,
                                            std::function<void()> onEnd);

    // "sound2" has passed: presses and releases are no longer heard.
    bool IsComplete() const { return _isComplete; }
    // The injection entry on track 0 now (nullptr once replaced).
    spine::TrackEntryPtr Current() const;

private:
    void Begin();
    void HandlePress();
    void HandleRelease();
    void HandleEvent(const std::string& eventName);
    void HandleEnd();
    void LoopIdle(float mix);

    InjectionSettings _settings;
    engine::Ref<spine::SkeletonAnimation> _monster;
    engine::Ref<ClickHandler> _pressArea;
    engine::Ref<engine::GameObject> _touchTutorial;
    std::function<void()> _onEnd;
    bool _isComplete = false;
    engine::ScopedConnection _press, _release;
};

}  // namespace Pelmora::Bananini
