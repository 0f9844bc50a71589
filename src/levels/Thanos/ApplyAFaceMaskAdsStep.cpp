/*
 * Lets the player carry a mask to a target once the ad has been watched, then plays a monster
 * animation and completes. The tool's events are connected only after the watched answer and its
 * delay, so a declined step has no connections. Placement is not an event: Update polls
 * Tweezers::PlacesMask, and _isTouching lets it succeed only once. From there control runs through
 * PlayAnimation and its end callback to CompleteStep.
 */
#include "src/levels/Thanos/ApplyAFaceMaskAdsStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Thanos {

void ApplyAFaceMaskAdsStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationName, "_animationName");
    out.Animate(_idleAnimationName, "_idleAnimationName");
}

void ApplyAFaceMaskAdsStep::HandleWatchAdsButtonClicked(bool isWatch) {
    SetWatchedAds(isWatch);
    if (!isWatch) {
        CompleteStep();
        return;
    }
    engine::Ref<ApplyAFaceMaskAdsStep> self(this);
    // The step may be gone when the delay ends, so the callback tests its Ref first.
    Framework::DelayedCallExtension::InvokeDelay(*this, kDelayAfterAds, [self] {
        if (self) self->BringToolAndTray();
    });
}

void ApplyAFaceMaskAdsStep::BringToolAndTray() {
    DraggableItem* tool = _draggableItem.get();
    if (tool) tool->gameObject().SetActive(true);
    if (MinionLevel::PreMoveInStep* tray = _trayMask.get()) {
        tray->gameObject().SetActive(true);
        engine::Ref<ApplyAFaceMaskAdsStep> self(this);
        tray->PlayMoveInAnimation(EDirection::Right, kTraySlide, [self] {
            if (self) self->ShowTutorial();
        });
    }
    if (tool) {
        _appear = tool->OnAppearComplete.Connect(this, &ApplyAFaceMaskAdsStep::HandleItemAppearComplete);
        _pickUp = tool->OnPickUp.Connect(this, &ApplyAFaceMaskAdsStep::HandlePickItemUp);
        _drop = tool->OnDrop.Connect(this, &ApplyAFaceMaskAdsStep::HandleItemDropped);
    }
    if (Tweezers* tweezers = _tweezers.get())
        _touching = tweezers->OnTouching.Connect(this, &ApplyAFaceMaskAdsStep::HandleMaskTaken);
}

// Does nothing because the hints wait for the tray: its slide-in callback calls ShowTutorial.
void ApplyAFaceMaskAdsStep::HandleItemAppearComplete(DraggableItem&) {}

void ApplyAFaceMaskAdsStep::HandlePickItemUp(DraggableItem&) {
    for (const auto& hint : _tutorialObjects)
        if (hint) hint->SetActive(false);
}

void ApplyAFaceMaskAdsStep::ShowTutorial() {
    for (const auto& hint : _tutorialObjects)
        if (hint) hint->SetActive(true);
}

// Placement is decided in Update, so a drop has nothing to check.
void ApplyAFaceMaskAdsStep::HandleItemDropped(DraggableItem&) {}

void ApplyAFaceMaskAdsStep::HandleMaskTaken() {
    if (_tutorialCircle) _tutorialCircle->SetActive(true);
}

void ApplyAFaceMaskAdsStep::Update() {
    DraggableItem* tool = _draggableItem.get();
    // The lines below use tool without a null test, so they rely on PlacesMask being true only
    // when a tool is set.
    if (_isTouching || !Tweezers::PlacesMask(tool, _tweezers.get(), _target.get())) return;
    if (_tutorialCircle) _tutorialCircle->SetActive(false);
    _isTouching = true;
    // Reset before the tool is switched off, so that a drop raised by switching it off would not
    // be heard.
    _drop.Reset();
    tool->gameObject().SetActive(false);
    PlayAnimation();
}

void ApplyAFaceMaskAdsStep::PlayAnimation() {
    // The cue lists are used twice: handed over here with the animation, and again in
    // HandleSpineEvent, which passes them on with each event's name.
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, _animationMixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(this, &ApplyAFaceMaskAdsStep::HandleSpineEvent),
                      engine::Action<>::Bind(this, &ApplyAFaceMaskAdsStep::HandleAnimationComplete));
    if (MinionLevel::PreMoveInStep* tray = _trayMask.get()) tray->PlayMoveOutAnimation(EDirection::Right, kTraySlide);
}

void ApplyAFaceMaskAdsStep::HandleAnimationComplete() {
    PlayIdle(_monsterSpine.get(), _idleAnimationName, _idleMixDuration);
    CompleteStep();
}

void ApplyAFaceMaskAdsStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void ApplyAFaceMaskAdsStep::Unsubscribe() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    _touching.Reset();
}

void ApplyAFaceMaskAdsStep::CompleteStep() {
    // Disconnecting comes first, so no item event reaches this step once the base completion runs.
    Unsubscribe();
    AdsStep::CompleteStep();
}

void ApplyAFaceMaskAdsStep::OnDestroy() {
    Unsubscribe();
    // CompleteStep does not stop these sounds, so a cue may play past the end of the step until
    // the step is destroyed.
    AnimationCues::StopListedSounds(_soundDatas);
}

}  // namespace Pelmora::Thanos
