#pragma once
// ClearEyesStep: the player drops an eye-drop bottle on one eye, then on the other. For each eye
// the bottle flies into place and the monster plays that eye's animation: EyeAnimationKey for the
// eye done first, EyeCompleteAnimationKey for the eye done second, whichever eye that is.
//   StartStep   listens to the bottle (its pick-up takes the hint away).
//   bar tap     the bottle comes and slides in from 10 units to the right (the step's own slide,
//               so the bottle plays none of its own); the hint comes when it arrives.
//   drop        on the first eye in list order that is not cleared and whose collider the
//               bottle's tip touches (none: the bottle goes home): the eye is cleared, its collider
//               off, the bottle not draggable and flying to EyeTarget's position and rotation in
//               0.5 s; then the bottle's picture goes and the eye's animation plays once, its
//               events to HandlePlaySound, its timed vibration cues PlayAfter s later.
//   animation end  with both eyes cleared: CompleteStep, then _completedStepAnimationKey looped.
//               Otherwise the eye's IdleAnimationKey looped, the picture back, the bottle turning
//               back to no rotation in 0.5 s and going home, draggable again on arrival.
// Warning: it sets _completedStepAnimationKey after completing; the next step must set no
// animation until a bar tap or a delay.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Tom/Items/EyeDropBottle.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora::TomLevel {

class ClearEyesStep : public Pelmora::StepController {
public:
    // One per eye.
    struct AnimationData {
        bool IsEyeCleared = false;
        std::string EyeAnimationKey;          // this eye done first
        std::string EyeCompleteAnimationKey;  // this eye done after the other
        std::string IdleAnimationKey;         // after this eye, while the other is still to do
        engine::Ref<engine::Collider2D> EyeCollider;  // where the bottle must be dropped
        engine::Ref<engine::Transform> EyeTarget;     // where the bottle flies to, and how it turns
    };

    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _draggableItem;  // the bottle
    engine::Ref<EyeDropBottle> _eyeDropBottle;
    engine::Ref<engine::GameObject> _tutorialGo;
    std::string _completedStepAnimationKey;
    std::vector<AnimationData> _eyesData;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;

    static constexpr float kFlyDuration = 0.5f;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    // The first sound cue of that event name plays; the first event vibration cue of that name
    // vibrates.
    virtual void HandlePlaySound(const std::string& eventName);

private:
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);
    void PlayEyeAnimation(size_t eye, bool hasOneEyeCleared);
    void OnEyeAnimationEnd(size_t eye);

    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::TomLevel
