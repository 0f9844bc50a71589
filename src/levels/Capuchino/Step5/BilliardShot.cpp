/*
 * Holds the moves, the shot and the camera reset that the billiard steps share, as free functions
 * without state. PutAside and SlideIn belong together: the slide is relative, so it ends at the
 * original place only after exactly one PutAside.
 */
#include "src/levels/Capuchino/Step5/BilliardShot.h"

#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Capuchino::Step5 {

void PutAside(engine::Transform& t) { t.set_position(t.position() + engine::Vector3{kSlide, 0, 0}); }

// Something placed at x = 2 waits at 12 and slides back to 2. The tween is returned so that the
// caller can attach its own completion.
engine::Tween SlideIn(engine::Transform& t) {
    return engine::Tween::Move(t, {-kSlide, 0, 0}, kSlideDuration).SetRelative();
}

void PlayShot(engine::Component& owner, spine::SkeletonAnimation* monster, const std::string& shooting,
              const std::string& idle, const std::vector<Pelmora::PlaySoundData>& sounds,
              const std::vector<Pelmora::PlayVibrationData>& vibrations, engine::Action<const std::string&> onEvent,
              std::function<void()> onDone) {
    engine::Ref<spine::SkeletonAnimation> monsterRef(monster);
    Pelmora::PlayStepAnimation(owner, monster, shooting, 0, sounds, vibrations, std::move(onEvent),
                               engine::Action<>([monsterRef, idle, onDone = std::move(onDone)] {
                                   // The idle is set before onDone, so an animation that onDone
                                   // starts is not overwritten by it.
                                   if (!idle.empty()) SpineHelper::SetAnimation(monsterRef.get(), idle, true);
                                   if (onDone) onDone();
                               }));
}

void ResetCamera(IMainCamera* camera) {
    engine::Transform* t = camera ? camera->CameraTransform() : nullptr;
    if (!t) return;
    // Only y is changed; x and z keep their current values.
    engine::Vector3 p = t->position();
    p.y = 0;
    t->set_position(p);
}

}  // namespace Pelmora::Capuchino::Step5
