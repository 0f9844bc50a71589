#pragma once
// How the animation templates play the monster's answer, in one place:
//   PlayStepAnimation   schedules the owner's timed cues (AnimationCues rule 1), sets `name` once on
//                       track 0 of the skeleton with its mix, routes the entry's events to onEvent
//                       and its completion to onComplete. An empty name asks the skeleton for
//                       nothing: onComplete runs at once.
//   PlayIdle            sets `idle` looping on track 0 with its mix; an empty name sets nothing (the
//                       skeleton stays on the last frame of what it played).
// A name the skeleton does not have is the runtime's error ("Animation not found: <name>"), and
// gives no entry and no completion.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora {

spine::TrackEntryPtr PlayStepAnimation(engine::Component& owner, spine::SkeletonAnimation* skeleton,
                                       const std::string& name, float mix, const std::vector<PlaySoundData>& sounds,
                                       const std::vector<PlayVibrationData>& vibrations,
                                       engine::Action<const std::string&> onEvent, engine::Action<> onComplete);

void PlayIdle(spine::SkeletonAnimation* skeleton, const std::string& idle, float mix);

}  // namespace Pelmora
