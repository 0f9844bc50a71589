/*
 * Drives one eye's growth through a stored tween that is started, paused and resumed, with the
 * stretch sound following it.
 */
#include "src/levels/Karkerkur/Eye.h"

#include "platform/engine/log.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::Karkerkur {

using Framework::AudioHelper;

void Eye::Detection(bool isDetecting, std::function<void()> completeAction) {
    // A reference, so the assignment below stores the new growth where later calls can pause it.
    engine::Tween& tween = _scaleTween;
    if (!isDetecting) {
        AudioHelper::StopSound(ESound::SFX_Stretch);
        if (tween.IsActive()) tween.Pause();
        return;
    }
    AudioHelper::PlaySound(ESound::SFX_Stretch, 1, 0, true);
    // A growth paused after 1 s goes on for its last 2 s; completeAction is not used on this path.
    if (tween.IsActive() && !tween.IsPlaying()) {
        tween.Play();
        return;
    }
    engine::Transform* look = _eyeTransform.get();
    if (!look) return;
    engine::Ref<Eye> self(this);
    tween = engine::Tween::Scale(*look, engine::Vector3(1, 1, 1), kGrowDuration)
                .OnComplete([self, completeAction = std::move(completeAction)] {
                    if (!self) return;
                    engine::Debug::Log("Complete");
                    // Runs before the sounds below, so the owner's state is already updated when
                    // they play.
                    if (completeAction) completeAction();
                    AudioHelper::StopSound(ESound::SFX_Stretch);
                    AudioHelper::PlaySound(ESound::SFX_Pick);
                    Framework::Vibration::Vibrate(100);
                });
}

void Eye::OnDisable() { AudioHelper::StopSound(ESound::SFX_Stretch); }

}  // namespace Pelmora::Karkerkur
