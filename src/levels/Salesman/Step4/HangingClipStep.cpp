/*
 * Lets clips be placed in any order while the animations follow the number placed. A drop selects
 * a config and raises the playing flag, which shuts out other drops until OnClipComplete lowers
 * it. The count stays unchanged during the animation, so the animation, its event sounds and the
 * idle after it all use the same value. Once the count reaches the number of configs, the tray
 * leaves and the step completes.
 */
#include "src/levels/Salesman/Step4/HangingClipStep.h"

#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::Salesman::Step4 {

void HangingClipStep::StartStep() {
    StepController::StartStep();
    _isAnimationPlaying = false;
    _currentAnimationCount = 0;
    // Old connections go first, so a second start does not handle each drop twice.
    _connections.clear();
    for (const AnimationConfig& config : _animationConfigs) {
        Pelmora::DraggableItem* clip = config.DraggableItem.get();
        if (!clip) continue;
        _connections.push_back(clip->OnAppearComplete.Connect(this, &HangingClipStep::OnAppearComplete));
        _connections.push_back(clip->OnDrop.Connect(this, &HangingClipStep::OnDrop));
    }
}

void HangingClipStep::ShowTutorials() {
    for (const AnimationConfig& config : _animationConfigs)
        if (config.TutorialObject) config.TutorialObject->SetActive(true);
}

void HangingClipStep::OnAppearComplete(Pelmora::DraggableItem&) { ShowTutorials(); }

void HangingClipStep::HandleItemBarClicked() {
    engine::Transform* tray = _trayTransform.get();
    if (!tray) return;
    tray->gameObject().SetActive(true);
    engine::Ref<HangingClipStep> self(this);
    // The destination is the tray's own x, read before From moves the start to 10; the scene
    // position therefore decides where it stops.
    engine::Tween::MoveX(*tray, tray->position().x, kTrayDuration).From(kTrayInX).OnComplete([self] {
        if (HangingClipStep* step = self.get()) step->ShowTutorials();
    });
}

const HangingClipStep::AnimationConfig* HangingClipStep::CurrentConfig() const {
    const int index = _currentConfig;
    // The index starts at -1, so before any drop there is no current config and callers get null.
    if (index < 0 || index >= static_cast<int>(_animationConfigs.size())) return nullptr;
    return &_animationConfigs[static_cast<size_t>(index)];
}

void HangingClipStep::OnDrop(Pelmora::DraggableItem& clip) {
    // Without this, a second drop would change _currentConfig under the running animation, and its
    // end would pick the idle from the wrong config.
    if (_isAnimationPlaying) return;
    for (size_t i = 0; i < _animationConfigs.size(); ++i) {
        AnimationConfig& config = _animationConfigs[i];
        if (config.DraggableItem.get() != &clip) continue;
        _currentConfig = static_cast<int>(i);
        // The index is already set here even for a rejected drop; that does no harm, as nothing is
        // playing and the next drop sets it again.
        if (config.IsAnimationPlayed || !clip.IsTouching(config.Target.get())) return;
        // Both flags must be set before PlayClipAnimation, which may call OnClipComplete directly;
        // with the playing flag down, that call would return early and the clip would not be
        // counted.
        _isAnimationPlaying = true;
        config.IsAnimationPlayed = true;
        clip.gameObject().SetActive(false);
        if (config.TutorialObject) config.TutorialObject->SetActive(false);
        PlayClipAnimation();
        return;
    }
}

std::string HangingClipStep::NameAtCount(const std::vector<std::string>& names, const char* list) const {
    const int count = _currentAnimationCount;
    // The list is indexed by clips placed, not by config. If the clip of config 2 is dropped
    // first, the count is 0 and entry 0 of config 2's list is used.
    if (count >= 0 && count < static_cast<int>(names.size())) return names[static_cast<size_t>(count)];
    engine::Debug::LogWarning("HangingClipStep '" + gameObject().name() + "': config " + std::to_string(*_currentConfig) +
                              " has no " + list + " for " + std::to_string(count) + " clips placed");
    return "";
}

void HangingClipStep::PlayClipAnimation() {
    const AnimationConfig* config = CurrentConfig();
    if (!config) return;
    // Timed cues are scheduled before the animation is looked up, so they are set even when the
    // clip turns out to have nothing to play.
    AnimationCues::ScheduleTimedCues(*this, {}, _vibrateDatas);
    const std::string name = NameAtCount(config->AnimationNames, "animation");
    spine::TrackEntryPtr entry = name.empty() ? nullptr : SpineHelper::SetAnimation(_monsterSpine.get(), name, false);
    if (!entry) {
        // Nothing to wait for: the clip hangs at once.
        OnClipComplete();
        return;
    }
    SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &HangingClipStep::OnClipEvent));
    SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &HangingClipStep::OnClipComplete));
}

void HangingClipStep::OnClipEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, {}, _vibrateDatas, _audioManager);
    // The count rises only when an animation ends, so it is 0 during the first clip and 1 during
    // the second. The vibration cues above this line still run for the first.
    if (*_currentAnimationCount < 1) return;  // the first clip placed hangs silently
    if (eventName == kStretchEvent) {
        Framework::DelayedCallExtension::InvokeDelay(*this, kStretchDelay,
                                                     [] { Framework::AudioHelper::PlaySound(ESound::SFX_Stretch); });
    } else if (eventName == kBulletEvent) {
        Framework::AudioHelper::PlaySound(ESound::SFX_Bullet_out);
    }
}

void HangingClipStep::OnClipComplete() {
    // Accepts one completion per drop: the flag falls below, so a repeated call cannot count the
    // same clip twice.
    if (!*_isAnimationPlaying) return;
    if (const AnimationConfig* config = CurrentConfig()) {
        // Looked up before the increment, so the second clip takes entry 1 for its idle just as it
        // did for its animation. With no name the previous animation is left in place.
        const std::string idle = NameAtCount(config->IdleAnimationNames, "idle");
        if (!idle.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), idle, true);
    }
    _isAnimationPlaying = false;
    ++*_currentAnimationCount;
    // With three configs the third completion raises the count to 3 and goes on; before that, the
    // step just waits for the next drop.
    if (!IsDone()) return;
    engine::Transform* tray = _trayTransform.get();
    // Without a tray there is no exit to wait for, so the step completes at once.
    if (!tray) {
        CompleteStep();
        return;
    }
    engine::Ref<HangingClipStep> self(this);
    engine::Ref<engine::Transform> trayRef(tray);
    // Tray and step are checked separately, so the tray is switched off even if the step no longer
    // exists.
    engine::Tween::MoveX(*tray, kTrayOutX, kTrayDuration).OnComplete([self, trayRef] {
        if (engine::Transform* t = trayRef.get()) t->gameObject().SetActive(false);
        if (HangingClipStep* step = self.get()) step->CompleteStep();
    });
}

void HangingClipStep::ListReferences(StepReferences& out) const {
    for (size_t i = 0; i < _animationConfigs.size(); ++i) {
        const AnimationConfig& c = _animationConfigs[i];
        // Builds the full path of each entry, such as _animationConfigs[1].AnimationNames[0], so a
        // reported name can be traced to its place in the editor.
        const std::string field = "_animationConfigs[" + std::to_string(i) + "].";
        for (size_t k = 0; k < c.AnimationNames.size(); ++k)
            out.Animate(c.AnimationNames[k], field + "AnimationNames[" + std::to_string(k) + "]");
        for (size_t k = 0; k < c.IdleAnimationNames.size(); ++k)
            out.Animate(c.IdleAnimationNames[k], field + "IdleAnimationNames[" + std::to_string(k) + "]");
    }
}

}  // namespace Pelmora::Salesman::Step4
