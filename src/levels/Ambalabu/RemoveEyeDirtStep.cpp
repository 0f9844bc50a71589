/*
 * Ties one optional object's visibility to the template's start and animation calls, forwarding
 * each call to the base.
 */
#include "src/levels/Ambalabu/RemoveEyeDirtStep.h"

namespace Pelmora::Ambalabu::Step2 {

void RemoveEyeDirtStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    DragThenAnimateStep::Init(monsterSpine, itemsBar);
    if (_goLeftoverDirt) _goLeftoverDirt->SetActive(false);
}

void RemoveEyeDirtStep::StartStep() {
    DragThenAnimateStep::StartStep();
    if (_goLeftoverDirt) _goLeftoverDirt->SetActive(true);
}

void RemoveEyeDirtStep::PlayAnimation() {
    // Hidden ahead of the base call, so the dirt is gone before the template's animation begins.
    if (_goLeftoverDirt) _goLeftoverDirt->SetActive(false);
    DragThenAnimateStep::PlayAnimation();
}

}  // namespace Pelmora::Ambalabu::Step2
