/*
 * Counts burning tufts up to the size of the list, then lets the monster's animation drive the
 * ending. Update polls for touches, each Fire calls back once, and HandleTuftFired adds to
 * _fireCount and starts the animation at the full count. From there the animation's events and its
 * end lead to CompleteStep.
 */
#include "src/levels/Minion/HairBurnController.h"

#include "platform/engine/log.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::MinionLevel {

void HairBurnController::StartStep() {
    StepController::StartStep();
    // Connected before the tool is switched on below, so an arrival signalled on activation is
    // heard.
    if (DraggableItem* tool = _draggableItem.get()) {
        _appear = tool->OnAppearComplete.Connect(this, &HairBurnController::HandleAppearComplete);
        _pickUp = tool->OnPickUp.Connect(this, &HairBurnController::HandlePickUp);
    }
    if (!_isShowItemBarWhenStart) {
        if (_draggableItem) _draggableItem->gameObject().SetActive(true);
        ShowTutorial();
    }
}

void HairBurnController::ListReferences(StepReferences& out) const {
    out.Animate(kBurnAnimation, "step_2 (code)");
    out.Animate(kIdleAnimation, "idle_2 (code)");
}

void HairBurnController::HandleItemBarClicked() {
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
}

void HairBurnController::SetTutorialActive(bool active) {
    for (const auto& hint : _tutorialObjects)
        if (hint) hint->SetActive(active);
}

void HairBurnController::ShowTutorial() { SetTutorialActive(true); }

void HairBurnController::HandleAppearComplete(DraggableItem&) {
    // Without the bar, StartStep has already shown the hints.
    if (_isShowItemBarWhenStart) ShowTutorial();
}

void HairBurnController::HandlePickUp(DraggableItem&) { SetTutorialActive(false); }

void HairBurnController::Update() {
    DraggableItem* tool = _draggableItem.get();
    if (!tool) return;
    engine::Ref<HairBurnController> self(this);
    for (const auto& tuft : _targetHair) {
        if (!tuft || !tool->IsTouching(tuft->Collider())) continue;
        engine::Debug::Log("Fire");
        // Called again in each frame the tool stays on the tuft; the latch in Fire::OnFire ignores
        // the repeats, so no check is needed here.
        tuft->OnFire([self] {
            if (self) self->HandleTuftFired();
        });
    }
}

void HairBurnController::HandleTuftFired() {
    ++*_fireCount;
    // Needs each entry of _targetHair set and listed once. With 3 tufts the callbacks bring the
    // count to 1, 2 and 3, and only the third gets past this line.
    if (_fireCount != static_cast<int>(_targetHair.size())) return;
    SpineHelper::OnComplete(
        SpineHelper::OnEvent(SpineHelper::SetAnimation(_monsterSpine.get(), kBurnAnimation, false),
                             engine::Action<const std::string&>::Bind(this, &HairBurnController::HandleBurnEvent)),
        engine::Action<>::Bind(this, &HairBurnController::HandleBurnComplete));
}

void HairBurnController::HandleBurnEvent(const std::string& eventName) {
    if (eventName == kFireEvent) {
        Framework::AudioHelper::PlaySound(ESound::SFX_Fire_1);
    } else if (eventName == kHideEvent) {
        for (const auto& tuft : _targetHair)
            if (tuft) tuft->gameObject().SetActive(false);
    }
}

void HairBurnController::HandleBurnComplete() {
    if (DraggableItem* tool = _draggableItem.get()) {
        tool->SetActiveDraggable(false);
        tool->ReturnDefaultPosition(false);
        tool->gameObject().SetActive(false);
    }
    CompleteStep();
}

void HairBurnController::CompleteStep() {
    // Released before the base completes the step, so the tool can no longer switch the hints.
    _appear.Reset();
    _pickUp.Reset();
    StepController::CompleteStep();
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
}

}  // namespace Pelmora::MinionLevel
