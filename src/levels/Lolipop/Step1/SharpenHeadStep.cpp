/*
 * Adds a grinder animation, a machine sound, sparks and vibrations to the scratching template. The
 * animation is started once in StartStep; after that only its time scale changes, 1 on pick-up and
 * 0 on drop. Layer progress arrives through the connections in _buzzes, which last from the start
 * to completion.
 */
#include "src/levels/Lolipop/Step1/SharpenHeadStep.h"

#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::Lolipop::Step1 {

void SharpenHeadStep::StartStep() {
    ScratchingStep::StartStep();
    if (spine::SkeletonAnimation* grinder = _toolAnimation.get()) {
        _trackEntry = grinder->AnimationState().SetAnimation(0, kGrindingAnimation, true);
        SetGrindingSpeed(0);
    }
    // Clearing first drops older connections, so starting again does not make each layer report
    // twice.
    _buzzes.clear();
    for (const auto& layer : _scratchHandlers)
        if (layer) _buzzes.push_back(layer->OnScratchProgressChanged.Connect(this, &SharpenHeadStep::OnLayerProgress));
}

void SharpenHeadStep::SetGrindingSpeed(float scale) {
    // With no grinder set, StartStep stores no track entry and this does nothing.
    if (*_trackEntry) (*_trackEntry)->SetTimeScale(scale);
}

void SharpenHeadStep::HandlePickItemUp(DraggableItem& item) {
    ScratchingStep::HandlePickItemUp(item);
    Framework::AudioHelper::PlaySound(ESound::SFX_Machine, 1, 0, true);
    SetGrindingSpeed(1);
}

void SharpenHeadStep::HandleItemDropped(DraggableItem& item) {
    ScratchingStep::HandleItemDropped(item);
    Framework::AudioHelper::StopSound(ESound::SFX_Machine);
    SetGrindingSpeed(0);
    if (_effectObject) _effectObject->SetActive(false);
}

void SharpenHeadStep::OnLayerProgress(float progress) {
    if (engine::GameObject* sparks = _effectObject.get(); sparks && !sparks->activeSelf()) sparks->SetActive(true);
    // _lastProgress is one mark for all layers and is kept across drops. Progress 0.03 is silent;
    // 0.06 vibrates and becomes the mark, so the next vibration needs about 0.11, not 0.10.
    if (progress >= *_lastProgress + kBuzzStep) {
        _lastProgress = progress;
        Framework::Vibration::Vibrate(kBuzzMs);
    }
}

void SharpenHeadStep::CompleteStep() {
    ScratchingStep::CompleteStep();
    _buzzes.clear();
}

void SharpenHeadStep::OnDestroy() {
    ScratchingStep::OnDestroy();
    Framework::AudioHelper::StopSound(ESound::SFX_Machine);
}

void SharpenHeadStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kGrindingAnimation, "the grinder's animation", _toolAnimation.get());
}

}  // namespace Pelmora::Lolipop::Step1
