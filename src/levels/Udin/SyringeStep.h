#pragma once
// SyringeStep: one syringe serves a queue of injection spots, in list order. For each spot the
// player drags the syringe onto the spot's Target; the syringe snaps into the spot's pose and
// vanishes into the monster, whose PrickAnimation waits on track 0, paused at its start. The prick
// plays only while the player holds the screen (the hold object): a release pauses it and loops
// the spot's IdleAnimation on track 1 (mix 0); once the animation raises "sound_2" it runs to its
// end whatever the player does. Then NextIdleAnimation loops on track 0, the spot leaves the
// queue, and the syringe slides in again for the next one; after the last spot the step completes.
//
//   bar tap          the syringe switches on and slides in.
//   slid in          it becomes draggable and its position its home; the head spot's drag hint
//                    and circle show. A pick-up hides them.
//   drop on the head spot's Target
//                    not draggable; in kSnapDuration it takes the local scale of TfSyringeMoveTo,
//                    turns (local rotation) to its world Euler angles and moves to its position.
//                    Then: the hold object on, listened to; the syringe off and home at once (so
//                    its home is kept for the next spot); the hold hint shown; PrickAnimation set
//                    once on track 0 at time 0, time scale 0. A drop elsewhere does nothing.
//   press            _xylanhSound plays once; before "sound_2": the hold hint hides, track 1 is
//                    cleared and the prick runs (time scale 1).
//   release          _xylanhSound stops; before "sound_2": the prick pauses and IdleAnimation
//                    loops on track 1.
//   "sound_1"        a kVibrationMs vibration.   "sound_2"   the prick is done: from then on a
//                    release no longer pauses it.
//   end of an entry playing the head spot's PrickAnimation (any track)
//                    track 1 cleared; NextIdleAnimation loops on track 0; the hold object off; the
//                    spot leaves the queue. None left: the step completes. Otherwise the syringe's
//                    local scale goes back to 1 and its world rotation to 0, and it slides in.
//
// The step listens to the syringe and to the monster's whole animation state while its object is
// enabled, and stops for good when it completes, so it never hears the animations of later steps
// (make its object inactive until it starts, levels.md rule 3). With no spot in the queue every
// notification is ignored (and the start warns "SyringeStep '<name>': no injection spots").
// _xylanhSound names an ESound; a name that is none leaves the step silent.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/skeleton/animation_state.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/HoldObject.h"

namespace Pelmora::Udin {

// One injection spot, in queue order.
struct SyringeInfor {
    engine::Ref<engine::Transform> TfSyringeMoveTo;  // the pose the syringe takes at the spot
    engine::Ref<engine::Collider2D> Target;          // where the syringe must be dropped
    std::string PrickAnimation;                      // track 0, played under the player's hold
    std::string IdleAnimation;                       // track 1, looped while the hold is released
    std::string NextIdleAnimation;                   // track 0, looped after the prick
    engine::Ref<engine::GameObject> TutorialDragGo;  // drag hint of this spot
    engine::Ref<engine::GameObject> TutorialHoldGo;  // hold hint of this spot
    engine::Ref<engine::GameObject> Circle;          // marker of this spot
};

class SyringeStep : public Pelmora::StepController {
public:
    static constexpr const char* kVibrateEvent = "sound_1";
    static constexpr const char* kDoneEvent = "sound_2";
    static constexpr int kVibrationMs = 100;
    static constexpr float kSnapDuration = 0.2f;
    static constexpr int kPrickTrack = 0;
    static constexpr int kIdleTrack = 1;

    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _syringeDragHandler;  // the syringe; its object starts inactive
    engine::Ref<Pelmora::HoldObject> _holdObject;             // screen-wide hold; its object starts inactive
    std::string _xylanhSound = "SFX_Xylanh";                  // ESound name, played while pressed
    std::vector<SyringeInfor> _syringeInforList;              // the spots; the head is the current one

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    // The spots still to be done.
    size_t spotsLeft() const { return _syringeInforList.size(); }
    // The current prick has passed its "sound_2" event.
    bool isDoneAnimation() const { return _isDoneAnimation; }

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Transform* _tfSyringe() const { return _syringeDragHandler ? &_syringeDragHandler->transform() : nullptr; }
    const SyringeInfor* Head() const { return _syringeInforList.empty() ? nullptr : &_syringeInforList.front(); }

    void Subscribe();
    void Unsubscribe();
    void HandleAppearComplete(Pelmora::DraggableItem& item);
    void HandlePickUp(Pelmora::DraggableItem& item);
    void HandleDrop(Pelmora::DraggableItem& item);
    void HandleSnapped();
    void HandlePress();
    void HandleRelease();
    void HandleStateEvent(spine::TrackEntry& entry, const spine::Event& e);
    void HandleStateComplete(spine::TrackEntry& entry);
    void PlayXylanh(bool play);
    void SetPrickTimeScale(float scale);

    engine::Runtime<bool> _isDoneAnimation = false;
    engine::Runtime<bool> _isCompleted = false;
    engine::ScopedConnection _pickUp, _drop, _appear;
    engine::ScopedConnection _stateEvent, _stateComplete;
    engine::ScopedConnection _press, _release;
};

}  // namespace Pelmora::Udin
