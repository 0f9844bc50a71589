#pragma once
// PullNailStep: one nail puller is dropped on the nails one after the other, in list order. Each
// nail plays a numbered animation and leaves a numbered idle, built from the step's base names;
// after the last nail the monster loops kFinalIdleAnimation and the blood layer shows.
// A drag-then-animate step, except:
//   slid in        the circle of the current nail shows (a pick-up hides nothing).
//   drop           only on the current nail's collider (_listTarget[_count]): the tool goes off and
//                  home (its trip runs while it is off) and the nail's animation plays; a drop
//                  anywhere else does nothing. The drop stays heard.
//   animation      the timed cues; the current circle hides; _animationName followed by the number
//                  _count + 2 plays once on track 0, with mix kFirstNailMix for the first nail and 0
//                  for the others (_animationMixDuration is rewritten so), its events to the cues.
//   its end        _idleAnimationName followed by _count + 4 loops (mix _idleMixDuration) unless the
//                  base name is empty; the next nail: its circle shows and the tool, put home first
//                  so that it keeps its home, slides in again. After the last nail the drop is no
//                  longer heard and the step completes.
//   completion     the step-base completion (the next step starts), then kFinalIdleAnimation loops
//                  on track 0 and _scratchCardBlood switches on: the next step must set no
//                  animation until a bar tap or a delay (levels.md rule 6).
// With three nails and the base names "step" and "idle": step2, step3, step4; idle4, idle5, idle6;
// then idle8.
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Worker {

class PullNailStep : public Pelmora::DragThenAnimateStep {
public:
    static constexpr const char* kFinalIdleAnimation = "idle8";
    static constexpr float kFirstNailMix = 0.2f;
    static constexpr int kAnimationNumberFrom = 2;
    static constexpr int kIdleNumberFrom = 4;

    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::Collider2D>> _listTarget;          // the nails, in pulling order
    std::vector<engine::Ref<engine::GameObject>> _listCircleTutorial;  // each nail's circle, same order
    engine::Ref<engine::GameObject> _scratchCardBlood;                 // shown when the step ends

    void ListReferences(Pelmora::StepReferences& out) const override;

    int count() const { return _count; }
    // The animation and the idle of nail i (from 0).
    std::string NailAnimation(int i) const { return _animationName + std::to_string(i + kAnimationNumberFrom); }
    std::string NailIdle(int i) const { return _idleAnimationName + std::to_string(i + kIdleNumberFrom); }

protected:
    void HandleItemAppearComplete(Pelmora::DraggableItem& item) override;
    void HandlePickItemUp(Pelmora::DraggableItem& item) override;
    void HandleItemDropped(Pelmora::DraggableItem& item) override;
    void PlayAnimation() override;
    void CompleteStep() override;

private:
    void ShowCircle(bool show);
    void HandleNailPulled();

    engine::Runtime<int> _count = 0;
};

}  // namespace Pelmora::Worker
