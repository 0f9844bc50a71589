/*
 * Advances one animation by hand: its time scale switches between 1 and 0 as the press area
 * reports presses and releases, while an idle on the track above covers the pauses. Start builds
 * the shared object and Begin wires it; from then on the press signals and the entry's own events
 * drive it. The lock event cuts the press connections and leaves the finish to the entry's
 * completion. The callbacks it registers hold weak pointers, so it reacts only while an owner
 * keeps the shared pointer.
 */
#include "src/levels/Bananini/Injection.h"

#include "platform/engine/log.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Bananini {

using Framework::AudioHelper;

std::shared_ptr<Injection> Injection::Start(InjectionSettings settings, spine::SkeletonAnimation* monster,
                                            ClickHandler* pressArea, engine::GameObject* touchTutorial,
                                            std::function<void()> onEnd) {
    auto injection = std::make_shared<Injection>();
    injection->_settings = std::move(settings);
    injection->_monster = monster;
    injection->_pressArea = pressArea;
    injection->_touchTutorial = touchTutorial;
    injection->_onEnd = std::move(onEnd);
    // Kept out of a constructor because weak_from_this gives an empty pointer until a shared_ptr
    // owns the object, and then no callback would fire.
    injection->Begin();
    return injection;
}

spine::TrackEntryPtr Injection::Current() const {
    spine::SkeletonAnimation* monster = _monster.get();
    return monster ? monster->AnimationState().GetCurrent(kInjectionTrack) : nullptr;
}

void Injection::LoopIdle(float mix) {
    spine::SkeletonAnimation* monster = _monster.get();
    if (!monster || _settings.idle.empty()) return;
    if (spine::TrackEntryPtr idle = monster->AnimationState().SetAnimation(kIdleTrack, _settings.idle, true))
        idle->SetMixDuration(mix);
}

void Injection::Begin() {
    if (_touchTutorial) _touchTutorial->SetActive(true);
    std::weak_ptr<Injection> weak = weak_from_this();
    if (ClickHandler* area = _pressArea.get()) {
        _press = area->OnClick.Connect([weak] {
            if (auto self = weak.lock()) self->HandlePress();
        });
        _release = area->OnRelease.Connect([weak] {
            if (auto self = weak.lock()) self->HandleRelease();
        });
    }
    spine::TrackEntryPtr entry = SpineHelper::OnComplete(
        SpineHelper::OnEvent(SpineHelper::SetAnimation(_monster.get(), _settings.animation, false),
                             engine::Action<const std::string&>([weak](const std::string& e) {
                                 if (auto self = weak.lock()) self->HandleEvent(e);
                             })),
        engine::Action<>([weak] {
            if (auto self = weak.lock()) self->HandleEnd();
        }));
    if (entry) {
        entry->SetTrackTime(0);
        entry->SetTimeScale(0);
        // With no value the entry keeps the mix it was created with.
        if (_settings.injectionMix) entry->SetMixDuration(*_settings.injectionMix);
    }
    LoopIdle(_settings.idleMix);
}

void Injection::HandlePress() {
    if (!_isComplete) {
        if (spine::SkeletonAnimation* monster = _monster.get()) monster->AnimationState().ClearTrack(kIdleTrack);
        // The entry goes on from where it froze: holds of 0.5 s and 0.3 s with a pause between
        // leave it at 0.8 s.
        if (spine::TrackEntryPtr entry = Current()) entry->SetTimeScale(1);
    }
    AudioHelper::PlaySound(ESound::SFX_Xylanh);
    if (_touchTutorial && _touchTutorial->activeSelf()) _touchTutorial->SetActive(false);
}

void Injection::HandleRelease() {
    if (!_isComplete) {
        if (spine::TrackEntryPtr entry = Current()) entry->SetTimeScale(0);
        LoopIdle(_settings.releaseIdleMix);
    }
    AudioHelper::StopSound(ESound::SFX_Xylanh);
}

void Injection::HandleEvent(const std::string& eventName) {
    if (eventName == kSoundEvent) {
        Framework::Vibration::Vibrate(_settings.soundVibrationMs);
    } else if (eventName == kLockEvent) {
        // Reached during a hold, the time scale is 1, and with releases no longer heard nothing
        // sets it back to 0.
        _isComplete = true;
        _press.Reset();
        _release.Reset();
    }
}

void Injection::HandleEnd() {
    // After the lock a release no longer stops the sound, so this is the stop that remains.
    if (_settings.stopSoundAtEnd) AudioHelper::StopSound(ESound::SFX_Xylanh);
    engine::Debug::Log("Complete Step");
    SpineHelper::SetAnimation(_monster.get(), _settings.idleComplete, true);
    if (_pressArea) _pressArea->gameObject().SetActive(false);
    // Runs last, since it may make the owner let go; the pointer locked by the calling lambda
    // keeps this object alive until the return.
    if (_onEnd) _onEnd();
}

}  // namespace Pelmora::Bananini
