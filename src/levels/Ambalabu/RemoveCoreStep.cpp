/*
 * Plays an intro on the monster before the drag. A click on the item bar starts the cues, the
 * shake and the intro animation; when that completes, OnIntroComplete readies the tool, loops the
 * idle animation and passes the click on to DragThenAnimateStep.
 */
#include "src/levels/Ambalabu/RemoveCoreStep.h"

#include "platform/tween/tween.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::Ambalabu::Step5 {

// Calls StepController's version directly, bypassing any start behaviour of DragThenAnimateStep.
void RemoveCoreStep::StartStep() { StepController::StartStep(); }

void RemoveCoreStep::HandleItemBarClicked() {
    Pelmora::AnimationCues::ScheduleTimedCues(*this, _introSoundDatas, _introVibrateDatas);
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::ShakePosition(monster->transform(), kShakeDuration, kShakeStrength, 10, 90, true)
            .SetEase(engine::Ease::Linear);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), _introAnim, false);
    SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &RemoveCoreStep::OnIntroEvent));
    SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &RemoveCoreStep::OnIntroComplete));
}

void RemoveCoreStep::OnIntroEvent(const std::string& eventName) {
    Pelmora::AnimationCues::PlayEventCues(eventName, _introSoundDatas, _introVibrateDatas);
}

void RemoveCoreStep::OnIntroComplete() {
    // An intro that ends after a completion has been counted must not ready the tool again.
    if (completeCount() > 0) return;
    ListenToTool();
    SpineHelper::SetAnimation(_monsterSpine.get(), kIntroIdleAnimation, true);
    if (!_isShowItemBarWhenStart) {
        ActivateTool();
        ShowTutorial();
    }
    DragThenAnimateStep::HandleItemBarClicked();
}

void RemoveCoreStep::ListReferences(Pelmora::StepReferences& out) const {
    DragThenAnimateStep::ListReferences(out);
    // Adds the two animations played here to those the base class lists.
    out.Animate(_introAnim, "_introAnim");
    out.Animate(kIntroIdleAnimation, "idle7");
}

}  // namespace Pelmora::Ambalabu::Step5
