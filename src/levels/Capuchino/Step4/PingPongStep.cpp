/*
 * Brings an optional bat in and out around the drag-then-animate template, which runs first in
 * each override. Init has to come before the bar tap, because the slide only undoes the shift made
 * there.
 */
#include "src/levels/Capuchino/Step4/PingPongStep.h"

#include "platform/tween/tween.h"

namespace Pelmora::Capuchino::Step4 {

void PingPongStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    DragThenAnimateStep::Init(monsterSpine, itemsBar);
    if (engine::GameObject* bat = _goBat.get())
        bat->transform().set_position(bat->transform().position() + engine::Vector3{kBatSlide, 0, 0});
}

void PingPongStep::StartStep() {
    DragThenAnimateStep::StartStep();
    if (_goBat) _goBat->SetActive(false);
}

void PingPongStep::HandleItemBarClicked() {
    DragThenAnimateStep::HandleItemBarClicked();
    if (engine::GameObject* bat = _goBat.get()) {
        bat->SetActive(true);
        // The move is relative: a bat placed at x = 3 is put at 13 by Init and slides back to 3.
        engine::Tween::Move(bat->transform(), {-kBatSlide, 0, 0}, kBatSlideDuration).SetRelative();
    }
}

void PingPongStep::PlayAnimation() {
    DragThenAnimateStep::PlayAnimation();
    if (_goBat) _goBat->SetActive(false);
}

}  // namespace Pelmora::Capuchino::Step4
