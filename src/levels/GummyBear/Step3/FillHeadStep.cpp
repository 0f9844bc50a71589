/*
 * Lets the pouring tool's clip, not the monster's looping animation, decide when the step ends.
 * PlayAnimation starts both, and the end event then stops the sounds, schedules the completion and
 * sends the tool away.
 */
#include "src/levels/GummyBear/Step3/FillHeadStep.h"

#include "platform/tween/tween.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::GummyBear::Step3 {

void FillHeadStep::StartStep() {
    DragThenAnimateStep::StartStep();
    if (AnimationEventHandler* handler = _animationEventHandler.get())
        _end = handler->OnEndEvent.Connect(this, &FillHeadStep::OnEndEvent);
}

void FillHeadStep::PlayAnimation() {
    // The base PlayAnimation is deliberately not called, since a looping animation gives no single
    // end to complete on.
    AnimationCues::ScheduleTimedCues(*this, _soundDatas, {});
    if (spine::TrackEntryPtr entry = SpineHelper::SetAnimation(_monsterSpine.get(), _animationName, true))
        entry->SetMixDuration(_animationMixDuration);
    if (engine::GameObject* tool = _toolObject.get()) tool->SetActive(true);
}

void FillHeadStep::OnEndEvent() {
    // Disconnected first, so a repeated end event cannot schedule a second completion.
    _end.Reset();
    if (!_idleAnimationName.empty())
        if (spine::TrackEntryPtr idle = SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimationName, true))
            idle->SetMixDuration(_idleMixDuration);
    AnimationCues::StopListedSounds(_soundDatas, _audioManager);
    // The callbacks hold the tool, not this step, and check it again each time because it may be
    // gone by then.
    engine::Ref<engine::GameObject> tool = _toolObject;
    CompleteStepAfter(kLeaveDelay, [tool] {
        engine::GameObject* go = tool.get();
        if (!go) return;
        engine::Tween::MoveX(go->transform(), -kLeaveDistance, kLeaveDuration).SetRelative().OnComplete([tool] {
            if (engine::GameObject* g = tool.get()) g->SetActive(false);
        });
    });
}

}  // namespace Pelmora::GummyBear::Step3
