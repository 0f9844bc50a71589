#pragma once
// BandageStepAds: the bandage, a drag-then-animate step on the step base that runs only when the
// player watched _adsStep's advertisement; when it ends, whatever way, the objects of
// _objApplyHeads are switched off.
//
//   StartStep   not watched: the step completes at once. Watched: the base start; listens to the
//               bandage (arrival: shows the hints; pick-up: hides them; drop) and brings it in at
//               once (the bar adds nothing).
//   drop        on _target: stops listening to drops, the bandage goes and the animation plays:
//               the timed cues, _animationName once (mix _animationMixDuration), its events to the
//               event cues; when it ends _idleAnimationName loops (when set, mix _idleMixDuration)
//               and the step completes.
//   completing  the base completion, then every object of _objApplyHeads is switched off.
// Destroying the step stops every sound its cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Salesman::Step5 {

class BandageStepAds : public StepController {
public:
    // ---- Set in the editor ----
    std::string _animationName;
    float _animationMixDuration = 0.2f;
    std::string _idleAnimationName;
    float _idleMixDuration = 0.2f;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<DraggableItem> _draggableItem;
    engine::Ref<engine::Collider2D> _target;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;
    engine::Ref<AdsStep> _adsStep;
    std::vector<engine::Ref<engine::GameObject>> _objApplyHeads;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void CompleteStep() override;
    void OnDestroy() override;

private:
    void OnAppearComplete(DraggableItem& bandage);
    void OnPickUp(DraggableItem& bandage);
    void OnDrop(DraggableItem& bandage);
    void OnSpineEvent(const std::string& eventName);
    void OnAnimationComplete();

    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::Salesman::Step5
