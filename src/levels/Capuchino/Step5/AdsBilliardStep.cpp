/*
 * Offers the billiard shot as a reward. The panel's answer either completes the step or brings in
 * the button; from there each stage starts the next by callback: the slide's end connects the
 * click, the click plays the shot, the shot's end completes the step.
 */
#include "src/levels/Capuchino/Step5/AdsBilliardStep.h"

#include "src/framework/Service/ServiceLocator.h"
#include "src/levels/Capuchino/Step5/BilliardShot.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::Capuchino::Step5 {

void AdsBilliardStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    AdsStep::Init(monsterSpine, itemsBar);
    if (_buttonObject) PutAside(_buttonObject->transform());
}

void AdsBilliardStep::StartStep() {
    AdsStep::StartStep();
    _mainCamera = ServiceLocator::Get<IMainCamera>();
}

void AdsBilliardStep::HandleWatchAdsButtonClicked(bool isWatch) {
    // Stored before the branch, so the answer is already readable when CompleteStep runs.
    SetWatchedAds(isWatch);
    if (!isWatch) {
        CompleteStep();
        return;
    }
    Pelmora::ClickHandler* button = _buttonObject.get();
    if (!button) return;
    button->gameObject().SetActive(true);
    engine::Ref<AdsBilliardStep> self(this);
    // Taps during the slide have no effect on the step, as the click is connected only at its end.
    // Step and button are both looked up again, since either may be gone by then.
    SlideIn(button->transform()).OnComplete([self] {
        AdsBilliardStep* step = self.get();
        if (step && step->_buttonObject)
            step->_click = step->_buttonObject->OnClick.Connect(step, &AdsBilliardStep::OnButtonClicked);
    });
}

void AdsBilliardStep::OnButtonClicked() {
    // Disconnected first, so one offer plays one shot.
    _click.Reset();
    if (_buttonObject) _buttonObject->gameObject().SetActive(false);
    engine::Ref<AdsBilliardStep> self(this);
    PlayShot(*this, _monsterSpine.get(), _shootingAnimation, _idleAnimation, _soundDatas, _vibrateDatas,
             engine::Action<const std::string&>::Bind(this, &AdsBilliardStep::HandleSpineEvent), [self] {
                 // The count keeps a step that has already completed from completing a second
                 // time.
                 if (AdsBilliardStep* step = self.get(); step && step->completeCount() == 0) step->CompleteStep();
             });
}

void AdsBilliardStep::HandleSpineEvent(const std::string& eventName) {
    Pelmora::AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void AdsBilliardStep::CompleteStep() {
    _click.Reset();
    AdsStep::CompleteStep();
}

void AdsBilliardStep::OnDestroy() {
    // _mainCamera is still null if StartStep never ran; ResetCamera accepts that.
    ResetCamera(*_mainCamera);
    Pelmora::AnimationCues::StopListedSounds(_soundDatas);
}

void AdsBilliardStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_shootingAnimation, "_shootingAnimation (watched)");
    out.Animate(_idleAnimation, "_idleAnimation (watched)");
}

}  // namespace Pelmora::Capuchino::Step5
