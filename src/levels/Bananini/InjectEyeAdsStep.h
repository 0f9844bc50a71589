#pragma once
// InjectEyeAdsStep: the eye injection of InjectEyeStep as a bonus behind a rewarded advertisement.
//   declined   the step completes at once.
//   watched    the syringe comes in at once (its own slide; the hints once it is there), a pick-up
//              hides the hints, and the drop whose hit point touches _target starts the injection
//              as InjectEyeStep's, except: the injection entry's mix is left alone, the idle on
//              track 1 takes _animationMixDuration at the start and no mix at each release,
//              "sound" vibrates 100 ms, and SFX_Xylanh is not stopped at the end.
// A tap on the item bar also brings the syringe in. The cue lists are not played; destroying the
// step stops every sound they name.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Bananini/Injection.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora {

class InjectEyeAdsStep : public AdsStep {
public:
    // ---- Set in the editor ----
    std::string _animationName;
    float _animationMixDuration = 0.2f;
    std::string _idleAnimationName;
    std::string _idleAnimationComplete;
    float _idleMixDuration = 0.2f;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<DraggableItem> _draggableItem;
    engine::Ref<engine::Collider2D> _target;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;
    engine::Ref<ClickHandler> _clickHandler;          // the press area
    engine::Ref<engine::GameObject> _touchTutorial;   // the hint to press

    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(StepReferences& out) const override;
    bool IsComplete() const { return *_injection && (*_injection)->IsComplete(); }

protected:
    void HandleItemBarClicked() override;
    virtual void HandleItemAppearComplete(DraggableItem& item);
    virtual void HandlePickItemUp(DraggableItem& item);
    virtual void ShowTutorial();
    virtual void HandleItemDropped(DraggableItem& item);
    void CompleteStep() override;
    void OnDestroy() override;

private:
    void ActivateTool();
    void PlayAnimation();
    void Unsubscribe();

    engine::Runtime<std::shared_ptr<Bananini::Injection>> _injection;
    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora
