#pragma once
// SlapFliesStep: a drag-then-animate step with flies. The flies (_goFlies) and a look-alike of the
// tool (_goFakeSlapper) are hidden until the step starts; the flies show while it runs. On a good
// drop (the real tool already gone) the look-alike appears where the tool was and glides to
// _tfAnimPos in kGlideDuration (the default ease); there it hides, the template's animation plays
// (cues, _animationName, idle, completion) and the flies go.
#include "platform/engine/object.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Ambalabu::Step4 {

class SlapFliesStep : public Pelmora::DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goFlies;
    engine::Ref<engine::Transform> _tfAnimPos;         // where the slap plays
    engine::Ref<engine::GameObject> _goFakeSlapper;    // a look-alike of the tool

    static constexpr float kGlideDuration = 0.5f;

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void StartStep() override;

protected:
    void PlayAnimation() override;

private:
    void Slap();
};

}  // namespace Pelmora::Ambalabu::Step4
