/*
 * Separates the cutting effects from the progress. Each Feathers component reports a cut to
 * Trigger, which handles just sound, snip and vibration, while OnDrop counts the cut feathers
 * afresh from _featherables and decides whether the step ends. The list is built in StartStep
 * before the scissors' signals are connected, so a drop finds it filled.
 */
#include "src/levels/Tom/Steps/CutFeathersStep.h"

#include "src/levels/Tom/Items/Feathers.h"
#include "src/levels/Tom/Items/Showables.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TomLevel {

void CutFeathersStep::StartStep() {
    StepController::StartStep();
    if (engine::Transform* container = _featherContainer.get()) container->gameObject().SetActive(true);
    // Passing false leaves inactive objects out, so the container has to be switched on first.
    // Collected from a container that is still off, the list would be empty and the first drop
    // would complete the step.
    _featherables = CollectShowables(_featherContainer.get(), false);
    engine::Ref<CutFeathersStep> self(this);
    for (const auto& showable : *_featherables) {
        engine::GameObject* go = ObjectOf(showable.get());
        Feathers* feather = go ? go->GetComponent<Feathers>() : nullptr;
        if (!feather) continue;
        feather->Init([self](IShowable& cut) {
            if (CutFeathersStep* step = self.get()) step->Trigger(cut);
        });
    }
    if (Pelmora::DraggableItem* scissors = _draggableItem.get()) {
        _drop = scissors->OnDrop.Connect(this, &CutFeathersStep::OnDrop);
        _pickUp = scissors->OnPickUp.Connect(this, &CutFeathersStep::OnPickUp);
        _appear = scissors->OnAppearComplete.Connect(this, &CutFeathersStep::OnAppearComplete);
    }
}

void CutFeathersStep::HandleItemBarClicked() {
    if (Pelmora::DraggableItem* scissors = _draggableItem.get()) scissors->gameObject().SetActive(true);
}

void CutFeathersStep::OnAppearComplete(Pelmora::DraggableItem&) {
    _appear.Reset();
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(true);
}

void CutFeathersStep::OnPickUp(Pelmora::DraggableItem&) {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
    // The mix time belongs to the entry just created, so it is set on each new entry, and skipped
    // when no entry comes back.
    if (auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), kCuttingAnimation, true))
        entry->SetMixDuration(kMixDuration);
}

void CutFeathersStep::OnDrop(Pelmora::DraggableItem& item) {
    if (auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true))
        entry->SetMixDuration(kMixDuration);
    // With 5 of 6 feathers cut the step goes on; with 6 of 6 it falls through and completes.
    if (CountShown(_featherables) < static_cast<int>(_featherables->size())) return;
    _drop.Reset();
    _pickUp.Reset();
    item.gameObject().SetActive(false);
    CompleteStep();
}

void CutFeathersStep::Trigger(IShowable& feather) {
    // Feathers cut while the snip still sounds share that one effect. They still count, as OnDrop
    // does not depend on this method. Without an audio manager the test is skipped, and each cut
    // plays the snip and vibrates.
    if (_audioManager && _audioManager->IsSoundPlaying(ESound::SFX_Scissors)) return;
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Scissors, 1, 0, false, false, 0);
    if (Scissors* scissors = _scissors.get()) scissors->Play();
    feather.PlayVibration();
}

void CutFeathersStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kCuttingAnimation, "step_10_1 (scissors held)");
    out.Animate(kIdleAnimation, "idle_7 (scissors dropped)");
    if (const Scissors* scissors = _scissors.get()) {
        // These two are listed with the scissors' own skeleton, unlike the monster animations
        // above.
        out.Animate(scissors->_cutAnimationKey, "_scissors._cutAnimationKey", scissors->_scissorsSpine.get());
        out.Animate(scissors->_idleAnimationKey, "_scissors._idleAnimationKey", scissors->_scissorsSpine.get());
    }
}

}  // namespace Pelmora::TomLevel
