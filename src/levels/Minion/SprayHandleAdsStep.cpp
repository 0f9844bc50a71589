/*
 * Splits on the player's answer and joins again in CompleteStep. After a watched advertisement the
 * sprayer's signals drive the step: pick-up and drop set the monster's loop, Update sprays between
 * them, and HandleDrop decides whether the layer is done. CompleteStep does not end the step
 * itself when there is a monster; it starts the move back and leaves the base's completion to the
 * tween's callback.
 */
#include "src/levels/Minion/SprayHandleAdsStep.h"

#include "platform/tween/tween.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::MinionLevel {

void SprayHandleAdsStep::StartStep() {
    AdsStep::StartStep();
    if (DraggableItem* sprayer = _sprayer.get()) {
        _drop = sprayer->OnDrop.Connect(this, &SprayHandleAdsStep::HandleDrop);
        _pickUp = sprayer->OnPickUp.Connect(this, &SprayHandleAdsStep::HandlePickUp);
        _appear = sprayer->OnAppearComplete.Connect(this, &SprayHandleAdsStep::HandleAppearComplete);
    }
}

void SprayHandleAdsStep::ListReferences(StepReferences& out) const {
    out.Animate(_scratchingAnimation, "_scratchingAnimation");
    out.Animate(_idleAnimationNoAds, "_idleAnimationNoAds");
    out.Animate(_idleAnimationAds, "_idleAnimationAds");
}

void SprayHandleAdsStep::HandleWatchAdsButtonClicked(bool isWatch) {
    // Relative, so a monster at x = 0 goes to x = -3 and keeps its y and z.
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::Move(monster->transform(), engine::Vector3(-kShift, 0, 0), kMoveDuration).SetRelative();
    if (isWatch) {
        SetWatchedAds(true);
        if (_sprayer) _sprayer->gameObject().SetActive(true);
        SetTutorialActive(true);
        return;
    }
    Loop(_idleAnimationNoAds);
    CompleteStep();
}

void SprayHandleAdsStep::Loop(const std::string& animation) {
    if (!animation.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), animation, true);
}

void SprayHandleAdsStep::SetTutorialActive(bool active) {
    for (const auto& hint : _tutorials)
        if (hint) hint->SetActive(active);
}

void SprayHandleAdsStep::HandleAppearComplete(DraggableItem&) { SetTutorialActive(true); }

void SprayHandleAdsStep::Update() {
    DraggableItem* sprayer = _sprayer.get();
    // Nothing is sprayed while the sprayer is unset, switched off or not held.
    if (!sprayer || !sprayer->gameObject().activeInHierarchy() || !sprayer->IsDragging()) return;
    if (ScratchHandler* layer = _handleSpray.get()) layer->DoScratch(sprayer->HitPointPos(), kBrushSize);
}

void SprayHandleAdsStep::HandlePickUp(DraggableItem&) {
    Loop(_scratchingAnimation);
    SetTutorialActive(false);
}

void SprayHandleAdsStep::HandleDrop(DraggableItem& sprayer) {
    // Set before the check, so a drop on an unfinished layer also ends the scratching loop; on a
    // finished one the loop below replaces it in the same call.
    Loop(_idleAnimationNoAds);
    ScratchHandler* layer = _handleSpray.get();
    // An unset layer counts as finished, so the first drop then ends the spraying.
    if (layer && !layer->IsClean()) return;
    Loop(_idleAnimationAds);
    // Released before the slide-out, so no further drop can start a second slide and completion.
    _drop.Reset();
    // Switching the sprayer off ends its drags; its own slide-out is dropped, so the one below is
    // the only one.
    sprayer.set_enabled(false);
    sprayer.StopOwnSlide();
    engine::Ref<SprayHandleAdsStep> self(this);
    sprayer.PlayMoveOutAnimation(EDirection::Left, kSlideDistance, [self] {
        if (self) self->CompleteStep();
    });
}

void SprayHandleAdsStep::CompleteStep() {
    // All three go before the move back: during its 0.3 s a pick-up or an arrival must not change
    // the loop or the hints.
    _drop.Reset();
    _pickUp.Reset();
    _appear.Reset();
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!monster) {
        AdsStep::CompleteStep();
        return;
    }
    engine::Ref<SprayHandleAdsStep> self(this);
    // The target is absolute, unlike the earlier shift: from x = -3 the monster travels 3 units
    // right. The callback names AdsStep explicitly, because a plain CompleteStep would enter this
    // override again and start another move.
    engine::Tween::MoveX(monster->transform(), 0, kMoveDuration).OnComplete([self] {
        if (self) self->AdsStep::CompleteStep();
    });
}

}  // namespace Pelmora::MinionLevel
