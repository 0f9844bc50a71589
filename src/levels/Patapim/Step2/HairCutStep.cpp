/*
 * Adds two reactions to the scratching template: buzzes driven by progress, and silence when the
 * trimmer stops working. Init must run before StartStep, because the handler it finds is what
 * StartStep listens to. Progress reports then feed a running total, and both the trimmer's return
 * and completion go through the same sound stop.
 */
#include "src/levels/Patapim/Step2/HairCutStep.h"

#include "platform/engine/log.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Patapim::Step2 {

void HairCutStep::Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) {
    ScratchingStep::Init(monsterSpine, itemsBar);
    // The trimmer may not have woken yet: its handler is looked up on its object.
    if (_draggableItem) _dragHandler = engine::Ref<DragHandler>(_draggableItem->gameObject().GetComponent<DragHandler>());
}

void HairCutStep::StartStep() {
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(true);
    ScratchingStep::StartStep();
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    // With no handler found there is nothing to listen to, and the sound is then stopped from here
    // only at completion.
    if (DragHandler* handler = _dragHandler->get())
        _home = handler->OnDefaultPositionReturned.Connect(this, &HairCutStep::OnTrimmerHome);
}

void HairCutStep::StopScratchingSound() const {
    // The variable is read only after a successful parse, so an unknown sound name does nothing.
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(_scratchingSound, sound)) Framework::AudioHelper::StopSound(sound);
}

void HairCutStep::OnTrimmerHome() { StopScratchingSound(); }

void HairCutStep::HandleScratchProgressChanged(float progress) {
    ScratchingStep::HandleScratchProgressChanged(progress);
    _totalProgress = *_totalProgress + progress;
    // Reports of 2, 4 and 5 give totals 2, 6 and 11: buzzes come at 6 and at 11. One report gives
    // at most one buzz, however big its jump.
    if (*_totalProgress >= *_lastProgress + kBuzzStep) {
        _lastProgress = *_totalProgress;
        Framework::Vibration::Vibrate(kBuzzMs);
        engine::Debug::Log("Vibrate");
    }
}

void HairCutStep::CompleteStep() {
    ScratchingStep::CompleteStep();
    _home.Reset();
    StopScratchingSound();
}

void HairCutStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdleAnimation, "idle while cutting");
}

}  // namespace Pelmora::Patapim::Step2
