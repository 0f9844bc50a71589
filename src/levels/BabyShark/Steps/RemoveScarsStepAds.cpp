/*
 * Runs an optional scratch-off step whose course depends on an ad answer. A declined offer goes
 * through PlayDone to completion; a watched one switches the machine on, and its events then drive
 * hints, animations, scratching and the final slide-out. Both routes end in CompleteStep, and each
 * delayed callback checks completeCount first, so the step completes once even if something else
 * finished it meanwhile.
 */
#include "src/levels/BabyShark/Steps/RemoveScarsStepAds.h"

#include "src/framework/Helper/EnumHelper.h"
#include "src/levels/BabyShark/ManualScratch.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::BabyShark::Steps::RemoveScarsStep {

void RemoveScarsStepAds::StartStep() {
    AdsStep::StartStep();
    // The base start can complete the step before it returns. Connecting after that would leave
    // live listeners, because CompleteStep has already done its resets.
    if (completeCount() > 0) return;  // no ad panel: taken as declined at once
    if (Pelmora::DraggableItem* machine = _machine.get()) {
        _appear = machine->OnAppearComplete.Connect(this, &RemoveScarsStepAds::OnAppeared);
        _drop = machine->OnDrop.Connect(this, &RemoveScarsStepAds::OnDropped);
        _pickUp = machine->OnPickUp.Connect(this, &RemoveScarsStepAds::OnPickedUp);
    }
    // Empty layer slots are skipped, so _progress can be shorter than _handleScar and its indexes
    // need not match.
    for (const auto& layer : _handleScar)
        if (layer) _progress.push_back(layer->OnScratchProgressChanged.Connect(this, &RemoveScarsStepAds::OnProgress));
}

void RemoveScarsStepAds::HandleWatchAdsButtonClicked(bool isWatch) {
    if (isWatch) {
        SetWatchedAds(true);
        if (_machine) _machine->gameObject().SetActive(true);
        return;
    }
    // The callback may run after the step is gone, so it holds a Ref and looks the step up again
    // instead of capturing this.
    engine::Ref<RemoveScarsStepAds> self(this);
    PlayDone([self] {
        if (RemoveScarsStepAds* step = self.get(); step && step->completeCount() == 0) step->CompleteStep();
    });
}

void RemoveScarsStepAds::LoopIdle() {
    if (!_idleAnimation.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimation, true);
}

void RemoveScarsStepAds::PlayDone(std::function<void()> then) {
    if (_doneAnimation.empty()) {
        then();
        return;
    }
    engine::Ref<RemoveScarsStepAds> self(this);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), _doneAnimation, false), [self, then] {
        RemoveScarsStepAds* step = self.get();
        if (!step) return;
        // The idle is set before `then` runs: `then` may complete the step, and an idle set
        // afterwards would replace the next step's animation.
        step->LoopIdle();
        then();
    });
}

void RemoveScarsStepAds::OnAppeared(Pelmora::DraggableItem&) { SetObjectsActive(_tutorialObjects, true); }

void RemoveScarsStepAds::OnPickedUp(Pelmora::DraggableItem&) {
    if (!_scratchingAnimation.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _scratchingAnimation, true);
    SetObjectsActive(_tutorialObjects, false);
}

void RemoveScarsStepAds::Update() { ScratchWithTool(_machine.get(), _handleScar); }

// Runs on each progress report from any layer, so the sound is started only when it is not already
// playing; otherwise it would restart again and again. The value of the progress is ignored, and
// `sound` is read only after a successful parse.
void RemoveScarsStepAds::OnProgress(float) {
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(_scratchingSound, sound)) Framework::AudioHelper::PlaySoundIfNotPlaying(sound);
}

void RemoveScarsStepAds::OnDropped(Pelmora::DraggableItem& item) {
    // Set on each drop, finished or not. On the finishing drop the done animation below replaces
    // it, and without a done animation this idle simply goes on.
    LoopIdle();
    if (!AreAllClean(_handleScar)) return;
    // The step completes only when the slide ends, so the drop listener goes now to keep a second
    // drop from starting another finish.
    _drop.Reset();
    // Switched off, it cannot be dragged again; its own slide-out is dropped so that the one below
    // is the only one.
    item.set_enabled(false);
    item.StopOwnSlide();
    engine::Ref<RemoveScarsStepAds> self(this);
    item.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance, [self] {
        if (RemoveScarsStepAds* step = self.get(); step && step->completeCount() == 0) step->CompleteStep();
    });
    // Queued rather than set on the done animation's end: if the next step sets an animation of
    // its own meanwhile, the queued idle goes with what it replaces.
    if (!_doneAnimation.empty()) {
        SpineHelper::SetAnimation(_monsterSpine.get(), _doneAnimation, false);
        if (!_idleAnimation.empty()) SpineHelper::AddAnimation(_monsterSpine.get(), _idleAnimation, true);
    }
}

void RemoveScarsStepAds::CompleteStep() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    _progress.clear();
    AdsStep::CompleteStep();
}

void RemoveScarsStepAds::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_scratchingAnimation, "_scratchingAnimation");
    out.Animate(_doneAnimation, "_doneAnimation");
    out.Animate(_idleAnimation, "_idleAnimation");
}

}  // namespace Pelmora::BabyShark::Steps::RemoveScarsStep
