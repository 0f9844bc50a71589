#pragma once
// What the two billiard steps share: the button (and cue) that come in from kSlide units to the
// right, and the shot they play on the monster.
//   PutAside(t)           t moves kSlide units to the right at once (its place until it comes in).
//   SlideIn(t)            t slides kSlide units to the left in kSlideDuration (the default ease).
//   PlayShot(owner, ...)  the owner's timed cues, `shooting` once on track 0 (mix 0) with its
//                         events to onEvent; when it ends `idle` loops (unless empty), then onDone.
//   ResetCamera(camera)   the camera transform's y back to 0 (the level is going; nothing when the
//                         camera was never taken).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "src/shell/Cameras/IMainCamera.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora::Capuchino::Step5 {

constexpr float kSlide = 10;
constexpr float kSlideDuration = 0.5f;

void PutAside(engine::Transform& t);
engine::Tween SlideIn(engine::Transform& t);
void PlayShot(engine::Component& owner, spine::SkeletonAnimation* monster, const std::string& shooting,
              const std::string& idle, const std::vector<Pelmora::PlaySoundData>& sounds,
              const std::vector<Pelmora::PlayVibrationData>& vibrations, engine::Action<const std::string&> onEvent,
              std::function<void()> onDone);
void ResetCamera(IMainCamera* camera);

}  // namespace Pelmora::Capuchino::Step5
