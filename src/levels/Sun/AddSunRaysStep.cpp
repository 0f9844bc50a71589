/*
 * Repeats a cycle of button, tap and animation until kRays rays are attached, then lowers the
 * monster and completes. Callbacks carry the control: the rise ends in PopButtonIn, a tap starts
 * an animation that ends in HandleRayAttached, and that either pops the button in again or
 * finishes. _canClick is the gate between the stages, and _rayAttached selects the animations.
 */
#include "src/levels/Sun/AddSunRaysStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::SunLevel {

using Framework::AudioHelper;

void AddSunRaysStep::HandleItemBarClicked() { BeginRays(); }

void AddSunRaysStep::BeginRays() {
    if (ClickHandler* clicker = _rayClicker.get()) _click = clicker->OnClick.Connect(this, &AddSunRaysStep::HandleRayClicked);
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!monster) return;
    engine::Ref<AddSunRaysStep> self(this);
    // The move is relative, so the equal move down at the end cancels it: a monster at height 1
    // rises to 4 and returns to 1.
    engine::Tween::Move(monster->transform(), {0, kRise, 0}, kMoveDuration).SetRelative().OnComplete([self] {
        if (AddSunRaysStep* step = self.get()) step->PopButtonIn();
    });
}

void AddSunRaysStep::PopButtonIn() {
    ClickHandler* clicker = _rayClicker.get();
    if (!clicker) return;
    engine::GameObject& button = clicker->gameObject();
    button.SetActive(true);
    // An unfinished pop would go on driving the scale that is reset to 0 here.
    engine::Tween::Kill(button);
    button.transform().set_localScale({0, 0, 0});
    // Captured now because the hint belongs to the first pop, before any ray is attached.
    const bool first = _rayAttached == 0;
    engine::Ref<AddSunRaysStep> self(this);
    engine::Tween::Scale(button.transform(), 1.0f, kPopDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, first] {
            AddSunRaysStep* step = self.get();
            if (!step) return;
            if (first && step->_tutorial) step->_tutorial->SetActive(true);
            step->_canClick = true;
        });
}

void AddSunRaysStep::HandleRayClicked() {
    if (!_canClick) return;
    if (_tutorial) _tutorial->SetActive(false);
    // Cleared before the animation starts, so a double tap cannot count two rays.
    _canClick = false;
    AudioHelper::PlaySound(ESound::SFX_Click);
    if (ClickHandler* clicker = _rayClicker.get()) clicker->gameObject().SetActive(false);
    // The count is the index of the next ray, held to the last entry: 2 attached gives taps[2],
    // and 4 would still give taps[3].
    const int ray = _rayAttached < kRays - 1 ? *_rayAttached : kRays - 1;
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), Animations().taps[static_cast<size_t>(ray)]),
                            engine::Action<>::Bind(this, &AddSunRaysStep::HandleRayAttached));
}

void AddSunRaysStep::HandleRayAttached() {
    Framework::Vibration::Vibrate(kRayVibrationMs);
    AudioHelper::PlaySound(ESound::SFX_Cutcorn);
    _rayAttached = _rayAttached + 1;
    if (_rayAttached >= kRays) {
        _click.Reset();
        SpineHelper::SetAnimation(_monsterSpine.get(), Animations().done, true);
        spine::SkeletonAnimation* monster = _monsterSpine.get();
        if (!monster) return;
        engine::Ref<AddSunRaysStep> self(this);
        engine::Tween::Move(monster->transform(), {0, -kRise, 0}, kMoveDuration).SetRelative().OnComplete([self] {
            if (AddSunRaysStep* step = self.get()) step->CompleteStep();
        });
        return;
    }
    PopButtonIn();
    // The count has already grown, so the first ray reads waits[0]. The last ray returned above,
    // which keeps the index at 2 or less.
    SpineHelper::SetAnimation(_monsterSpine.get(), Animations().waits[static_cast<size_t>(_rayAttached - 1)], true);
}

void AddSunRaysStep::ListReferences(StepReferences& out) const {
    const RayAnimations& names = Animations();
    for (const char* name : names.taps) out.Animate(name, "taps");
    for (const char* name : names.waits) out.Animate(name, "waits");
    out.Animate(names.done, "done");
}

}  // namespace Pelmora::SunLevel
