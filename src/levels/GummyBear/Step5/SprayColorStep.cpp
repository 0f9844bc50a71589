/*
 * Runs an optional spraying step that hangs on the player's answer about an advertisement.
 * StartStep only subscribes to the tool; a yes brings in the tool and the layer, a no completes
 * the step at once. While the tool is dragged, Update stamps the layer, and a drop that finds it
 * clean starts the exit slide, whose end completes the step. Both ways out go through
 * CompleteStep, which drops the connections.
 */
#include "src/levels/GummyBear/Step5/SprayColorStep.h"

#include "src/framework/AudioManager/SoundIds.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::GummyBear::Step5 {

// Keeps the colour out of sight until HandleWatchAdsButtonClicked turns it on; a refusal leaves it
// off.
void SprayColorStep::Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) {
    AdsStep::Init(monsterSpine, itemsBar);
    if (_handleSpray) _handleSpray->gameObject().SetActive(false);
}

void SprayColorStep::StartStep() {
    AdsStep::StartStep();
    _isRunning = true;
    if (DraggableItem* sprayer = _sprayer.get()) {
        _appear = sprayer->OnAppearComplete.Connect(this, &SprayColorStep::OnAppearComplete);
        _pickUp = sprayer->OnPickUp.Connect(this, &SprayColorStep::OnPickUp);
        _drop = sprayer->OnDrop.Connect(this, &SprayColorStep::OnDrop);
    }
}

void SprayColorStep::HandleWatchAdsButtonClicked(bool isWatch) {
    if (!isWatch) {
        CompleteStep();
        return;
    }
    if (_sprayer) _sprayer->gameObject().SetActive(true);
    if (_handleSpray) _handleSpray->gameObject().SetActive(true);
    SetWatchedAds(true);
}

void SprayColorStep::OnAppearComplete(DraggableItem&) { SetObjectsActive(_tutorialObjects, true); }

void SprayColorStep::Update() {
    // _isRunning stays true until the slide ends, so _isLeaving is what stops the stamps during
    // it.
    if (!_isRunning || _isLeaving) return;
    DraggableItem* sprayer = _sprayer.get();
    ScratchHandler* layer = _handleSpray.get();
    if (!sprayer || !layer || !sprayer->gameObject().activeInHierarchy() || !sprayer->IsDragging()) return;
    layer->DoScratch(sprayer->HitPointPos(), kBrushSize);
}

void SprayColorStep::OnPickUp(DraggableItem&) {
    if (FrameByFrameAnimator* flow = _flowAnimator.get()) {
        flow->gameObject().SetActive(true);
        flow->StartAnimation();
    }
    SetObjectsActive(_tutorialObjects, false);
    Framework::AudioHelper::PlaySound(ESound::SFX_Spray, 1, 0, true);
}

void SprayColorStep::OnDrop(DraggableItem& item) {
    // Runs on each drop, before the clean test, because every pick-up starts the sound and the
    // flow again.
    Framework::AudioHelper::StopSound(ESound::SFX_Spray);
    if (FrameByFrameAnimator* flow = _flowAnimator.get()) {
        flow->StopAnimation(0);
        flow->gameObject().SetActive(false);
    }
    ScratchHandler* layer = _handleSpray.get();
    // The drop connection lives until CompleteStep, so _isLeaving also keeps a second drop during
    // the slide from starting another exit.
    if (_isLeaving || !layer || !layer->IsClean()) return;
    _isLeaving = true;
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    layer->gameObject().SetActive(false);
    // The sprayer's own slide-out (on being switched off) is dropped: the slide below is the only one.
    item.set_enabled(false);
    item.StopOwnSlide();
    engine::Ref<SprayColorStep> self(this);
    item.PlayMoveOutAnimation(EDirection::Left, kSlideDistance, [self] {
        if (SprayColorStep* step = self.get()) step->CompleteStep();
    });
}

void SprayColorStep::CompleteStep() {
    _isRunning = false;
    AdsStep::CompleteStep();
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
}

// Covers the step going off in mid-spray, when no drop has come to end the looping sound.
void SprayColorStep::OnDisable() { Framework::AudioHelper::StopSound(ESound::SFX_Spray); }

void SprayColorStep::ListReferences(StepReferences& out) const {
    AdsStep::ListReferences(out);
    out.Animate(kIdleAnimation, "idle after the colour");
}

}  // namespace Pelmora::GummyBear::Step5
