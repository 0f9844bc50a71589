/*
 * Chains growth, tap and cut through callbacks, each stage opening the next: the end of the
 * growing animation connects the tap, and the end of the cutting animation completes the step. The
 * tap is listened to only between those two points, with _click holding the connection.
 */
#include "src/levels/CrazyFog/Steps/CutCornStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::CrazyFogLevel {

void CutCornStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    StepController::Init(monsterSpine, itemsBar);
    if (Pelmora::ClickHandler* click = _clickHandler.get()) click->set_enabled(false);
}

void CutCornStep::HandleItemBarClicked() {
    spine::SkeletonAnimation* corn = _cornSpine.get();
    if (!corn) return;
    corn->gameObject().SetActive(true);
    engine::Ref<CutCornStep> self(this);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(corn, _startAnimationName, false), [self] {
        if (CutCornStep* step = self.get()) step->OnCornGrown();
    });
}

void CutCornStep::OnCornGrown() {
    if (_click) return;  // grown once
    if (Pelmora::ClickHandler* click = _clickHandler.get()) {
        click->set_enabled(true);
        _click = click->OnClick.Connect(this, &CutCornStep::OnCornClicked);
    }
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(true);
}

void CutCornStep::OnCornClicked() {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
    // Disconnected before the cut starts, so a second tap can't restart the monster's animation.
    _click.Reset();
    engine::Ref<CutCornStep> self(this);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), _cutAnimationName, false);
    // The step and its alert effect are looked up again at each event, since either may be gone
    // while the animation is still playing.
    SpineHelper::OnEvent(entry, [self](const std::string& eventName) {
        CutCornStep* step = self.get();
        if (Pelmora::AlertEffect* alert = step ? step->_alertEffect.get() : nullptr) alert->PlayByEvent(eventName);
    });
    SpineHelper::OnComplete(entry, [self] {
        // The count check lets the step complete once, even if the end of the animation is
        // reported again.
        if (CutCornStep* step = self.get(); step && step->completeCount() == 0) step->CompleteStep();
    });
    if (spine::SkeletonAnimation* corn = _cornSpine.get()) corn->gameObject().SetActive(false);
    if (Pelmora::AlertEffect* alert = _alertEffect.get()) alert->PlayByTime();
}

void CutCornStep::OnDisable() { _click.Reset(); }

void CutCornStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_cutAnimationName, "_cutAnimationName");
    out.Animate(_startAnimationName, "_startAnimationName", _cornSpine.get());
}

}  // namespace Pelmora::CrazyFogLevel
