#pragma once
// AttachHeadStep: the two halves of the monster's head wait on a tray; each half dropped on its own
// target flies onto the monster and plays its attach animation on a track of its own.
//   StartStep      the base start; both halves' drops are heard.
//   bar tap        the tray switches on, both halves undraggable, and it comes in from world
//                  x = kTrayFromX to its place in kTrayDuration (OutBack); there both halves become
//                  draggable.
//   drop           only a half whose hit point touches its own target counts (the left on
//                  _targetHeadLeft, the right on _targetHeadRight); any other drop lets the half go
//                  home. The other half becomes undraggable; the dropped half goes off; its attached
//                  counterpart switches on and flies from the dropped half's position to its own
//                  place at kFlySpeed units per second (InQuart).
//   arrival        the attached half stays on and its bone follower is switched on, so it follows
//                  the monster's bone from then on; SFX_Drop_2 and a kVibrationMs vibration; the
//                  monster plays kLeftAttachAnimation once on track 1 (left) or
//                  kRightAttachAnimation on track 2 (right).
//   attach animation ends
//                  the other half is draggable again; one more half attached. With both on, the
//                  tray leaves kTrayLeaveDistance units to the left in kTrayDuration (OutBack),
//                  tracks 1 and 2 are cleared and kDoneIdleAnimation loops on track 0; the step
//                  completes when the tray has gone.
// The halves sit on the tray: make them undraggable tools that do not slide in by themselves
// (_isPlayAppearAnimation false), on a tray that starts off.
#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "platform/skeleton/bone_follower.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::WaffleWalter {

class AttachHeadStep : public Pelmora::StepController {
public:
    static constexpr const char* kLeftAttachAnimation = "step_4_1";
    static constexpr const char* kRightAttachAnimation = "step_4_2";
    static constexpr const char* kDoneIdleAnimation = "idle_2";
    static constexpr int kLeftTrack = 1;
    static constexpr int kRightTrack = 2;
    static constexpr float kTrayFromX = 10;
    static constexpr float kTrayDuration = 0.5f;
    static constexpr float kTrayLeaveDistance = 10;
    static constexpr float kFlySpeed = 5;
    static constexpr int kVibrationMs = 100;

    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _headPartLeft;
    engine::Ref<Pelmora::DraggableItem> _headPartRight;
    engine::Ref<engine::BoxCollider2D> _targetHeadLeft;
    engine::Ref<engine::BoxCollider2D> _targetHeadRight;
    engine::Ref<engine::Transform> _tray;                 // starts off
    engine::Ref<engine::GameObject> _attachedHeadLeft;    // the halves as shown on the monster; start off
    engine::Ref<engine::GameObject> _attachedHeadRight;
    engine::Ref<spine::BoneFollower> _attachHeadLeftFollower;   // start disabled
    engine::Ref<spine::BoneFollower> _attachHeadRightFollower;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    int headAttachedCount() const { return _headAttachedCount; }

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;

private:
    struct Half {
        Pelmora::DraggableItem* part;
        Pelmora::DraggableItem* other;
        engine::GameObject* attached;
        spine::BoneFollower* follower;
        const char* animation;
        int track;
    };
    Half HalfOf(bool left) const;
    void HandleDrop(Pelmora::DraggableItem& item);
    void HandleArrived(bool left);
    void HandleAttached(bool left);
    void SetDraggable(Pelmora::DraggableItem* part, bool draggable);

    engine::Runtime<int> _headAttachedCount = 0;
    engine::ScopedConnection _leftDrop, _rightDrop;
};

}  // namespace Pelmora::WaffleWalter
