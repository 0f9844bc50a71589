#pragma once
// PlaceThePupilOnTheEyeStep: a steel tray slides in with a pupil; the player drags the pupil onto
// the eye.
//   bar tap      the tray comes to world X 0 in 0.5 s; when it arrives the hint (if any) and the
//                eye's collider come on, and the pupil is draggable from where it lies.
//   pick-up      the hint goes.
//   drop on the eye (the pupil's tip touches _targetCollider)
//                the tray leaves 10 units to the left in 0.5 s; the pupil goes into the eye
//                (SFX_Eyein, 100 ms vibration); _placeAnimationKey once (mix 0.1 s), then
//                _completedAnimationKey looped (mix 0.1 s) and the step completes. A drop elsewhere
//                sends the pupil home and the tray stays.
// With _isRightEye the step is a bonus behind the earlier ask-for-advertisement step _adsStep: it
// runs without a bar tap when the advertisement was watched, and otherwise leaves
// _notShowAdsAnimationName looping and completes at once. Either way it never brings up the bar,
// so no live button is left there for the next step. Without _isRightEye the answer is not read.
#include <string>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Template/AskForAdsStep.h"

namespace Pelmora::CrazyFogLevel {

class PlaceThePupilOnTheEyeStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _steelTray;
    engine::Ref<Pelmora::DraggableItem> _draggableItem;  // the pupil
    engine::Ref<engine::GameObject> _tutorialGo;          // may be empty
    engine::Ref<engine::Collider2D> _targetCollider;      // the eye
    std::string _placeAnimationKey;
    std::string _completedAnimationKey;
    bool _isRightEye = false;
    engine::Ref<Pelmora::AskForAdsStep> _adsStep;
    std::string _notShowAdsAnimationName;

    static constexpr float kTrayDuration = 0.5f;
    static constexpr float kTrayLeave = 10.0f;
    static constexpr float kMixDuration = 0.1f;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;

private:
    void OnTrayArrived();
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);

    engine::Runtime<bool> _isTrayCalled = false;
    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::CrazyFogLevel
