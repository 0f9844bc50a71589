#pragma once
// AnimationEventHandler: relays the events placed in a frame-animation clip (which call its four
// operations) to listeners. Events are delivered over a snapshot, so a listener may remove itself.
// A clip event of the object's Animator calls the operation it names ("StartAnimation",
// "EndAnimation", "PlaySound", "StopSound"); other names are not its own and are ignored.
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/render/animator.h"

namespace Pelmora {

class AnimationEventHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
    AnimationEventHandler() = default;
    // A copy keeps no listeners of the original.
    AnimationEventHandler(const AnimationEventHandler& o) : engine::Component(o) {}

    engine::Event<> OnBeginEvent;
    engine::Event<> OnEndEvent;
    engine::Event<> OnPlaySoundEvent;
    engine::Event<> OnStopSoundEvent;

    void StartAnimation() { OnBeginEvent.Invoke(); }
    void EndAnimation() { OnEndEvent.Invoke(); }
    void PlaySound() { OnPlaySoundEvent.Invoke(); }
    void StopSound() { OnStopSoundEvent.Invoke(); }

    void ReceiveAnimationEvent(const std::string& functionName) override {
        if (functionName == "StartAnimation") StartAnimation();
        else if (functionName == "EndAnimation") EndAnimation();
        else if (functionName == "PlaySound") PlaySound();
        else if (functionName == "StopSound") StopSound();
    }
};

}  // namespace Pelmora
