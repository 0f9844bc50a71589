/*
 * Adds vibration, a beam effect and a closing animation to the scratching template. Each override
 * runs the template's part first and its own after it, and the connections made in StartStep last
 * until CompleteStep clears them.
 */
#include "src/levels/Capuchino/Step2/RemoveScarStep.h"

#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Capuchino::Step2 {

void RemoveScarStep::StartStep() {
    ScratchingStep::StartStep();
    // Empty layer slots are skipped, so _progressVibrations can be shorter than _scratchHandlers.
    for (const auto& layer : _scratchHandlers)
        if (layer)
            _progressVibrations.push_back(layer->OnScratchProgressChanged.Connect(this, &RemoveScarStep::VibrateOnProgress));
}

void RemoveScarStep::VibrateOnProgress(float) { Framework::Vibration::Vibrate(kProgressVibrationMs); }

void RemoveScarStep::HandlePickItemUp(Pelmora::DraggableItem& item) {
    ScratchingStep::HandlePickItemUp(item);
    if (_goBeamFx) _goBeamFx->SetActive(true);
}

void RemoveScarStep::HandleItemDropped(Pelmora::DraggableItem& item) {
    ScratchingStep::HandleItemDropped(item);
    // The template's drop may already have completed the step by now; the beam goes off either
    // way.
    if (_goBeamFx) _goBeamFx->SetActive(false);
}

void RemoveScarStep::CompleteStep() {
    ScratchingStep::CompleteStep();
    // Destroying the scoped connections disconnects them, so later progress no longer vibrates.
    _progressVibrations.clear();
    if (!_endStepAnim.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _endStepAnim, true);
}

void RemoveScarStep::ListReferences(Pelmora::StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(_endStepAnim, "_endStepAnim");
}

}  // namespace Pelmora::Capuchino::Step2
