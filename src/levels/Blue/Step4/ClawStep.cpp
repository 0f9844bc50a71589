/*
 * Runs a chain in which each link starts the next: a move, the first animation, the button, the
 * second animation and an optional move back. Nothing is polled; control passes through tween,
 * animation and click callbacks, and MoveMonster carries the continuation for the moves. The step
 * completes either from the skipped path in StartStep or at the end of the chain, after
 * HandleSecondEnded.
 */
#include "src/levels/Blue/Step4/ClawStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::Blue::Step4 {

using Framework::AudioHelper;

void ClawStep::StartStep() {
    if (_adsStep && !_adsStep->IsWatchedAds()) {
        engine::Ref<ClawStep> self(this);
        // CompleteStep waits for the 0.5 s move, so the monster already stands at
        // _defaultCharPosition when the step ends.
        MoveMonster(_defaultCharPosition, [self] {
            if (ClawStep* step = self.get()) step->CompleteStep();
        });
        return;
    }
    StepController::StartStep();
    if (!_isShowItemBarWhenStart) HandleItemBarClicked();
}

void ClawStep::MoveMonster(engine::Vector3 to, std::function<void()> then) {
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    // Without a monster there is no tween to wait for, so the continuation runs inside this call.
    // It is tested first because calling an empty std::function throws.
    if (!monster) {
        if (then) then();
        return;
    }
    engine::Tween::Move(monster->transform(), to, kMoveDuration).OnComplete(std::move(then));
}

void ClawStep::HandleItemBarClicked() {
    engine::Ref<ClawStep> self(this);
    MoveMonster(_moveCharPosition, [self] {
        ClawStep* step = self.get();
        if (!step) return;
        AudioHelper::PlaySound(ESound::SFX_Claw_Move);
        if (spine::TrackEntryPtr entry = SpineHelper::SetAnimation(step->_monsterSpine.get(), step->_firstAnimation)) {
            // With no mix time the new animation takes over at once instead of blending from the
            // one before.
            entry->SetMixDuration(0);
            SpineHelper::OnComplete(entry, engine::Action<>::Bind(step, &ClawStep::HandleClawArrived));
        }
    });
}

void ClawStep::HandleClawArrived() {
    if (_tutorialObject) _tutorialObject->SetActive(true);
    AudioHelper::StopSound(ESound::SFX_Claw_Move);
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleClawAnimation, true);
    if (ClickHandler* button = _buttonObject.get()) {
        button->gameObject().SetActive(true);
        // Connected only after the claw has arrived, so an earlier tap does nothing here.
        _click = button->OnClick.Connect(this, &ClawStep::HandleButtonClicked);
    }
}

void ClawStep::HandleButtonClicked() {
    AudioHelper::PlaySound(ESound::SFX_Click);
    Framework::Vibration::Vibrate(kTapVibrationMs);
    // Disconnected before the second animation starts, so a quick second tap cannot start it
    // again.
    _click.Reset();
    if (_buttonObject) _buttonObject->gameObject().SetActive(false);
    if (_tutorialObject) _tutorialObject->SetActive(false);
    // Read from the inside out: the entry from SetAnimation gets its event handler first, and
    // OnEvent passes it on to OnComplete.
    SpineHelper::OnComplete(SpineHelper::OnEvent(SpineHelper::SetAnimation(_monsterSpine.get(), _secondAnimation),
                                                 engine::Action<const std::string&>::Bind(this, &ClawStep::HandleSpineEvent)),
                            engine::Action<>::Bind(this, &ClawStep::HandleSecondEnded));
}

void ClawStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void ClawStep::HandleSecondEnded() {
    if (!_idleAnimation.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimation, true);
    if (!_hasMoveBack) {
        CompleteStep();
        return;
    }
    engine::Ref<ClawStep> self(this);
    // The idle set above already loops while the monster moves back.
    MoveMonster(_defaultCharPosition, [self] {
        if (ClawStep* step = self.get()) step->CompleteStep();
    });
}

void ClawStep::OnDestroy() { AnimationCues::StopListedSounds(_soundDatas); }

void ClawStep::ListReferences(StepReferences& out) const {
    out.Animate(_firstAnimation, "_firstAnimation");
    out.Animate(_idleClawAnimation, "_idleClawAnimation");
    out.Animate(_secondAnimation, "_secondAnimation");
    out.Animate(_idleAnimation, "_idleAnimation");
    // The offer is optional in this step, so it is listed only when set.
    if (_adsStep) out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Blue::Step4
