#pragma once
// DragThenAnimateAdsStep: a drag-then-animate bonus offered behind a rewarded advertisement.
//
//   StartStep            the ad-gated start: the bar, the ad panel, the answer.
//   declined             IsWatchedAds false, and the step completes at once (the tool stays off).
//   watched              IsWatchedAds true; the step listens to the tool's pick-up and drop, shows
//                        its hints and switches the tool on (it slides in).
//   bar tap              switches the tool on.
//   pick-up              hides the hints.
//   drop on the target   (the tool's hit point touches _target) stops listening to drops, switches
//                        the tool off and plays the animation as DragThenAnimateStep does: the timed
//                        cues, _animationName once on track 0 (mix _animationMixDuration), its events
//                        to the event cues, on its end the idle (unless empty) and CompleteStep().
// When the step completes or is destroyed it stops listening to the tool; destroying it also stops
// the sounds its cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Common {

class DragThenAnimateAdsStep : public AdsStep {
public:
    // ---- Set in the editor (as DragThenAnimateStep's) ----
    std::string _animationName;
    float _animationMixDuration = 0.2f;
    std::string _idleAnimationName;
    float _idleMixDuration = 0.2f;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<DraggableItem> _draggableItem;
    engine::Ref<engine::Collider2D> _target;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    virtual void ShowTutorial();
    virtual void PlayAnimation();
    virtual void HandleSpineEvent(const std::string& eventName);
    void OnDestroy() override;

    void HandlePickItemUp(DraggableItem& obj);
    void HandleItemDropped(DraggableItem& item);

private:
    void ActivateTool();
    void HandleAnimationComplete();

    engine::ScopedConnection _pickUp;
    engine::ScopedConnection _drop;
};

}  // namespace Pelmora::Common
