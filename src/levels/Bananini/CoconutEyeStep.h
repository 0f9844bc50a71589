#pragma once
// CoconutEyeStep: two coconut halves arrive on a holder; the player drops them, in either order,
// onto the eye targets, which fill in a fixed order; each placement plays "step_8_1" or "step_8_2";
// then the holder leaves and the step completes.
//   bar tap     both halves and the holder come on; the holder slides in from the right by 10 (the
//               halves, its children, travel with it; give them no slide of their own); once it is
//               in the right hint shows.
//   pick-up     both hints go off (and the step remembers that a half was picked up).
//   drop        a half whose hit point touches the next empty target (_targetEye[count]) is placed:
//               its drops are no longer heard, it goes off and the monster plays _animationEye
//               followed by the new count ("step_8_1", then "step_8_2"), with the timed cues
//               scheduled then and the event cues on its events (mix _animationMixDuration).
//               Anywhere else nothing: the half goes home.
//   it ends     after the first: "idle_4_2" loops (and the left hint shows if no half was ever
//               picked up); after the second: "idle_4" loops, the holder slides out to the right
//               by 10 and then the step completes. Idles mix _idleMixDuration.
// Destroying the step stops every sound its cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora::Bananini {

class CoconutEyeStep : public StepController {
public:
    static constexpr const char* kAnimationEye = "step_8_";

    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::Collider2D>> _targetEye;  // at least two, in the order they fill
    std::string _animationEye = kAnimationEye;  // followed by the count of halves placed
    float _animationMixDuration = 0.2f;
    float _idleMixDuration = 0.2f;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<DraggableItem> _draggableItem1;
    engine::Ref<DraggableItem> _draggableItem2;
    engine::Ref<engine::GameObject> _tutorialCircleLeft;
    engine::Ref<engine::GameObject> _tutorialCircleRight;
    engine::Ref<MinionLevel::PreMoveInStep> _preMoveInStep;  // the holder

    static constexpr const char* kIdleOne = "idle_4_2";
    static constexpr const char* kIdleBoth = "idle_4";
    static constexpr float kSlideDistance = 10.0f;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
    int PlacedCount() const { return _count; }

protected:
    void HandleItemBarClicked() override;
    virtual void HandleItem1Dropped(DraggableItem& item);
    virtual void PlayAnimation(const std::string& animationName);
    virtual void HandleSpineEvent(const std::string& eventName);
    void OnDestroy() override;

private:
    void HandleItem2Dropped(DraggableItem& item);
    void HandlePickUp(DraggableItem& item);
    void Place(DraggableItem& item, engine::ScopedConnection& drop);
    void HandleAnimationComplete();
    void LoopIdle(const char* idle);
    void Unsubscribe();

    engine::Runtime<int> _count = 0;         // halves placed
    engine::Runtime<bool> _isPickUp = false;  // a half has been picked up
    engine::ScopedConnection _pickUp1, _pickUp2, _drop1, _drop2;
};

}  // namespace Pelmora::Bananini
