#pragma once
// The game's one way to drive skeletons: set, queue and inspect animations on track 0 of a world
// skeleton (SkeletonAnimation) or of its UI twin (SkeletonGraphic), and chain completion and
// event actions on the track entries they return.
//
//   SpineHelper::OnComplete(SpineHelper::OnEvent(SpineHelper::SetAnimation(_monsterSpine, "step_1"),
//                                                [this](const std::string& e) { HandleSpineEvent(e); }),
//                           [this] { CompleteStep(); });
//
// Failures are the runtime's: a missing animation logs "Animation not found: <name>" and gives no
// entry (nullptr), and chaining on no entry does nothing and gives nullptr again. No skeleton at
// all gives no entry either. Actions run inside the skeleton's update, on the main thread.
#include <string>

#include "platform/engine/event.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_graphic.h"

namespace SpineHelper {

// Sets the animation on track 0, replacing what plays there; returns the new entry.
spine::TrackEntryPtr SetAnimation(spine::SkeletonAnimation* skeleton, const std::string& animationName,
                                  bool loop = false);
spine::TrackEntryPtr SetAnimation(spine::SkeletonGraphic* skeleton, const std::string& animationName,
                                  bool loop = false);

// Queues the animation on track 0 behind the last entry, to start when that one ends.
spine::TrackEntryPtr AddAnimation(spine::SkeletonAnimation* skeleton, const std::string& animationName,
                                  bool loop = false);
spine::TrackEntryPtr AddAnimation(spine::SkeletonGraphic* skeleton, const std::string& animationName,
                                  bool loop = false);

// Sets the skin by name and puts every slot back to the setup pose, so the skin shows at once.
void SetSkin(spine::SkeletonAnimation* skeleton, const std::string& skinName);
void SetSkin(spine::SkeletonGraphic* skeleton, const std::string& skinName);

// Duration of the named animation in the skeleton's data; 0 when it has none of that name.
float GetAnimationDuration(spine::SkeletonAnimation* skeleton, const std::string& animationName);
float GetAnimationDuration(spine::SkeletonGraphic* skeleton, const std::string& animationName);

// Runs the action at every completion of the entry (each loop's end for a looping entry).
spine::TrackEntryPtr OnComplete(spine::TrackEntryPtr entry, engine::Action<> action);
// Runs the action with the name of every event the entry's animation fires.
spine::TrackEntryPtr OnEvent(spine::TrackEntryPtr entry, engine::Action<const std::string&> action);
// Runs the action for the entry's events named "sound".
spine::TrackEntryPtr OnSoundEvent(spine::TrackEntryPtr entry, engine::Action<> action);

// UI skeleton only, on the entry of track 0 (0, or false, when the track has none).
// Freezes it and returns its track time.
float Pause(spine::SkeletonGraphic* skeleton);
// Moves it to `time` (or leaves its time), lets it run at time scale 1, and returns its track time.
float Resume(spine::SkeletonGraphic* skeleton, float time);
float Resume(spine::SkeletonGraphic* skeleton);
// False when the state has no tracks; otherwise whether track 0 plays exactly that animation.
bool IsPlayingAnimation(spine::SkeletonGraphic* skeleton, const std::string& animationName);

}  // namespace SpineHelper
