#pragma once
// MoveInThenAnimateStep: a holder slides in from the right carrying the step's tool; the player
// drags the tool onto the target; the tool vanishes, the monster plays the step's animation with
// its sound and vibration cues, the holder slides out to the left and the step completes.
//
//   StartStep    listens to the tool's pick-up (hints off) and drop. Without the bar
//                (_isShowItemBarWhenStart false) the holder and the tool come on at once, in place
//                (no slide), with the hints.
//   bar tap      switches the tool and the holder on and slides the holder in from the right by 10
//                (the tool, a child of the holder, travels with it; give the tool no appear slide
//                of its own). Once the holder is in, the tool's home is where it stands, so a
//                missed drop brings it back into the holder; the hints show.
//   drop         on the target (the tool's hit point touches _target): stops listening to drops,
//                switches the tool off and plays the animation; elsewhere the tool goes home.
//   animation    _startAnimationSound plays (unless empty), _animationName plays once. Its cues
//                are timed from its events, not from its start: on every event the first sound
//                cue whose EventName is that event plays (volume 1, no delay, no loop, whatever its
//                IsPlayByEvent and other settings say), and every vibration cue with IsPlayByEvent
//                false vibrates for its Duration, PlayAfter seconds after that event. When it ends:
//                _idleAnimationName loops (unless empty), the holder slides out to the left by 10
//                and then the step completes.
// Destroying the step stops the start sound and every sound its cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora::MinionLevel {

class MoveInThenAnimateStep : public StepController {
public:
    // ---- Set in the editor ----
    std::string _animationName;
    std::string _idleAnimationName;     // empty: none
    std::string _startAnimationSound;   // an ESound name; empty: none
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<PreMoveInStep> _preMoveInStep;  // the holder that carries the tool
    engine::Ref<DraggableItem> _draggableItem;  // the tool, a child of the holder
    engine::Ref<engine::Collider2D> _target;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    static constexpr float kSlideDistance = 10.0f;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    virtual void PlayAnimation();
    virtual void HandlePlaySound(const std::string& eventName);
    void OnDestroy() override;

private:
    void HandleHolderIn();
    void HandlePickUp(DraggableItem& item);
    void HandleDrop(DraggableItem& item);
    void HandleAnimationComplete();
    void SetTutorialActive(bool active);

    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::MinionLevel
