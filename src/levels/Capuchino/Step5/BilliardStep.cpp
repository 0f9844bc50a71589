/*
 * Runs the billiard shot from a tap on the item bar. The tap starts the slides, ListenToClick arms
 * the button, the click hands over to PlayShot, and the shot's end completes the step. Init must
 * have shifted button and cue once before the tap, because the slides are relative to those
 * shifted places.
 */
#include "src/levels/Capuchino/Step5/BilliardStep.h"

#include "src/framework/Service/ServiceLocator.h"
#include "src/levels/Capuchino/Step5/BilliardShot.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::Capuchino::Step5 {

void BilliardStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    StepController::Init(monsterSpine, itemsBar);
    if (engine::Transform* cue = _tfCue.get()) {
        PutAside(*cue);
        cue->gameObject().SetActive(false);
    }
    if (_buttonObject) PutAside(_buttonObject->transform());
}

void BilliardStep::StartStep() {
    StepController::StartStep();
    _mainCamera = ServiceLocator::Get<IMainCamera>();
}

void BilliardStep::HandleItemBarClicked() {
    // With a cue this slide runs while the button is still switched off. Both slides start in this
    // call and last kSlideDuration, so the button shows up about where it ends, not on its way in.
    if (_buttonObject) SlideIn(_buttonObject->transform());
    engine::Transform* cue = _tfCue.get();
    if (!cue) {
        ListenToClick();
        return;
    }
    cue->gameObject().SetActive(true);
    engine::Ref<BilliardStep> self(this);
    // The Ref covers a step destroyed during the slide: the callback then finds nothing and stops.
    SlideIn(*cue).OnComplete([self] {
        if (BilliardStep* step = self.get()) step->ListenToClick();
    });
}

// Reached straight from the bar tap without a cue, otherwise from the end of the cue's slide.
void BilliardStep::ListenToClick() {
    Pelmora::ClickHandler* button = _buttonObject.get();
    if (!button) return;
    button->gameObject().SetActive(true);
    _click = button->OnClick.Connect(this, &BilliardStep::OnButtonClicked);
}

void BilliardStep::OnButtonClicked() {
    // Disconnected before the shot starts, so a second tap cannot start another.
    _click.Reset();
    if (_buttonObject) _buttonObject->gameObject().SetActive(false);
    if (_tfCue) _tfCue->gameObject().SetActive(false);
    engine::Ref<BilliardStep> self(this);
    PlayShot(*this, _monsterSpine.get(), _shootingAnimation, _idleAnimation, _soundDatas, _vibrateDatas,
             engine::Action<const std::string&>::Bind(this, &BilliardStep::HandleSpineEvent), [self] {
                 // Completes only if nothing else has completed the step while the shot was
                 // playing.
                 if (BilliardStep* step = self.get(); step && step->completeCount() == 0) step->CompleteStep();
             });
}

void BilliardStep::HandleSpineEvent(const std::string& eventName) {
    Pelmora::AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void BilliardStep::CompleteStep() {
    // Also covers a completion that comes without a click, after which the button must not start
    // the shot.
    _click.Reset();
    StepController::CompleteStep();
}

void BilliardStep::OnDestroy() {
    // The camera pointer is null until StartStep has run, and ResetCamera then does nothing.
    ResetCamera(*_mainCamera);
    Pelmora::AnimationCues::StopListedSounds(_soundDatas);
}

void BilliardStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_shootingAnimation, "_shootingAnimation");
    out.Animate(_idleAnimation, "_idleAnimation");
}

}  // namespace Pelmora::Capuchino::Step5
