#pragma once
// AnimationEventHandler: relays the events placed in a frame-animation clip (which call its four
// operations) to listeners. Events are delivered over a snapshot, so a listener may remove itself.
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace Pelmora {

class AnimationEventHandler : public engine::Component {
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
};

}  // namespace Pelmora
