/*
 * Brings the bar tap and the watched bonus together in HandleItemBarClicked, so both run the same
 * tray, drag and drop sequence. The tray's arrival makes the pupil draggable, a drop on the eye
 * starts the placing animation, and the end of that animation completes the step. A bonus that was
 * not watched skips all of this.
 */
#include "src/levels/CrazyFog/Steps/PlaceThePupilOnTheEyeStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::CrazyFogLevel {

void PlaceThePupilOnTheEyeStep::StartStep() {
    if (!_isRightEye) {
        StepController::StartStep();
        return;
    }
    // The bonus eye runs without a tap: its start never brings up the bar.
    StartStepWithoutBar();

    const Pelmora::AskForAdsStep* ask = _adsStep.get();
    // A missing _adsStep counts as not watched, so the bonus eye then takes the skipping path
    // below.
    if (ask && ask->IsWatchedAds()) {
        HandleItemBarClicked();
        return;
    }
    SpineHelper::SetAnimation(_monsterSpine.get(), _notShowAdsAnimationName, true);
    CompleteStep();
}

void PlaceThePupilOnTheEyeStep::HandleItemBarClicked() {
    // The tray is called once; another tap would connect the handlers and start the slide again.
    if (_isTrayCalled) return;
    _isTrayCalled = true;
    if (Pelmora::DraggableItem* pupil = _draggableItem.get()) {
        _pickUp = pupil->OnPickUp.Connect(this, &PlaceThePupilOnTheEyeStep::OnPickUp);
        _drop = pupil->OnDrop.Connect(this, &PlaceThePupilOnTheEyeStep::OnDrop);
    }
    engine::Transform* tray = _steelTray.get();
    if (!tray) {
        // With no tray there is no slide to wait for, so the arrival runs at once and the pupil
        // still becomes draggable.
        OnTrayArrived();
        return;
    }
    tray->gameObject().SetActive(true);
    engine::Ref<PlaceThePupilOnTheEyeStep> self(this);
    engine::Tween::MoveX(*tray, 0.0f, kTrayDuration).OnComplete([self] {
        if (PlaceThePupilOnTheEyeStep* step = self.get()) step->OnTrayArrived();
    });
}

void PlaceThePupilOnTheEyeStep::OnTrayArrived() {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(true);
    if (engine::Collider2D* eye = _targetCollider.get()) eye->gameObject().SetActive(true);
    if (Pelmora::DraggableItem* pupil = _draggableItem.get()) {
        // Home is read only after the slide has ended, so a missed drop sends the pupil back to
        // where it lies now and not to a place it had before the tray stopped.
        pupil->SetDefaultPosition(pupil->transform().position());
        pupil->SetActiveDraggable(true);
    }
}

void PlaceThePupilOnTheEyeStep::OnPickUp(Pelmora::DraggableItem&) {
    _pickUp.Reset();
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
}

void PlaceThePupilOnTheEyeStep::OnDrop(Pelmora::DraggableItem& item) {
    // A miss returns before _drop is reset, so the player can try again as often as needed.
    if (!item.IsTouching(_targetCollider.get())) return;
    // The move is relative: from world X 0, where the tray stopped, it ends at -10.
    if (engine::Transform* tray = _steelTray.get())
        engine::Tween::MoveX(*tray, -kTrayLeave, kTrayDuration).SetRelative();
    _drop.Reset();
    item.gameObject().SetActive(false);
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Eyein, 1, 0, false, false, 0);
    engine::Ref<PlaceThePupilOnTheEyeStep> self(this);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), _placeAnimationKey, false);
    if (entry) entry->SetMixDuration(kMixDuration);
    SpineHelper::OnComplete(entry, [self] {
        PlaceThePupilOnTheEyeStep* step = self.get();
        if (!step || step->completeCount() > 0) return;
        // The loop is set before the step completes, so it can't replace an animation that the
        // completion itself might start.
        if (auto idle = SpineHelper::SetAnimation(step->_monsterSpine.get(), step->_completedAnimationKey, true))
            idle->SetMixDuration(kMixDuration);
        step->CompleteStep();
    });
    Framework::Vibration::Vibrate(100);
}

void PlaceThePupilOnTheEyeStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_placeAnimationKey, "_placeAnimationKey");
    out.Animate(_completedAnimationKey, "_completedAnimationKey");
    if (!_isRightEye) return;
    out.Animate(_notShowAdsAnimationName, "_notShowAdsAnimationName");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::CrazyFogLevel
