/*
 * Holds back the template's animation until a look-alike of the tool has glided into place. The
 * template's PlayAnimation call lands in the override, which starts the glide; its end calls Slap,
 * which runs the base version.
 */
#include "src/levels/Ambalabu/SlapFliesStep.h"

#include "platform/tween/tween.h"

namespace Pelmora::Ambalabu::Step4 {

void SlapFliesStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    DragThenAnimateStep::Init(monsterSpine, itemsBar);
    if (_goFlies) _goFlies->SetActive(false);
    if (_goFakeSlapper) _goFakeSlapper->SetActive(false);
}

void SlapFliesStep::StartStep() {
    DragThenAnimateStep::StartStep();
    if (_goFlies) _goFlies->SetActive(true);
}

void SlapFliesStep::PlayAnimation() {
    engine::GameObject* fake = _goFakeSlapper.get();
    // With nothing to glide, or nowhere to glide to, the slap plays at once.
    if (!fake || !_tfAnimPos) {
        Slap();
        return;
    }
    // Placed before it is shown, so it does not appear at its old position first.
    if (_draggableItem) fake->transform().set_position(_draggableItem->transform().position());
    fake->SetActive(true);
    engine::Ref<SlapFliesStep> self(this);
    engine::Tween::Move(fake->transform(), _tfAnimPos->position(), kGlideDuration).OnComplete([self] {
        SlapFliesStep* step = self.get();
        if (!step) return;
        if (step->_goFakeSlapper) step->_goFakeSlapper->SetActive(false);
        step->Slap();
    });
}

void SlapFliesStep::Slap() {
    // The qualified call matters: a plain PlayAnimation() would re-enter the override and start
    // the glide again.
    DragThenAnimateStep::PlayAnimation();
    if (_goFlies) _goFlies->SetActive(false);
}

}  // namespace Pelmora::Ambalabu::Step4
