/*
 * Runs a step in which the ad answer decides between completing straight away and letting the
 * player spray a scratch layer clean. After a watched ad the sprayer is switched on, its events
 * toggle the hints, and Update stamps the layer while it is dragged. A drop on a clean layer
 * starts a slide-out whose callback completes the step. Both routes end in CompleteStep, which
 * resets the connections before the base completion runs.
 */
#include "src/levels/TatataSahur/Step_5.5/SpayHandleStep.h"

#include "platform/tween/tween.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TatataSahur::Step5 {

void SpayHandleStep::StartStep() {
    AdsStep::StartStep();
    // CompleteStep has then already reset the connections, so connecting here would leave handlers
    // live on a finished step.
    if (completeCount() > 0) return;  // no ad panel: taken as declined at once
    if (Pelmora::DraggableItem* sprayer = _sprayer.get()) {
        _drop = sprayer->OnDrop.Connect(this, &SpayHandleStep::OnDropped);
        _pickUp = sprayer->OnPickUp.Connect(this, &SpayHandleStep::OnPickedUp);
        _appear = sprayer->OnAppearComplete.Connect(this, &SpayHandleStep::OnAppeared);
    }
}

void SpayHandleStep::HandleWatchAdsButtonClicked(bool isWatch) {
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::Move(monster->transform(), {kMoveAside, 0, 0}, kMoveDuration).SetRelative();
    if (!isWatch) {
        SpineHelper::SetAnimation(_monsterSpine.get(), kDeclinedIdleAnimation, true);
        CompleteStep();
        return;
    }
    SetWatchedAds(true);
    if (_sprayer) _sprayer->gameObject().SetActive(true);
}

void SpayHandleStep::OnAppeared(Pelmora::DraggableItem&) { SetObjectsActive(_tutorials, true); }

void SpayHandleStep::OnPickedUp(Pelmora::DraggableItem&) { SetObjectsActive(_tutorials, false); }

void SpayHandleStep::Update() {
    Pelmora::DraggableItem* sprayer = _sprayer.get();
    Pelmora::ScratchHandler* layer = _handleSpray.get();
    if (!sprayer || !layer || !sprayer->gameObject().activeInHierarchy() || !sprayer->IsDragging()) return;
    layer->DoScratch(sprayer->HitPointPos(), kBrushSize);
}

void SpayHandleStep::OnDropped(Pelmora::DraggableItem& item) {
    // A drop before the layer is clean leaves _drop connected, so the next drop is tested again.
    if (!_handleSpray || !_handleSpray->IsClean()) return;
    // Reset before the slide starts, so that no further drop can start a second slide and complete
    // the step twice.
    _drop.Reset();
    // Switched off, it cannot be dragged again; its own slide-out is dropped so that the one below
    // is the only one.
    item.set_enabled(false);
    item.StopOwnSlide();
    // The slide may outlast the step, so the callback holds a Ref and gives up when the step is
    // gone.
    engine::Ref<SpayHandleStep> self(this);
    item.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance, [self] {
        SpayHandleStep* step = self.get();
        if (!step) return;
        SpineHelper::SetAnimation(step->_monsterSpine.get(), kDoneIdleAnimation, true);
        step->CompleteStep();
    });
}

void SpayHandleStep::CompleteStep() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    if (_handleSpray) _handleSpray->gameObject().SetActive(false);
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::MoveX(monster->transform(), kHomeX, kMoveDuration);
    AdsStep::CompleteStep();
}

void SpayHandleStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kDeclinedIdleAnimation, "idle_5");
    out.Animate(kDoneIdleAnimation, "idle_6");
}

}  // namespace Pelmora::TatataSahur::Step5
