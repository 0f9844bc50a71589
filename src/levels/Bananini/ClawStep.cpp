/*
 * Plays a two-part claw sequence as a chain of animation ends. The bar tap starts the first
 * animation, its end brings on the button, the button starts the second, and that one's end
 * completes the step. Each link sets up the next, so the button is not listened to before the claw
 * is down.
 */
#include "src/levels/Bananini/ClawStep.h"

#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::Bananini {

void ClawStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationClaw, "_animationClaw");
    out.Animate(_idleAnimationClaw, "_idleAnimationClaw");
    out.Animate(_animationNameOnClickClaw, "_animationNameOnClickClaw");
    out.Animate(_idleAnimationName, "_idleAnimationName");
}

// Returns the entry with the event handler attached, so that the caller can chain its own
// completion handler. The mix is set only on a real entry, as SetAnimation may give null.
spine::TrackEntryPtr ClawStep::PlayOnce(const std::string& name, float mix) {
    spine::TrackEntryPtr entry = SpineHelper::SetAnimation(_monsterSpine.get(), name, false);
    if (entry) entry->SetMixDuration(mix);
    return SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &ClawStep::HandleSpineEvent));
}

void ClawStep::HandleItemBarClicked() {
    SpineHelper::OnComplete(PlayOnce(_animationClaw, _animationMixDuration),
                            engine::Action<>::Bind(this, &ClawStep::HandleClawDown));
}

void ClawStep::HandleClawDown() {
    Framework::AudioHelper::StopSound(ESound::SFX_Claw_Move);
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimationClaw, true);
    // The button is the only way on from here: without one the claw stays in its idle.
    if (ClickHandler* button = _clickHandler.get()) {
        button->gameObject().SetActive(true);
        _click = button->OnClick.Connect(this, &ClawStep::HandleButtonClicked);
    }
}

void ClawStep::HandleButtonClicked() {
    // Dropping the connection first means a second tap cannot start the action again.
    _click.Reset();
    if (_clickHandler) _clickHandler->gameObject().SetActive(false);
    SpineHelper::OnComplete(PlayOnce(_animationNameOnClickClaw, _idleMixDuration),
                            engine::Action<>::Bind(this, &ClawStep::HandleClawActed));
    Framework::AudioHelper::PlaySound(ESound::SFX_Claw_Move);
}

void ClawStep::HandleClawActed() {
    CompleteStep();
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimationName, true);
}

void ClawStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

}  // namespace Pelmora::Bananini
