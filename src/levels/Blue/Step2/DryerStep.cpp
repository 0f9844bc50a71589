/*
 * Builds the drying on the scratching template: several overrides run the base first and add
 * effects, while HandleItemDropped replaces it and CompleteStep postpones it. Progress reports
 * drive the water's alpha, the vibrations and the change of idle, with _lastProgress and
 * _isPlayIdleAnim as the memory between reports. The last drop leads through the slide to
 * CompleteStep, and the base completion is reached only from HandleWaterEndComplete.
 */
#include "src/levels/Blue/Step2/DryerStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Extensions/SpriteAlphaExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Blue::Step2 {

using Framework::AudioHelper;

void DryerStep::StartStep() {
    ScratchingStep::StartStep();
    if (_iceObj) _iceObj->SetActive(false);
}

void DryerStep::HandleItemBarClicked() {
    ScratchingStep::HandleItemBarClicked();
    MoveMonster(_moveCharPos);
}

void DryerStep::MoveMonster(engine::Vector3 to) {
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::Move(monster->transform(), to, kMoveDuration);
}

void DryerStep::HandlePickItemUp(DraggableItem& item) {
    ScratchingStep::HandlePickItemUp(item);
    if (_effect) _effect->SetActive(true);
    AudioHelper::PlaySound(ESound::SFX_Dryer, 1, 0, true);
}

void DryerStep::HandleScratchProgressChanged(float progress) {
    ScratchingStep::HandleScratchProgressChanged(progress);
    for (const auto& water : _waters)
        if (water) Framework::SpriteAlphaExtension::SetAlpha(*water, progress);
    // Measured from the last vibration, not from fixed marks: reports of 0.10, 0.16, 0.30 and 0.32
    // vibrate at 0.16 and 0.32.
    if (progress >= _lastProgress + kVibrationStep) {
        _lastProgress = progress;
        Framework::Vibration::Vibrate(kVibrationMs);
    }
    if (progress >= kIdleFrom && !_isPlayIdleAnim) {
        // Set even when _idleAnimation is empty, so the switch is considered once and not on each
        // later report.
        _isPlayIdleAnim = true;
        if (!_idleAnimation.empty()) {
            SpineHelper::OnEvent(SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimation, true),
                                 engine::Action<const std::string&>::Bind(this, &DryerStep::HandleSpineEvent));
            _scratchingAnimation = _idleAnimation;
        }
    }
}

void DryerStep::HandleItemDropped(DraggableItem& item) {
    AudioHelper::StopSound(ESound::SFX_Dryer);
    if (_effect) _effect->SetActive(false);
    // With a layer left the step simply goes on: nothing slides out and the monster stays where it
    // is.
    if (!AreAllLayersClean()) return;
    SlideOutAndComplete(item);
    MoveMonster(_defaultCharPos);
}

void DryerStep::HandleSpineEvent(const std::string& eventName) {
    if (eventName == "sound" || eventName == "sound1") AudioHelper::PlaySound(ESound::SFX_Water_Drop);
}

void DryerStep::CompleteStep() {
    // Only the first call passes; another one during kWaterEnd would start that animation over.
    if (_isEnding) return;
    _isEnding = true;
    if (_iceObj) _iceObj->SetActive(true);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kWaterEnd),
                            engine::Action<>::Bind(this, &DryerStep::HandleWaterEndComplete));
}

void DryerStep::HandleWaterEndComplete() {
    if (!_idleAnimation.empty())
        SpineHelper::OnEvent(SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimation, true),
                             engine::Action<const std::string&>::Bind(this, &DryerStep::HandleSpineEvent));
    // The qualified call matters: this class's own CompleteStep would return at its _isEnding test
    // and the step would never complete.
    ScratchingStep::CompleteStep();
}

void DryerStep::OnDestroy() {
    ScratchingStep::OnDestroy();
    AudioHelper::StopSound(ESound::SFX_Dryer);
}

void DryerStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kWaterEnd, "DryerStep");
}

}  // namespace Pelmora::Blue::Step2
