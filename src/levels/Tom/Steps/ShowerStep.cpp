/*
 * Hides the foam through a chain of delayed calls in which HideFoam removes one blob and schedules
 * itself again. _currentFoamIndex remembers the place in the sorted list across drops, and _tween
 * holds the pending call so that OnDrop can stop it. StartStep has to fill the list before the
 * first pick-up, since an empty list makes the first HideFoam complete the step.
 */
#include "src/levels/Tom/Steps/ShowerStep.h"

#include <algorithm>

#include "src/levels/Tom/Items/Showables.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TomLevel {

namespace {
float WorldY(const engine::Ref<IShowable>& showable) {
    engine::GameObject* go = ObjectOf(showable.get());
    // A showable without an object sorts as if it were at height 0.
    return go ? go->transform().position().y : 0.0f;
}
}  // namespace

void ShowerStep::OnEnable() {
    Pelmora::DraggableItem* head = _draggableItem.get();
    if (!head) return;
    _pickUp = head->OnPickUp.Connect(this, &ShowerStep::OnPickUp);
    _drop = head->OnDrop.Connect(this, &ShowerStep::OnDrop);
    _appear = head->OnAppearComplete.Connect(this, &ShowerStep::OnAppearComplete);
}

void ShowerStep::StartStep() {
    StepController::StartStep();
    foamables = CollectShowables(_foamContainer.get(), false);
    // Stable, so blobs at equal height keep the order they were collected in: heights 3, 1.5, 3
    // give first, third, second.
    std::stable_sort(foamables->begin(), foamables->end(),
                     [](const auto& a, const auto& b) { return WorldY(a) > WorldY(b); });
}

void ShowerStep::HandleItemBarClicked() {
    if (Pelmora::DraggableItem* head = _draggableItem.get()) head->gameObject().SetActive(true);
    if (Shower* shower = _shower.get()) shower->gameObject().SetActive(true);
}

void ShowerStep::OnAppearComplete(Pelmora::DraggableItem&) {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(true);
    _appear.Reset();
}

void ShowerStep::OnPickUp(Pelmora::DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), _showingAnimationName, true);
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
    _isItemPicked = true;
    // Cancels a call still waiting before a new one replaces it, so that two chains cannot run
    // side by side.
    _tween->Kill();
    engine::Ref<ShowerStep> self(this);
    _tween = engine::Tween::DelayedCall(_delayTimer, [self] {
                 if (ShowerStep* step = self.get()) step->HideFoam();
             }).SetTarget(gameObject());
}

void ShowerStep::OnDrop(Pelmora::DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimationName, true);
    _isItemPicked = false;
    _tween->Kill();
}

void ShowerStep::HideFoam() {
    // Ends the chain if the head was let go or the step is already complete.
    if (!_isItemPicked || completeCount() > 0) return;
    if (*_currentFoamIndex < static_cast<int>(foamables->size())) {
        if (IShowable* foam = (*foamables)[static_cast<size_t>(*_currentFoamIndex)].get()) {
            foam->PlayVibration();
            foam->Hide();
        }
        // Moves on even when the entry was null, so a vanished blob cannot stall the chain. With
        // three blobs and the default delay they go at 0.5, 0.75 and 1.0 s, and the call at 1.25 s
        // finds index 3 and completes the step.
        ++*_currentFoamIndex;
        engine::Ref<ShowerStep> self(this);
        _tween = engine::Tween::DelayedCall(kNextFoamDelay, [self] {
                     if (ShowerStep* step = self.get()) step->HideFoam();
                 }, false).SetTarget(gameObject());
        return;
    }
    CompleteStep();
    if (engine::Transform* container = _foamContainer.get()) container->gameObject().SetActive(false);
    if (Shower* shower = _shower.get()) shower->gameObject().SetActive(false);
    if (Pelmora::DraggableItem* head = _draggableItem.get()) head->gameObject().SetActive(false);
}

void ShowerStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_idleAnimationName, "_idleAnimationName");
    out.Animate(_showingAnimationName, "_showingAnimationName");
}

}  // namespace Pelmora::TomLevel
