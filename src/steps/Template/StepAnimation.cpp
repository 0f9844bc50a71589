/*
 * Puts a one-shot animation and the loop that follows it on a skeleton, both through SpineHelper.
 * The two functions share no state: the caller joins them by calling PlayIdle from the onComplete
 * it passed.
 */
#include "src/steps/Template/StepAnimation.h"

#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora {

spine::TrackEntryPtr PlayStepAnimation(engine::Component& owner, spine::SkeletonAnimation* skeleton,
                                       const std::string& name, float mix, const std::vector<PlaySoundData>& sounds,
                                       const std::vector<PlayVibrationData>& vibrations,
                                       engine::Action<const std::string&> onEvent, engine::Action<> onComplete) {
    AnimationCues::ScheduleTimedCues(owner, sounds, vibrations);
    if (name.empty()) {
        // The timed cues are already scheduled here. The callback runs inside this call, so it
        // must not count on the caller having the returned entry yet.
        onComplete();
        return nullptr;
    }
    spine::TrackEntryPtr entry = SpineHelper::SetAnimation(skeleton, name, false);
    if (!entry) return nullptr;
    entry->SetMixDuration(mix);
    SpineHelper::OnEvent(entry, std::move(onEvent));
    SpineHelper::OnComplete(entry, std::move(onComplete));
    return entry;
}

void PlayIdle(spine::SkeletonAnimation* skeleton, const std::string& idle, float mix) {
    if (idle.empty()) return;
    if (spine::TrackEntryPtr entry = SpineHelper::SetAnimation(skeleton, idle, true)) entry->SetMixDuration(mix);
}

}  // namespace Pelmora
