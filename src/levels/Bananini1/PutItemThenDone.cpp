/*
 * Plays one animation and completes the step when it ends. Act is the single entry to this,
 * reached from StartStep when the bar is not shown and from the bar tap otherwise. The entry's
 * events give the click and the vibration on the way.
 */
#include "src/levels/Bananini1/PutItemThenDone.h"

#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Bananini1 {

using Framework::AudioHelper;

namespace {
ESound SoundOf(const std::string& name) {
    // None is the result when the parse leaves the variable untouched.
    ESound sound = ESound::None;
    Framework::EnumHelper::TryParseEnum(name, sound);
    return sound;
}
}  // namespace

void PutItemThenDone::StartStep() {
    StepController::StartStep();
    if (!_isShowItemBarWhenStart) Act();
}

void PutItemThenDone::ListReferences(StepReferences& out) const {
    out.Animate(_animPutItem, "_animPutItem");
    out.Animate(_animDone, "_animDone");
}

void PutItemThenDone::HandleItemBarClicked() { Act(); }

void PutItemThenDone::Act() {
    AudioHelper::PlaySound(SoundOf(_soundWhenAnim));
    spine::TrackEntryPtr entry = SpineHelper::SetAnimation(_monsterSpine.get(), _animPutItem, false);
    if (entry) {
        // No blend: the pose cuts straight to the new animation.
        entry->SetMixDuration(0);
        entry->SetMixDelay(0);
    }
    SpineHelper::OnComplete(
        SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &PutItemThenDone::HandlePutEvent)),
        engine::Action<>::Bind(this, &PutItemThenDone::HandlePutComplete));
}

void PutItemThenDone::HandlePutEvent(const std::string& eventName) {
    if (eventName != "sound") return;
    AudioHelper::PlaySound(ESound::SFX_Click);
    Framework::Vibration::Vibrate(100);
}

void PutItemThenDone::HandlePutComplete() {
    AudioHelper::StopSound(SoundOf(_soundWhenAnim));
    // Set before completing, so an animation the next step sets at its start replaces this one.
    // The step does not wait for it to finish.
    SpineHelper::SetAnimation(_monsterSpine.get(), _animDone, false);
    CompleteStep();
}

}  // namespace Pelmora::Bananini1
