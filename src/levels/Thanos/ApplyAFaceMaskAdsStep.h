#pragma once
// ApplyAFaceMaskAdsStep: the face mask of ApplyAFaceMaskStep as a bonus behind a rewarded
// advertisement.
//   declined   the step completes at once; neither the tool nor the tray is ever shown.
//   watched    0.8 s later the tool and the tray come on, the tray slides in from the right by 10
//              and the hints show once it is in; taking the mask shows _tutorialCircle; the tool
//              touching _target with the mask held (while still held) hides it, switches the tool
//              off and plays the animation: the timed cues, _animationName once (mix
//              _animationMixDuration), its events to the event cues, then the idle (unless empty,
//              mix _idleMixDuration) and the step completes; the tray slides out to the right by
//              10 as the animation starts.
// A pick-up hides the hints; a drop does nothing (the tool goes home). Destroying the step stops
// every sound its cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/levels/Thanos/Tweezers.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Thanos {

class ApplyAFaceMaskAdsStep : public AdsStep {
public:
    // ---- Set in the editor ----
    std::string _animationName;
    float _animationMixDuration = 0.2f;
    std::string _idleAnimationName;  // empty: none
    float _idleMixDuration = 0.2f;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<DraggableItem> _draggableItem;               // carries the mask to the target
    engine::Ref<engine::Collider2D> _target;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;
    engine::Ref<engine::GameObject> _tutorialCircle;         // the hint once the mask is held
    engine::Ref<Tweezers> _tweezers;
    engine::Ref<MinionLevel::PreMoveInStep> _trayMask;

    static constexpr float kDelayAfterAds = 0.8f;
    static constexpr float kTraySlide = 10.0f;

    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(StepReferences& out) const override;

protected:
    virtual void HandleItemAppearComplete(DraggableItem& item);
    virtual void HandlePickItemUp(DraggableItem& item);
    virtual void ShowTutorial();
    virtual void HandleItemDropped(DraggableItem& item);
    virtual void PlayAnimation();
    virtual void HandleSpineEvent(const std::string& eventName);
    void CompleteStep() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BringToolAndTray();
    void HandleMaskTaken();
    void HandleAnimationComplete();
    void Unsubscribe();

    engine::Runtime<bool> _isTouching = false;  // the mask has been placed
    engine::ScopedConnection _appear, _pickUp, _drop, _touching;
};

}  // namespace Pelmora::Thanos
